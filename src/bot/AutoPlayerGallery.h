#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "state/GameEnums.h"

namespace grue {

// The bot's visits to the Grues' gallery: every few deaths it leaves the home screen for the
// gallery, taps the next Grue it owns (or the normal tab when the row ends there, which brings
// back the first), so the next run plays in another theme, and goes back home.
class AutoPlayerGallery {
public:
    static constexpr int kDeathsPerVisit = 3;

    // Counts the deaths as the play status passes through them.
    void Observe(PlayStatus status);
    // On the home screen: time for a visit.
    bool VisitDue() const { return deathsSinceVisit_ >= kDeathsPerVisit; }
    void VisitStarted();
    // In the gallery: the name of the button to press, or the screen point of the Grue's cell to
    // tap, for the next touch; the choice comes first, then the way back.
    struct Touch {
        std::optional<glm::vec2> at;
        std::string_view button;
    };
    Touch NextTouch();

private:
    static std::optional<glm::vec2> NextOwnedCell();

    PlayStatus lastStatus_ = PlayStatus::Init;
    int deathsSinceVisit_ = 0;
    bool chosen_ = false;
};

}  // namespace grue
