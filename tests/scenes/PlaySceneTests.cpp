#include <gtest/gtest.h>

#include <string>

#include "content/scenes/PlayScene.h"
#include "content/terrain/StripBackdrop.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "player/Nearest.h"
#include "player/Player.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"
#include "support/TestEngine.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

// The real play scene, straight from a load of it as after a restart or a first launch.
class PlaySceneRun : public testing::GameRun {
public:
    // A returning player's save owns a Grue; without one the run is a first launch.
    explicit PlaySceneRun(bool autoplay, std::uint64_t seed = 1, bool returning = false)
        : GameRun({autoplay, seed}) {
        if (returning) testing::SaveReturningPlayer();
        t->scenes().LoadScene(kPlaySceneName);
    }

    // Through the title (and on a first launch the gacha's first Grue) to the home screen.
    bool StepUntilHome() {
        return StepUntil([this] { return AtHome(); });
    }
    glm::vec3 position() { return player()->m_transform->position(); }
    void Tap() { Touch(GamePoint()); }
    bool WaitUntilStanding() {
        t.Step();
        return StepUntil([this] { return Standing(); }, 2.0);
    }
};

// Every live row stands at the x its place in the list says, and rows are ready well ahead of
// the character.
void ExpectStripInStep(float characterX) {
    TerrainGenerator* strip = TerrainGenerator::Instance;
    ASSERT_NE(strip, nullptr);
    for (std::size_t i = 0; i < strip->currentTerrains.size(); ++i) {
        SceneObject* row = strip->currentTerrains[i].get();
        ASSERT_NE(row, nullptr) << i;
        ASSERT_EQ(Nearest(row->position().x),
                  static_cast<float>(i) + static_cast<float>(strip->removedTerrainCount))
            << "row " << i << " of the list";
    }
    float lastX =
        static_cast<float>(strip->removedTerrainCount + static_cast<int>(strip->currentTerrains.size()) - 1);
    EXPECT_GE(lastX, characterX + 10.0f);
    // The look-only ground meets both ends of the strip, neither overlapping a row (a river would
    // be covered) nor leaving a gap the background shows through.
    auto slabs = Engine::Current().FindObjectsOfType<StripBackdrop>();
    ASSERT_EQ(slabs.size(), 2u);
    for (const StripBackdrop* slab : slabs) {
        float halfDepth = 0.5f * static_cast<float>(StripBackdrop::kRows);
        float x = slab->gameObject()->position().x;
        if (slab->ahead) {
            EXPECT_EQ(x - halfDepth, lastX + 0.5f);
        } else {
            EXPECT_EQ(x + halfDepth, static_cast<float>(strip->removedTerrainCount) - 0.5f);
        }
    }
}

// The bot starts the run from the home screen, gains rows, and the run either goes on or ends
// in a death whose cause is counted.
TEST(PlayScene, TheBotPlaysTheRealStripFromHomeOnward) {
    for (std::uint64_t seed : {1u, 2u}) {
        PlaySceneRun run(true, seed);
        ASSERT_TRUE(run.StepUntilHome()) << seed;
        bool played = false;
        for (int frame = 0; frame < 60 * 45 && PlayerStatus::playStatus != PlayStatus::Dead; ++frame) {
            run.t.Step();
            played = played || PlayerStatus::playStatus == PlayStatus::Playing;
            if (frame % 30 == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectStripInStep(run.position().x)) << seed;
                // The creatures' walkable area keeps up with the character: never more than a
                // rebuild's distance and the hop in flight behind.
                const NavMeshData* area = NavMesh::DataFor(0);
                ASSERT_TRUE(area && !area->empty()) << seed;
                EXPECT_LE(glm::distance(area->bounds().center, run.position()), 5.0f) << seed;
            }
        }
        EXPECT_TRUE(played) << seed;
        // Creatures on the strip (a tank's flame, a critter) may end the run a little early.
        EXPECT_GE(PlayerStatus::maxScore, 10) << seed;
        if (PlayerStatus::playStatus == PlayStatus::Dead) {
            // The record, not the character's own field: a death animation that starts in the
            // frame of the death clears that at once.
            ASSERT_FALSE(PlayerStatus::screenShotDatas.empty()) << seed;
            EXPECT_NE(PlayerStatus::screenShotDatas.back().causeOfDeath, ToString(CauseOfDeath::Alive))
                << seed;
            EXPECT_EQ(PlayerProfile::Instance->GetTotalDeathCount(), 1) << seed;
        } else {
            EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << seed;
        }
    }
}

// A person's taps on the real scene: the first one starts the run and hops, each next one hops
// a row further over the safe start rows.
TEST(PlayScene, TapsStartTheRunAndHopForward) {
    PlaySceneRun run(false, 1, true);
    ASSERT_TRUE(run.StepUntilHome());
    for (int hop = 1; hop <= 3; ++hop) {
        run.Tap();
        ASSERT_TRUE(run.WaitUntilStanding()) << hop;
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
        EXPECT_NEAR(run.position().x, static_cast<float>(hop), 1e-4f);
        EXPECT_EQ(PlayerStatus::currentScore, hop);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectStripInStep(run.position().x));
}

}  // namespace
}  // namespace grue
