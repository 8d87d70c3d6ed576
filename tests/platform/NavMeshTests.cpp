/*
 * Builds small navigation areas from box colliders and checks the paths found on them, the order
 * in which builds take effect and how an agent follows its path. Strip lays a floor of rows along
 * x and can leave one out, so a test can put an obstacle or a river between a start at x = -3 and
 * a goal at x = 3. Colliders are gathered by CollectSources and turned into the shared
 * NavMeshData, either at once or through an asynchronous build that arrives some frames later.
 * Agents find that data through NavMesh, where Strip registers it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Every layer but Water feeds the build, so a water box adds no ground and leaves a hole in the
// area.
NavMeshSurface Surface() {
    NavMeshSurface surface;
    surface.layerMask = ~LayerMask::GetMask({"Water"});
    return surface;
}

// Rows one unit wide along x with their tops at y = 0, as the strip lays them; `skip` leaves a
// row out (the caller puts something else there).
struct Strip {
    // The default of 99 lies outside -4 to 4, so no row is skipped and the floor has nine rows.
    explicit Strip(int skip = 99) {
        for (int x = -4; x <= 4; ++x) {
            if (x != skip) Box("Floor", {float(x), -0.5f, 0.0f}, {1.0f, 1.0f, 21.0f});
        }
    }
    SceneObject* Box(const char* name, glm::vec3 at, glm::vec3 size) {
        SceneObject* o = t->CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // Rebuilds the area from the colliders present now, replacing what the data held. It passes no
    // markups, so NavMeshModifier components have no effect through this route.
    void Build() {
        Bounds box{{0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 20.0f}};
        NavMeshSurface s = Surface();
        UpdateNavMeshData(*data, s.buildSettings, CollectSources(box, s.layerMask, s.defaultArea, {}), box);
    }

    testing::TestEngine t;
    // Registered with NavMesh while the members are initialised, after the engine declared above
    // it exists.
    std::shared_ptr<NavMeshData> data = [] {
        auto d = std::make_shared<NavMeshData>();
        NavMesh::AddNavMeshData(d);
        return d;
    }();
};

TEST(NavMesh, PathsGoAroundObstaclesAndNeverCrossWaterOrLogs) {
    struct Case {
        const char* name;
        std::function<void(Strip&)> put;  // what stands on row 0
        bool reachable;
        float minDetour;  // the widest |z| the path must reach
    };
    const Case cases[] = {
        {"open floor", [](Strip& s) { s.Box("Floor", {0, -0.5f, 0}, {1, 1, 21}); }, true, 0.0f},
        {"wall with a gap at the edge",
         [](Strip& s) {
             s.Box("Floor", {0, -0.5f, 0}, {1, 1, 21});
             // The wall spans z = -9.5 to 7.5 on a floor that ends at -10.5 and 10.5. Whichever
             // end the path takes, it must reach at least |z| = 7.5.
             s.Box("Obstacle", {0, 0.5f, -1.0f}, {1, 1, 17});
         },
         true, 7.5f},
        {"wall left out by a modifier",
         [](Strip& s) {
             s.Box("Floor", {0, -0.5f, 0}, {1, 1, 21});
             // The same wall as above, but the modifier keeps it out of the build, so the path
             // runs straight through where it stands.
             s.Box("Obstacle", {0, 0.5f, -1.0f}, {1, 1, 17})->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
         },
         true, 0.0f},
        {"river",
         [](Strip& s) { s.Box("Water", {0, -0.9f, 0}, {1, 1, 21})->layer = LayerMask::NameToLayer("Water"); },
         false, 0.0f},
        {"river with a log",
         [](Strip& s) {
             s.Box("Water", {0, -0.9f, 0}, {1, 1, 21})->layer = LayerMask::NameToLayer("Water");
             // The log's top is at -0.2 + 0.2 = 0, level with the floor, so a difference in height
             // is not what keeps the path off it.
             SceneObject* log = s.Box("Log", {0, -0.2f, 0}, {0.8f, 0.4f, 21});
             log->AddComponent<Rigidbody>()->isKinematic = true;
         },
         false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strip s(0);
        c.put(s);
        Bounds box{{0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 20.0f}};
        NavMeshSurface surface = Surface();
        std::vector<NavMeshBuildMarkup> markups;
        // The modifiers are turned into markups by hand here, since CollectSources is told about
        // them only through its last argument.
        for (auto* m : s.t->FindObjectsOfType<NavMeshModifier>()) {
            markups.push_back({m->gameObject(), m->overrideArea, m->area, m->ignoreFromBuild});
        }
        UpdateNavMeshData(*s.data, surface.buildSettings,
                          CollectSources(box, surface.layerMask, surface.defaultArea, markups), box);
        std::vector<glm::vec3> corners;
        bool found = s.data->CalculatePath({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, corners);
        ASSERT_EQ(found, c.reachable);
        // An unreachable goal has no path to measure.
        if (!found) continue;
        float widest = 0.0f;
        for (auto& p : corners) widest = std::max(widest, std::abs(p.z));
        EXPECT_GE(widest, c.minDetour);
        // A straight path has just its start and its end as corners; a third would mean a needless
        // bend.
        if (c.minDetour == 0.0f) EXPECT_EQ(corners.size(), 2u);
        EXPECT_NEAR(corners.back().x, 3.0f, 0.01f);
    }
}

TEST(NavMesh, AnOlderBuildFinishingLateIsDropped) {
    struct Case {
        std::vector<int> finishOrder;  // builds numbered 1..n in start order, centred at x = number
        std::vector<bool> applied;
        float centreX;
    };
    const Case cases[] = {
        {{1, 2}, {true, true}, 2.0f},
        {{2, 1}, {true, false}, 2.0f},
        {{1, 3, 2}, {true, true, false}, 3.0f},
        {{3, 2, 1}, {true, false, false}, 3.0f},
    };
    for (const auto& c : cases) {
        NavMeshData data;
        std::vector<std::uint64_t> numbers;
        // All numbers are drawn before any build finishes, which fixes the start order
        // independently of the finish order.
        for (std::size_t i = 0; i < c.finishOrder.size(); ++i) numbers.push_back(data.NextBuildNumber());
        for (std::size_t i = 0; i < c.finishOrder.size(); ++i) {
            int build = c.finishOrder[i];
            NavMeshTile tile;
            tile.bounds = {{float(build), 0.0f, 0.0f}, glm::vec3(20.0f)};
            // A build is applied only if no later one was applied before it. With the order 1, 3,
            // 2 the third build lands second, so build 2 is refused and the centre stays at x = 3.
            EXPECT_EQ(data.Apply(numbers[build - 1], tile), c.applied[i]) << "finish " << i;
        }
        EXPECT_EQ(data.bounds().center.x, c.centreX);
    }
}

TEST(NavMesh, AsyncBuildArrivesAtAFixedFrameOnTheSimulatedClock) {
    Strip s;
    s.t.Step();
    NavMeshSurface surface = Surface();
    Bounds box{glm::vec3(0.0f), glm::vec3(20.0f)};
    int applied = 0;
    UpdateNavMeshDataAsync(s.data, surface.buildSettings, CollectSources(box, surface.layerMask, 0, {}), box,
                           [&] { ++applied; });
    // The result must stay away for kJoinFrames - 1 frames, even if the worker is done sooner; the
    // step after the loop is the one that delivers it. A fixed frame keeps runs repeatable
    // whatever the speed of the machine.
    for (int frame = 1; frame < WorkerResults::kJoinFrames; ++frame) {
        s.t.Step();
        EXPECT_EQ(applied, 0) << frame;
    }
    s.t.Step();
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(s.data->empty());
}

TEST(NavMeshAgent, WalksTheCornersOnTheAreaAndStandsStillOffIt) {
    struct Case {
        glm::vec3 start;
        bool moves;
    };
    // The second start hangs 5 units above the floor, too far to count as standing on the area.
    for (const Case& c : {Case{{-3.0f, 0.0f, 0.0f}, true}, Case{{-3.0f, 5.0f, 0.0f}, false}}) {
        Strip s(0);
        s.Box("Floor", {0, -0.5f, 0}, {1, 1, 21});
        s.Box("Obstacle", {0, 0.5f, -1.0f}, {1, 1, 17});
        s.Build();
        SceneObject* walker = s.t->CreateObject("Walker");
        walker->SetPosition(c.start);
        auto* agent = walker->AddComponent<NavMeshAgent>();
        agent->speed = 4.0f;
        agent->stoppingDistance = 0.5f;
        s.t.Step();
        EXPECT_EQ(agent->isOnNavMesh(), c.moves);
        EXPECT_EQ(agent->SetDestination({3.0f, 0.0f, 0.0f}), c.moves);
        // At 4 units per second this allows 40 units, well over the roughly 17 that the way round
        // the wall takes.
        s.t.StepSeconds(10.0);
        if (!c.moves) {
            // Compared exactly: an agent off the area must not drift or be pulled onto it.
            EXPECT_EQ(walker->position(), c.start);
            continue;
        }
        // The agent halts stoppingDistance short of the goal, not on it.
        EXPECT_NEAR(glm::distance(walker->position(), glm::vec3(3.0f, 0.0f, 0.0f)), 0.5f, 0.05f);
        EXPECT_GT(std::abs(walker->eulerAngles().y), 1.0f);  // turned along the way
    }
}

TEST(NavMeshAgent, PlansAgainWhenTheAreaIsReplaced) {
    Strip s(0);
    s.Box("Floor", {0, -0.5f, 0}, {1, 1, 21});
    s.Build();
    SceneObject* walker = s.t->CreateObject("Walker");
    walker->SetPosition({-3.0f, 0.0f, 0.0f});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    // Slow enough that the agent is still on the near side of row 0 when the wall appears there.
    agent->speed = 0.5f;
    s.t.Step();
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent->corners().size(), 2u);
    s.Box("Obstacle", {0, 0.5f, -1.0f}, {1, 1, 17});
    s.Build();
    s.t.Step();
    // SetDestination is not called again, so the extra corners come from the agent noticing the
    // new area by itself.
    EXPECT_GT(agent->corners().size(), 2u);
}

}  // namespace
}  // namespace grue
