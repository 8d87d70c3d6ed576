#include <gtest/gtest.h>

#include "creatures/AreaFloorBaker.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

struct Baked {
    Baked() : w({Road(), Road(), Road(), Road(), Road(), Road(), Road(), Road()}, {.withBody = false}) {
        baker = w.t->CreateObject("AreaFloorBaker")->AddComponent<AreaFloorBaker>();
        NavMeshSurface surface;
        surface.layerMask = ~LayerMask::GetMask({"Water"});
        baker->Surfaces.push_back(surface);
        baker->Player = &w.player();
        baker->OnWalkAreaUpdate.AddListener([this](const Bounds& b) { updates.push_back(b); });
        w.t.Step();
    }
    // Moves the skin model, which is where the character is, and lets a few checks and the
    // background build run.
    void MoveTo(glm::vec3 at) {
        w.model().SetPosition(at);
        w.player().currentPosition = at;  // else the character walks back to its cell
        w.t.StepSeconds(0.5);
    }

    HopWorld w;
    AreaFloorBaker* baker = nullptr;
    std::vector<Bounds> updates;
};

TEST(AreaFloorBaker, BuildsAroundTheCharacterAtOnceAndAgainOnlyPastTheThreshold) {
    Baked b;
    glm::vec3 start = b.w.position();
    // The first build is synchronous and covers 10 units around the character every way.
    ASSERT_EQ(b.updates.size(), 1u);
    EXPECT_EQ(b.updates[0], (Bounds{start, glm::vec3(20.0f)}));
    NavMeshData* data = NavMesh::DataFor(0);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->empty());
    EXPECT_EQ(data->bounds().min(), start - glm::vec3(10.0f));

    // The first check runs with the anchor still at the origin; the character stands 0.52 above it.
    b.w.t.StepSeconds(1.0);
    EXPECT_EQ(b.updates.size(), 1u) << "standing still rebuilds nothing";

    struct Case {
        float hop;  // along x from the anchor
        bool rebuilds;
    };
    for (const Case& c : {Case{3.0f, false}, Case{3.01f, true}, Case{1.0f, false}, Case{5.0f, true}}) {
        SCOPED_TRACE(c.hop);
        glm::vec3 anchor = b.baker->WorldAnchor;
        std::size_t before = b.updates.size();
        glm::vec3 to = anchor + glm::vec3(c.hop, 0.0f, 0.0f);
        b.MoveTo(to);
        ASSERT_EQ(b.updates.size(), before + (c.rebuilds ? 1 : 0));
        if (!c.rebuilds) continue;
        EXPECT_EQ(b.baker->WorldAnchor, to);
        EXPECT_EQ(b.updates.back().center, to);
        EXPECT_EQ(data->bounds().center, to);
    }
}

}  // namespace
}  // namespace grue
