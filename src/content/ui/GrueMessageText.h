#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// The home screen's message on the text of its object: the current skin's message in the
// selected language. It follows a change of skin or of language.
class GrueMessageText : public Cloneable<GrueMessageText> {
public:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    std::optional<PlayerSkin> shownSkin_;
    std::string shownLocale_;
};

}  // namespace grue
