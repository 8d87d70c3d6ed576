#include "content/death/DeathTables.h"

#include <iterator>
#include <vector>

#include "content/audio/GameSounds.h"
#include "content/text/DeathMessageCodes.h"
#include "platform/core/SceneObject.h"
#include "player/CoinCalculator.h"
#include "player/DeathMessage.h"
#include "player/Player.h"

namespace grue {
namespace {

// Where the distance messages change, in rows; the last band has no end.
constexpr int kDistanceMessageEnds[] = {20, 60, 150};
static_assert(std::size(kDistanceMessageEnds) + 1 == kDistanceDeathMessages.size());

}  // namespace

void ConfigureCoinCalculator(CoinCalculator& calculator) {
    // A first gacha (30 coins) is a few decent runs away; long runs keep paying, more slowly.
    calculator.distanceCoinTransform = {
        {1, 50, 5.0f},
        {51, 150, 10.0f},
        {151, 300, 15.0f},
        {301, 99999999, 20.0f},
    };
    // Out of 1000 per death: a run of 100 rows adds a tenth to the bonus button's chance and a fifth
    // to the advertisement bonus's; the bonus stage comes up more rarely.
    calculator.bonusWeight = 1.0f;
    calculator.bonusAdWeight = 2.0f;
    calculator.bonusStageWeight = 0.5f;
    calculator.bonusDenominator = 1000;
    calculator.bonusAdDenominator = 1000;
    calculator.bonusStageDenominator = 1000;
    // Even a death on the first row pays something.
    calculator.minBonus = 1;
}

void ConfigureDeathMessage(DeathMessage& messages) {
    // Most deaths get a line under their picture; the rest stay quiet.
    messages.blankMessageProb = 0.7f;
    messages.blankMessageCode = kBlankDeathMessage;
    std::vector<DeathMessage::CauseOfDeathMessage> causes;
    for (const CauseDeathMessage& c : kCauseDeathMessages) causes.push_back({c.cause, c.message});
    messages.probDatas.clear();
    int minDistance = 0;
    for (std::size_t i = 0; i < kDistanceDeathMessages.size(); ++i) {
        bool last = i == kDistanceDeathMessages.size() - 1;
        DeathMessage::ProbabilityData entry;
        entry.minDistance = minDistance;
        entry.maxDistance = last ? 0 : kDistanceMessageEnds[i];
        entry.pattern1Prob = 0.3f;
        entry.pattern1Message = kDistanceDeathMessages[i].pattern1;
        entry.pattern2prob = 0.2f;
        entry.patetrn2Message = kDistanceDeathMessages[i].pattern2;
        entry.patternCauseOfDeathProb = 0.3f;
        entry.causeOfDeathMessages = causes;
        entry.patternSkinProb = 0.2f;
        messages.probDatas.push_back(std::move(entry));
        if (!last) minDistance = kDistanceMessageEnds[i] + 1;
    }
}

void ConfigurePlayerDeath(Player& player) {
    // Long enough to watch the body go, short enough not to hold up the death menu.
    player.dissolveSec = 1.0f;
    player.drownAudio = DeathSound(CauseOfDeath::Drowned);
    player.magmaAudio = DeathSound(CauseOfDeath::Lava);
}

std::shared_ptr<SceneObject> MakeDeathTables() {
    auto tables = SceneObject::Create("DeathTables");
    ConfigureCoinCalculator(*tables->AddComponent<CoinCalculator>());
    ConfigureDeathMessage(*tables->AddComponent<DeathMessage>());
    return tables;
}

}  // namespace grue
