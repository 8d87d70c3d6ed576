/*
 * Picks the message code for a death in two draws: the first decides between the blank code and a
 * table message, the second picks one of four patterns in the entry for the distance. Start checks
 * the weights up front, and a lookup that finds nothing throws instead of returning an empty text.
 */
#include "player/DeathMessage.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"

namespace grue {

DeathMessage* DeathMessage::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { DeathMessage::Instance = nullptr; });
}  // namespace

void DeathMessage::Start() {
    Instance = this;
    for (std::size_t i = 0; i < probDatas.size(); ++i) {
        const ProbabilityData& d = probDatas[i];
        float sum = d.pattern1Prob + d.pattern2prob + d.patternCauseOfDeathProb + d.patternSkinProb;
        // The comparison is exact, so the four weights must add up to 1.0f in float arithmetic, in
        // this order.
        if (sum != 1.0f) {
            throw std::runtime_error("ProbalityData[" + std::to_string(i) + "]s prob sum is not 1.");
        }
    }
}

void DeathMessage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string DeathMessage::GetMessage(int distance, CauseOfDeath cause, PlayerSkin skin) const {
    Random& random = Engine::Current().random();
    if (random.Value() >= blankMessageProb) return blankMessageCode;
    const ProbabilityData& entry = EntryFor(distance);
    float t = random.Value();
    if (t <= entry.pattern1Prob) return entry.pattern1Message;
    // Each miss takes its weight off t, so the next test starts from zero. With weights 0.4, 0.3,
    // 0.2 and 0.1, a draw of 0.75 leaves 0.35, then 0.05, and lands on the cause message.
    t -= entry.pattern1Prob;
    if (t <= entry.pattern2prob) return entry.patetrn2Message;
    t -= entry.pattern2prob;
    if (t <= entry.patternCauseOfDeathProb) return CauseMessage(entry, cause);
    t -= entry.patternCauseOfDeathProb;
    if (t <= entry.patternSkinProb) return SkinMessage(skin);
    throw std::runtime_error("No pattern hit");
}

const DeathMessage::ProbabilityData& DeathMessage::EntryFor(int distance) const {
    for (const ProbabilityData& entry : probDatas) {
        // The first match wins and minDistance counts only for an open-ended entry, so the order
        // of the entries decides.
        bool openEnded = entry.maxDistance == 0 && distance >= entry.minDistance;
        if (distance <= entry.maxDistance || openEnded) return entry;
    }
    throw std::runtime_error("No death message table for distance " + std::to_string(distance));
}

std::string DeathMessage::CauseMessage(const ProbabilityData& entry, CauseOfDeath cause) {
    for (const CauseOfDeathMessage& m : entry.causeOfDeathMessages) {
        if (m.causeOfDeath == cause) return m.message;
    }
    throw std::runtime_error("No death message for " + std::string(ToString(cause)));
}

std::string DeathMessage::SkinMessage(PlayerSkin skin) {
    if (PlayerSkinTemplates::Instance) {
        for (const auto& skinTemplate : PlayerSkinTemplates::Instance->playerSkinTemplates) {
            // Templates are matched by object name, which must equal the skin's enum text.
            if (skinTemplate->name() != ToString(skin)) continue;
            if (auto* model = skinTemplate->GetComponent<PlayerModel>()) return model->deathMessage;
        }
    }
    throw std::runtime_error("No death message for skin " + std::string(ToString(skin)));
}

}  // namespace grue
