#pragma once

#include <array>

#include "state/GameEnums.h"

namespace grue {

// The death messages' codes, for the message tables of the play scene; their words are in the
// string tables. Each skin's own message is "death_" + its code.
inline constexpr const char* kBlankDeathMessage = "death_blank";

// Two messages per distance band, from the shortest runs to the longest.
struct DistanceDeathMessages {
    const char* pattern1;
    const char* pattern2;
};
inline constexpr std::array<DistanceDeathMessages, 4> kDistanceDeathMessages{{
    {"death_short_1", "death_short_2"},
    {"death_mid_1", "death_mid_2"},
    {"death_long_1", "death_long_2"},
    {"death_legend_1", "death_legend_2"},
}};

struct CauseDeathMessage {
    CauseOfDeath cause;
    const char* message;
};
inline constexpr std::array<CauseDeathMessage, 7> kCauseDeathMessages{{
    {CauseOfDeath::Bombed, "death_cause_bombed"},
    {CauseOfDeath::Flattened, "death_cause_flattened"},
    {CauseOfDeath::Drowned, "death_cause_drowned"},
    {CauseOfDeath::Lava, "death_cause_lava"},
    {CauseOfDeath::Accident, "death_cause_accident"},
    {CauseOfDeath::FallenDown, "death_cause_fallendown"},
    {CauseOfDeath::RedavIvo, "death_cause_redavivo"},
}};

}  // namespace grue
