#pragma once

#include "platform/core/Component.h"

namespace grue {

// Sends the two leaderboard scores at every death: the run's distance and the player's deaths
// so far. The game-services layer takes them signed in or not and answers through the log.
class ScoreManager : public Cloneable<ScoreManager> {
public:
    static ScoreManager* Instance;

    void SubmitRanking();
    void SubmitDistanceRanking();
    // Counts the deaths before this one: the death handler raises its counter afterwards.
    void SubmitDeathRanking();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grue
