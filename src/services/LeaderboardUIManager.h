#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"
#include "platform/services/GameServicesPlatform.h"

namespace grue {

class SceneObject;
class Text;

// The in-game rankings screen that the desktop game services open: the best runs' distances with
// their dates, best first, and the player's current death total. It is filled afresh every time
// it opens.
class LeaderboardUIManager : public Cloneable<LeaderboardUIManager> {
public:
    Ref<SceneObject> panel;  // the screen itself, hidden while closed
    Ref<Text> distanceScores;
    Ref<Text> deathScores;
    int shownScores = 10;

    void Open();
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    // One line per run, "1. 150m  2026/01/01"; a dash for an empty board.
    static std::string DistanceLines(const std::vector<LeaderboardScore>& scores, int count);
    void FillDistances();
    void FillDeathTotal();

    Notice<>::Id subscription_ = 0;
};

}  // namespace grue
