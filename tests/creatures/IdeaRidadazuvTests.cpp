#include <gtest/gtest.h>

#include "content/creatures/IdeaRidadazuvObject.h"
#include "creatures/IdeaRidadazuv.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

TEST(IdeaRidadazuv, TheCharacterHopsOntoOneBanksOneCoinOnceAndItGoesAfterItsSparkle) {
    HopWorld w({Road(), Road(), Road()});
    // Where the strip puts one: on the next row, at the pickups' height.
    Ref<SceneObject> pickup =
        w.t->Instantiate(*MakeIdeaRidadazuv(), {1.0f, 0.65f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* idea = pickup->GetComponent<IdeaRidadazuv>();
    auto coinAlpha = [&] { return pickup->GetComponentInChildren<MeshRenderer>()->material().GetFloat(Material::kAlphaOffset); };

    ASSERT_TRUE(w.WaitUntilStanding());
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    ASSERT_EQ(w.position().x, 1.0f);
    EXPECT_EQ(PlayerStatus::Coins(), 1);
    EXPECT_TRUE(idea->activated);
    EXPECT_FALSE(idea->effect->isStopped()) << "the sparkle is on";
    idea->OnTriggerEnter(*w.model().GetComponent<Collider>());
    EXPECT_EQ(PlayerStatus::Coins(), 1) << "a second touch gives nothing";

    // The coin fades over its time while the sparks still fly; the pickup goes when they are out.
    w.t.StepSeconds(idea->fadeOutSec);
    ASSERT_TRUE(pickup);
    EXPECT_EQ(coinAlpha(), 0.0f);
    int frames = 0;
    while (pickup && !pickup->GetComponent<IdeaRidadazuv>()->effect->isStopped() && frames < 600) {
        w.t.Step();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    w.t.Step();
    EXPECT_FALSE(pickup);
    EXPECT_EQ(PlayerProfile::Instance->TotalIdeaRidadazuv(), 1);
}

}  // namespace
}  // namespace grue
