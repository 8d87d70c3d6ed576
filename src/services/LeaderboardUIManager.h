#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"

namespace grue {

class SceneObject;
class Text;

// The in-game rankings screen that the desktop game services open: the best distances and the
// death totals, best first. It is filled afresh every time it opens.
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
    // One line per score, "1. 150m"; a dash for an empty board.
    static std::string ScoreLines(const std::vector<std::int64_t>& scores, int count,
                                  const std::string& unit);
    void Fill(const char* leaderboard, const Ref<Text>& text, const std::string& unit);

    Notice<>::Id subscription_ = 0;
};

}  // namespace grue
