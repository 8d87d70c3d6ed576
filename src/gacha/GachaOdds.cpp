/*
 * Works out the chances of the next draw from the player's state and turns them into localized
 * text. TodaysOdds only reads the catalogue, the player's skins and the gacha's settings, and
 * DescribeOdds needs nothing but the finished struct. PlayerSkinTemplates::Instance must be set
 * before TodaysOdds runs, even for a free draw.
 */
#include "gacha/GachaOdds.h"

#include <algorithm>
#include <cstdio>

#include "gacha/Gacha.h"
#include "options/LocalizationUtil.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

std::string Line(const std::string& code, const std::string& value) {
    return LocalizationUtil::GetLocalizationString(code) + " " + value + "\n";
}

}  // namespace

GachaOdds TodaysOdds(const Gacha& gacha) {
    GachaOdds odds;
    const PlayerSkinTemplates& catalogue = *PlayerSkinTemplates::Instance;
    // The order of the cases matters: a player with no skins gets the first Grue even while
    // specialGacha is set. Both early returns leave the price at 0.
    if (PlayerStatus::playerSkins.empty()) {
        odds.kind = GachaOdds::Kind::FirstGrue;
        return odds;
    }
    if (PlayerStatus::specialGacha) {
        odds.kind = GachaOdds::Kind::Special;
        odds.specialLeft = PlayerStatus::GetNextUnlockSpeciralGrue() != nullptr;
        return odds;
    }
    odds.price = gacha.gachaCost;
    odds.normalCount = static_cast<int>(catalogue.playerNormalSkinTemplates.size());
    for (const auto& t : catalogue.playerSeasonSkinTemplates) {
        if (t->GetComponent<PlayerModel>()->gachaMonth != PlayerStatus::currentMonth) continue;
        odds.seasonOffered = true;
        odds.seasonOwned = std::any_of(PlayerStatus::playerSkins.begin(), PlayerStatus::playerSkins.end(),
                                       [&](const SkinData& s) { return ToString(s.skin) == t->name(); });
        // The first template of the current month decides; later ones are not looked at.
        break;
    }
    if (!odds.seasonOffered) {
        odds.eachNormalChance = 1.0f / static_cast<float>(odds.normalCount);
    } else if (odds.seasonOwned) {
        // An owned season Grue is one more equal entry in the pool: with 9 ordinary Grues each of
        // the 10 has 0.1.
        odds.seasonChance = 1.0f / static_cast<float>(odds.normalCount + 1);
        odds.eachNormalChance = odds.seasonChance;
    } else {
        // An unowned one takes its set share first and the ordinary Grues split the rest: with 0.2
        // and 8 of them, each has 0.8 / 8 = 0.1.
        odds.seasonChance = std::clamp(gacha.firstSeasonnGrueProb, 0.0f, 1.0f);
        odds.eachNormalChance = (1.0f - odds.seasonChance) / static_cast<float>(odds.normalCount);
    }
    return odds;
}

std::string Percent(float chance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", chance * 100.0f);
    std::string s = text;
    // 12.50 reads 12.5, 100.00 reads 100.
    while (s.back() == '0') s.pop_back();
    // The dot ends the loop above, so zeros of the whole part survive: 0.00 becomes "0." and then
    // "0".
    if (s.back() == '.') s.pop_back();
    return s + "%";
}

std::string DescribeOdds(const GachaOdds& odds) {
    std::string text = LocalizationUtil::GetLocalizationString("gacha_odds_title") + "\n";
    switch (odds.kind) {
        case GachaOdds::Kind::FirstGrue:
            return text + Line("gacha_odds_first", Percent(1.0f));
        case GachaOdds::Kind::Special:
            return text + (odds.specialLeft
                               ? Line("gacha_odds_special", Percent(1.0f))
                               : LocalizationUtil::GetLocalizationString("gacha_refused_special") + "\n");
        case GachaOdds::Kind::Normal:
            break;
    }
    // An unowned season Grue is not counted here, since its chance is not the pool's equal share.
    text += Line("gacha_odds_pool",
                 std::to_string(odds.normalCount + (odds.seasonOffered && odds.seasonOwned ? 1 : 0)));
    text += Line("gacha_odds_each", Percent(odds.eachNormalChance));
    if (odds.seasonOffered) {
        text += Line("gacha_odds_season", Percent(odds.seasonChance));
    } else {
        text += LocalizationUtil::GetLocalizationString("gacha_odds_no_season") + "\n";
    }
    text += LocalizationUtil::GetLocalizationString("gacha_odds_duplicate") + "\n";
    return text;
}

}  // namespace grue
