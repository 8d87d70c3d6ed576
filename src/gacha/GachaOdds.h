#pragma once

#include <string>

namespace grue {

class Gacha;

// What a draw offers this player today, as the draw's own rules give it: shown on the gacha
// screen, since a paid random reward must state its odds.
struct GachaOdds {
    enum class Kind {
        FirstGrue,  // a first launch: the first ordinary Grue, surely
        Special,    // the next locked special Grue, surely (or none left)
        Normal,     // the ordinary pool, with the month's season Grue if there is one
    };
    Kind kind = Kind::Normal;
    int normalCount = 0;         // ordinary Grues in the pool
    bool seasonOffered = false;  // the month has a season Grue
    bool seasonOwned = false;
    float seasonChance = 0.0f;  // chance of the season Grue
    float eachNormalChance = 0.0f;
    bool specialLeft = false;  // for a special draw: a special Grue is still locked
    int price = 0;             // Idea Ridadazuv this draw costs
};

GachaOdds TodaysOdds(const Gacha& gacha);
// The odds in the player's language, one fact a line.
std::string DescribeOdds(const GachaOdds& odds);
// A chance as a percentage with up to two decimals ("12.5%").
std::string Percent(float chance);

}  // namespace grue
