/*
 * Holds the fixed table of achievements and serves it whole, in table order, or one entry at a
 * time by name. The table is constant static data, so the span and the pointers handed out stay
 * valid for the whole run.
 */
#include "services/Achievements.h"

#include <algorithm>

namespace grue::Achievements {
namespace {

// Companion, DontShootAlly and TransparencyAwakening are revealed by an exploded death, and
// WhatsTheMonthNow by a large collection: until then they are secrets.
constexpr AchievementDefinition kAchievements[] = {
    {"Original", 0, false},
    {"WhatsTheMonthNow", 0, true},
    {"DeathGame", 0, false},
    {"FragileLife", 100, false},
    {"Flattened", 50, false},
    {"TimeToSwim", 100, false},
    {"ArtIsExplosion", 50, false},
    {"WhyGoBack", 30, false},
    {"TryToSwimInLava", 100, false},
    {"DontHesitateToSuccess", 50, false},
    {"ThanksForYourPatronage", 10, false},
    {"IWillGetItThisTime", 20, false},
    {"XenomorphCollector", 30, false},
    {"NotMoneyButLuck", 40, false},
    {"YouAreNotSoLucky", 10, false},
    {"SurpassTheAngelOfDeath", 0, false},
    {"NormalIsNotEnough", 0, false},
    {"WhyNotUseForGacha", 0, false},
    {"FeelingOfIdea", 3000, false},
    {"Companion", 0, true},
    {"DontShootAlly", 0, true},
    {"TransparencyAwakening", 0, true},
    {"SuperJumper", 1000, false},
    {"Lustful", 10, false},
    {"Vanish", 10, false},
    {"BoardNoNeed", 500, false},
};

}  // namespace

// The names are also parts of localization keys: the screen looks up "achievement_Vanish_title"
// and "achievement_Vanish_text" for Vanish, so renaming an entry changes the texts it needs.
std::span<const AchievementDefinition> All() { return kAchievements; }

// A linear search that compares the characters exactly, including case: "Vanish" is found,
// "vanish" gives null.
const AchievementDefinition* Find(std::string_view name) {
    auto it = std::find_if(std::begin(kAchievements), std::end(kAchievements),
                           [&](const AchievementDefinition& a) { return a.name == name; });
    return it == std::end(kAchievements) ? nullptr : &*it;
}

}  // namespace grue::Achievements
