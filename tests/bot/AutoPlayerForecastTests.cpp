#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "bot/AutoPlayerForecast.h"
#include "player/HopWorld.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;
using Cell = std::pair<int, int>;  // row, lateral cell

constexpr int kRows = 4;

AutoPlayerForecast Read() {
    AutoPlayerForecast view;
    view.Capture(0, kRows - 1, {});
    return view;
}

// A box on its own object at (x, y, z) of the world, a trigger or solid.
SceneObject* Boxed(HopWorld& w, SceneObject* parent, const char* name, glm::vec3 at, bool trigger) {
    SceneObject* thing = w.t->CreateObject(name, parent);
    thing->localPosition = at - (parent ? parent->position() : glm::vec3(0.0f));
    auto* box = thing->AddComponent<BoxCollider>();
    box->size = glm::vec3(0.5f);
    box->isTrigger = trigger;
    return thing;
}

// Creatures stand among a row's "EnemyHolder" and block their cells; a coin or a circle set there
// has only a trigger box and is walked onto, not round.
TEST(AutoPlayerForecast, CreaturesBlockTheirCellsButPickupsAmongThemDoNot) {
    struct Case {
        const char* name;
        bool trigger;
        bool blocked;
    };
    for (Case c : {Case{"Monster", false, true}, Case{"IdeaRidadazuv", true, false}}) {
        HopWorld w({Road(), Road(), Road(), Road()});
        SceneObject* holder = w.t->CreateObject("EnemyHolder", &w.row(1));
        Boxed(w, holder, c.name, {1.0f, 0.5f, 2.0f}, c.trigger);
        AutoPlayerForecast view = Read();
        EXPECT_EQ(view.Blocked(1, 2), c.blocked) << c.name;
        EXPECT_FALSE(view.Blocked(1, 1)) << c.name;
    }
}

// An active zone marks exactly the cells whose middle it covers anywhere from the row's top up to
// the character's height.
TEST(AutoPlayerForecast, ThreatZonesMarkTheCellsTheyCover) {
    struct Case {
        const char* what;
        glm::vec3 centre;
        glm::vec3 half;
        bool active;
        std::set<Cell> covered;
        glm::vec3 sweep{0.0f};
    };
    const Case cases[] = {
        {"a sight three cells wide", {2.0f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.2f}, true, {{2, 0}, {2, 1}, {2, 2}}},
        {"switched off", {2.0f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.2f}, false, {}},
        {"high over the heads", {2.0f, 3.0f, 1.0f}, {0.5f, 0.5f, 1.2f}, true, {}},
        {"a landing on the ground", {1.0f, 0.0f, -3.0f}, {0.6f, 0.3f, 0.6f}, true, {{1, -3}}},
        {"on the seam of two rows", {1.5f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.4f}, true, {{1, 0}, {2, 0}}},
        // A flame on its way down: the cells under its path, not the box round the whole way.
        {"swept across the rows", {3.0f, 1.4f, 1.0f}, {0.3f, 1.0f, 0.3f}, true, {{1, 1}, {2, 1}, {3, 1}},
         {-2.0f, -1.2f, 0.0f}},
        {"swept on a slant", {0.0f, 1.4f, 0.0f}, {0.3f, 1.0f, 0.3f}, true, {{0, 0}, {1, -1}, {2, -2}},
         {2.0f, -1.2f, -2.0f}},
    };
    for (const Case& c : cases) {
        HopWorld w({Road(), Road(), Road(), Road()});
        auto* zone = w.t->CreateObject("Creature")->AddComponent<ThreatZone>();
        zone->centre = c.centre;
        zone->halfExtents = c.half;
        zone->sweep = c.sweep;
        zone->active = c.active;
        AutoPlayerForecast view = Read();
        std::set<Cell> marked;
        for (int x = 0; x < kRows; ++x) {
            for (int cell = -10; cell <= 10; ++cell) {
                if (view.Threatened(x, cell)) marked.emplace(x, cell);
            }
        }
        EXPECT_EQ(marked, c.covered) << c.what;
    }
}

// Coins and circles are found by their tags wherever they lie; one the character has stood on, or
// one inside a creature's reach, is not there for the taking.
TEST(AutoPlayerForecast, PickupsAreThereUntilTakenAndOutsideEveryReach) {
    struct Case {
        const char* what;
        const char* tag;
        bool stoodOn;
        bool inReach;
        bool offered;
    };
    const Case cases[] = {
        {"a coin", "IdeaRidadazuv", false, false, true},
        {"a circle", "MagicCircle", false, false, true},
        {"a coin stood on", "IdeaRidadazuv", true, false, false},
        {"a circle in a creature's reach", "MagicCircle", false, true, false},
        {"something else", "Obstacle", false, false, false},
    };
    for (const Case& c : cases) {
        HopWorld w({Road(), Road(), Road(), Road()});
        Boxed(w, w.row(2).Find("ObjectHolder"), "Pickup", {2.0f, 0.65f, 1.0f}, true)->tag = c.tag;
        if (c.inReach) {
            auto* zone = w.t->CreateObject("Creature")->AddComponent<ThreatZone>();
            zone->centre = {2.0f, 0.5f, 1.0f};
            zone->halfExtents = glm::vec3(0.5f);
            zone->active = true;
        }
        AutoPlayerForecast view;
        if (c.stoodOn) view.MarkTaken(2, 1);
        view.Capture(0, kRows - 1, {});
        EXPECT_EQ(view.HasPickup(2, 1), c.offered) << c.what;
        EXPECT_FALSE(view.HasPickup(2, 0)) << c.what;
        EXPECT_FALSE(view.Blocked(2, 1)) << c.what;
    }
}

}  // namespace
}  // namespace grue
