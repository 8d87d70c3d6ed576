#pragma once

#include <span>
#include <string_view>

namespace grue {

// The game's 26 achievements. An unlock achievement (goal 0) completes once when its condition
// holds; a progress achievement reports a lifetime counter against its goal. The hidden ones stay
// "？？？" on the achievements screen until the game reveals them or they are unlocked. On the
// desktop an achievement's platform identifier is its name.
struct AchievementDefinition {
    const char* name;
    int goal;  // 0: an unlock achievement
    bool hidden;
};

namespace Achievements {

// In the order the achievements screen lists them.
std::span<const AchievementDefinition> All();
// Null for a name the game does not have.
const AchievementDefinition* Find(std::string_view name);

}  // namespace Achievements
}  // namespace grue
