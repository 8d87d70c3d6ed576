#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grue {

// The debug panel's actions. They share the panel's one text, `inputText`: the numeric ones read
// it as a decimal 32-bit integer, the switches write their new state into it ("ON"/"OFF"). A text
// that is not a number, or any other failure, is logged and changes nothing.
class DebugButton {
public:
    using Action = void (DebugButton::*)();
    struct Binding {
        const char* label;
        Action action;
    };
    // The panel's buttons, in its order.
    static const std::vector<Binding>& Bindings();

    std::string inputText;

    // Before the panel's first frame: the magic-circle switch shows its state.
    void Start();
    // Runs one action; its failure is logged.
    void Press(Action action);

    void GetAllSkins();
    void SetCoins();
    void SetSpecialCoins();
    void SetNextGacha();
    void SetCurrentSkinDeathCount();
    void SetScoreOffset();
    void SetInvincible();
    void DisableRedavivo();
    void ManyMagicCircle();
    void ResetSaveData();

    // The text as C#'s int.Parse reads it: optional blanks and sign around decimal digits.
    static int ParseInt32(std::string_view text);

private:
    static const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
};

}  // namespace grue
