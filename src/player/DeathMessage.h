#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// Chooses the message code written under each death's picture in the album: often blank,
// otherwise drawn from the table for the run's distance between two distance messages, one for
// the cause of death and the skin's own.
class DeathMessage : public Cloneable<DeathMessage> {
public:
    struct CauseOfDeathMessage {
        CauseOfDeath causeOfDeath = CauseOfDeath::Alive;
        std::string message;
    };

    // The chances of an entry's four patterns add up to exactly 1.
    struct ProbabilityData {
        std::int32_t minDistance = 0;
        std::int32_t maxDistance = 0;  // 0: no upper end
        float pattern1Prob = 0.0f;
        std::string pattern1Message;
        float pattern2prob = 0.0f;
        std::string patetrn2Message;
        float patternCauseOfDeathProb = 0.0f;
        std::vector<CauseOfDeathMessage> causeOfDeathMessages;
        float patternSkinProb = 0.0f;
    };

    std::vector<ProbabilityData> probDatas;  // ascending by distance, the last open-ended
    float blankMessageProb = 0.0f;           // chance that a table message is chosen at all
    std::string blankMessageCode;

    static DeathMessage* Instance;

    // Throws when the tables have no answer for the death.
    std::string GetMessage(int distance, CauseOfDeath cause, PlayerSkin skin) const;

    // Checks the tables before the first death can need them.
    void Start() override;
    void OnDestroy() override;

private:
    const ProbabilityData& EntryFor(int distance) const;
    static std::string CauseMessage(const ProbabilityData& entry, CauseOfDeath cause);
    static std::string SkinMessage(PlayerSkin skin);
};

}  // namespace grue
