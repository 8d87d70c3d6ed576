/*
 * Offers a table of labelled debug actions that change PlayerStatus directly. Press runs the
 * chosen member function inside Guarded. The actions share inputText, which is both the typed
 * argument for the numeric ones and the place where the switches write their new state.
 */
#include "services/DebugButton.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "state/PlayerStatus.h"

namespace grue {

// Built on the first call and then shared. A new action needs an entry here to be offered under a
// label.
const std::vector<DebugButton::Binding>& DebugButton::Bindings() {
    static const std::vector<Binding> bindings{
        {"All skins", &DebugButton::GetAllSkins},
        {"Coins", &DebugButton::SetCoins},
        {"Grue coins", &DebugButton::SetSpecialCoins},
        {"Next gacha", &DebugButton::SetNextGacha},
        {"Skin deaths", &DebugButton::SetCurrentSkinDeathCount},
        {"Score offset", &DebugButton::SetScoreOffset},
        {"Invincible", &DebugButton::SetInvincible},
        {"RedavIvo", &DebugButton::DisableRedavivo},
        {"Magic circles", &DebugButton::ManyMagicCircle},
        {"Reset save", &DebugButton::ResetSaveData},
    };
    return bindings;
}

void DebugButton::Start() {
    inputText = OnOff(PlayerStatus::manyMagicCircle);
}

void DebugButton::Press(Action action) {
    Guarded([&] { (this->*action)(); });
}

// Accepts surrounding blanks and a leading plus, which from_chars itself refuses: " +42 " gives
// 42. "3000000000" throws out_of_range, while "12a" and an empty text throw invalid_argument. The
// callers parse before they assign, so bad input leaves the status unchanged.
int DebugButton::ParseInt32(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    }
    // The end test catches trailing characters: for "12a" from_chars succeeds with 12 but stops at
    // the letter.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    return value;
}

void DebugButton::GetAllSkins() {
    std::vector<PlayerSkin> all;
    for (const auto& member : EnumMembers<PlayerSkin>()) all.push_back(member.value);
    // Sorting makes the missing skins join the collection in enum value order, whatever order
    // EnumMembers lists them in.
    std::sort(all.begin(), all.end());
    for (PlayerSkin skin : all) {
        bool owned = std::any_of(PlayerStatus::playerSkins.begin(), PlayerStatus::playerSkins.end(),
                                 [&](const SkinData& s) { return s.skin == skin; });
        // Skins already owned are skipped, so their stored data survives and pressing twice adds
        // no duplicates.
        if (!owned) PlayerStatus::playerSkins.push_back(SkinData{skin, {}, 0});
    }
    PlayerStatus::Save();
}

void DebugButton::SetCoins() {
    PlayerStatus::Coins(ParseInt32(inputText));
}

void DebugButton::SetSpecialCoins() {
    PlayerStatus::GrueCoins(ParseInt32(inputText));
}

void DebugButton::SetNextGacha() {
    // Taken as text without parsing or checking, unlike the numeric actions.
    PlayerStatus::nextSkinCode = inputText;
}

void DebugButton::SetCurrentSkinDeathCount() {
    PlayerStatus::SetCurrentSkinDeathCount(ParseInt32(inputText));
}

void DebugButton::SetScoreOffset() {
    PlayerStatus::scoreOffset = ParseInt32(inputText);
}

void DebugButton::SetInvincible() {
    PlayerStatus::invincible = !PlayerStatus::invincible;
    // Overwrites whatever was typed, so a number has to be entered again before the next numeric
    // action.
    inputText = OnOff(PlayerStatus::invincible);
}

void DebugButton::DisableRedavivo() {
    PlayerStatus::disableRedavIvo = !PlayerStatus::disableRedavIvo;
    // The label tells whether the RedavIvo comes, not the switch.
    inputText = OnOff(!PlayerStatus::disableRedavIvo);
}

void DebugButton::ManyMagicCircle() {
    PlayerStatus::manyMagicCircle = !PlayerStatus::manyMagicCircle;
    // Start shows this same switch, so the field's first text is the state that this action flips.
    inputText = OnOff(PlayerStatus::manyMagicCircle);
}

void DebugButton::ResetSaveData() {
    PlayerStatus::ResetSaveData();
}

}  // namespace grue
