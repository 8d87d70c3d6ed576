/*
 * Sets off magic circles and checks what follows: which outcome the weighted table draws, and what
 * that outcome does to the coins, the profile counters, the circle and the creatures around it.
 * Each test builds a CircleWorld and adds circles, mostly with a single-entry table so that the
 * outcome is certain. It places tagged boxes and hands the character's collider to the circle's
 * trigger handler. Stepping the simulated clock then runs the spell, whose progress is read back
 * from tags, child objects and material offsets. Coins and counters live in global player state,
 * so the repeated cases build a new world each time round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/creatures/MagicCircleObject.h"
#include "content/visuals/Shapes.h"
#include "creatures/MagicCircle.h"
#include "creatures/VozadeDuriRaz.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;
using ProbType = MagicCircle::ProbType;
using Outcomes = std::vector<MagicCircle::ProbData>;

// Every circle gets these times, so the waits in the tests are worked out from the constants and
// don't depend on what the template holds.
constexpr float kEnemyDisappearSec = 1.0f;
constexpr float kCircleDisappearSec = 0.5f;
constexpr float kIllusionSec = 1.0f;
constexpr int kCoinNum = 7;

// Reads the single renderer that the child search returns, so the object needs a drawn mesh, as
// the circle and the boxes from Creature have.
float Value(const SceneObject& object, const char* name) {
    return object.GetComponentInChildren<MeshRenderer>()->material().GetFloat(name);
}

// The woman put on an object, if it wears one.
SceneObject* Woman(const SceneObject& object) {
    // Looks at direct children only. The pointer is borrowed from the child list, so fetch it
    // again after stepping the clock, because the end of the illusion removes her.
    for (const auto& child : object.children()) {
        if (child->tag == "Illusion") return child.get();
    }
    return nullptr;
}

// The character on a short strip, with the shipped circle template placed ahead of it on its own
// outcome table and times, and whatever creatures a test puts around.
struct CircleWorld {
    HopWorld w{{Road(), Road(), Road()}};

    // The table and the times are replaced right after instantiation, before any step or touch, so
    // the first draw already uses them. Two calls put two circles on the same spot; Touch decides
    // which one goes off.
    MagicCircle* AddCircle(Outcomes outcomes) {
        SceneObject* object =
            w.t->Instantiate(*MakeMagicCircle(), {1.0f, 0.52f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* circle = object->GetComponent<MagicCircle>();
        circle->probDatas = std::move(outcomes);
        circle->coinNum = kCoinNum;
        circle->enemyDisappearSec = kEnemyDisappearSec;
        circle->circleDisappearSec = kCircleDisappearSec;
        circle->illusionSec = kIllusionSec;
        return circle;
    }

    // A drawn creature with the given tag, facing +z, or -z when `backwards`.
    SceneObject* Creature(const char* tag, glm::vec3 at, bool backwards = false, SceneObject* parent = nullptr) {
        // The tag decides how a spell treats the box: "Enemy" and "NPC" are dressed by the
        // illusion, while "Log" is left alone.
        SceneObject* object = w.t->Adopt(MakeBox(std::string(tag) + "Box", glm::vec3(0.8f), glm::vec4(1.0f)), parent);
        object->tag = tag;
        object->SetPosition(at);
        // A half turn about y points forward to -z, which the illusion test reads back as a facing
        // of -1.
        if (backwards) object->SetEulerAngles({0.0f, 180.0f, 0.0f});
        return object;
    }

    // Calls the handler directly, so a contact needs no hop and no physics step, and can be
    // repeated on a circle that is already spent.
    void Touch(MagicCircle& circle) { circle.OnTriggerEnter(*w.model().GetComponent<Collider>()); }
};

TEST(MagicCircle, TheDrawWalksTheWeightsInOrder) {
    struct Table {
        Outcomes outcomes;
        std::vector<ProbType> byR;  // the winner for each r from 0
    };
    // In the first table the weights 3, 1, 1 sum to 5: r of 0, 1 or 2 falls to coin, 3 to clear
    // and 4 to woman. In the second, 0, 1, 0, 2 sum to 3: r = 0 skips the leading clear and falls
    // to woman, while 1 and 2 skip coin and fall to the last clear.
    const Table tables[] = {
        {{{ProbType::coin, 3}, {ProbType::clear, 1}, {ProbType::woman, 1}},
         {ProbType::coin, ProbType::coin, ProbType::coin, ProbType::clear, ProbType::woman}},
        // An entry of weight 0 never wins, wherever it stands.
        {{{ProbType::clear, 0}, {ProbType::woman, 1}, {ProbType::coin, 0}, {ProbType::clear, 2}},
         {ProbType::woman, ProbType::clear, ProbType::clear}},
    };
    for (const Table& table : tables) {
        CircleWorld s;
        MagicCircle* circle = s.AddCircle(table.outcomes);
        // There is one winner per unit of weight, so the length of byR equals the sum of the
        // weights, which is the upper bound of the draw.
        const int sum = static_cast<int>(table.byR.size());
        std::set<int> seen;
        // Goes on until every r has come up. The limit of 200 draws makes a value that never
        // appears fail the count below instead of looping forever.
        for (int draw = 0; draw < 200 && static_cast<int>(seen.size()) < sum; ++draw) {
            // A copy of the engine's generator: drawing from it leaves the original where it was,
            // so r is the number the circle is about to draw. This holds only as long as
            // GetProbData takes its first number from that generator over the same range.
            Random peek = Engine::Current().random();
            int r = peek.Range(0, sum);
            EXPECT_EQ(circle->GetProbData().probType, table.byR[static_cast<std::size_t>(r)]) << "r = " << r;
            seen.insert(r);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), sum) << "every r was drawn";
    }
}

TEST(MagicCircle, ATableOfZeroWeightsFailsOnEveryStepAndLeavesTheCircleWaiting) {
    CircleWorld s;
    MagicCircle* circle = s.AddCircle({{ProbType::coin, 0}, {ProbType::woman, 0}});
    // The second contact shows that a failed draw doesn't use the circle up: activated is still
    // false, so it draws, and throws, again.
    for (int contact = 0; contact < 2; ++contact) {
        try {
            s.Touch(*circle);
            ADD_FAILURE() << "contact " << contact << " drew an outcome";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "WTF?");
        }
        EXPECT_FALSE(circle->activated);
    }
    // Waits a whole fade time, so that a fade started by the failed draw would show in the alpha
    // below.
    s.w.t.StepSeconds(kCircleDisappearSec);
    EXPECT_EQ(PlayerStatus::Coins(), 0);
    EXPECT_EQ(Value(*circle->gameObject(), Material::kAlphaOffset), 1.0f) << "still there to step on";
}

TEST(MagicCircle, EachOutcomePaysCountsAndFadesTheCircleOnce) {
    struct Case {
        ProbType outcome;
        int coins, lust, vanish;
        // Names the one effect that should play. Comparing member pointers in the loop below also
        // proves that the other two stay silent.
        Ref<ParticleSystem> MagicCircle::*effect;
    };
    const Case cases[] = {
        {ProbType::coin, kCoinNum, 0, 0, &MagicCircle::coinEffect},
        {ProbType::clear, 0, 0, 1, &MagicCircle::disappearEffect},
        {ProbType::woman, 0, 1, 0, &MagicCircle::fascinationEffect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        CircleWorld s;
        MagicCircle* circle = s.AddCircle({{c.outcome, 1}});
        SceneObject* car = s.Creature("Enemy", {2.0f, 0.5f, 4.0f});
        // The handler takes a collider, so the car needs one before it can be passed in as the
        // wrong kind of visitor.
        car->AddComponent<BoxCollider>();
        // Only the character sets it off.
        circle->OnTriggerEnter(*car->GetComponent<Collider>());
        EXPECT_FALSE(circle->activated);
        // The second contact must add nothing: a coin circle leaves 7 coins, not 14, and the
        // counters stop at 1.
        for (int contact = 0; contact < 2; ++contact) s.Touch(*circle);
        EXPECT_TRUE(circle->activated);
        EXPECT_EQ(PlayerStatus::Coins(), c.coins);
        EXPECT_EQ(PlayerProfile::Instance->MagicCircleLustCount(), c.lust);
        EXPECT_EQ(PlayerProfile::Instance->MagicCircleVanishCount(), c.vanish);
        for (auto effect : {&MagicCircle::coinEffect, &MagicCircle::disappearEffect, &MagicCircle::fascinationEffect}) {
            EXPECT_EQ((circle->*effect)->isPlaying(), effect == c.effect);
        }
        // The extra 0.05 s keeps rounding to whole frames from leaving the fade just short of its
        // end.
        s.w.t.StepSeconds(kCircleDisappearSec + 0.05);
        EXPECT_EQ(Value(*circle->gameObject(), Material::kAlphaOffset), 0.0f);
        EXPECT_TRUE(circle->gameObject()) << "a used circle stays on its row";
    }
}

TEST(MagicCircle, TheIllusionDressesCreaturesAndCharactersAndEndsOnTime) {
    CircleWorld s;
    MagicCircle* circle = s.AddCircle({{ProbType::woman, 1}});
    SceneObject* car = s.Creature("Enemy", {2.0f, 0.5f, 4.0f});
    SceneObject* oncoming = s.Creature("Enemy", {2.0f, 0.5f, -4.0f}, true);
    SceneObject* villager = s.Creature("NPC", {1.0f, 0.5f, 3.0f}, true);
    SceneObject* tank = s.Creature("Enemy", {2.0f, 1.2f, 0.0f});
    // With this component the tank is expected to wear a woman at scale 2, where the plain car
    // gets one at scale 1.
    tank->AddComponent<VozadeDuriRaz>();
    SceneObject* log = s.Creature("Log", {2.0f, 0.0f, -2.0f});
    s.Touch(*circle);
    // The creatures are checked after a step, since the running spell goes on looking for new ones
    // frame by frame, as the latecomer below shows.
    s.w.t.Step();

    struct Dressed {
        SceneObject* object;
        const char* tag;
        float facing;  // her forward's z
        float scale;
    };
    const Dressed dressed[] = {
        {car, "EnemyWoman", 1.0f, 1.0f},
        {oncoming, "EnemyWoman", -1.0f, 1.0f},
        {villager, "NPCWoman", -1.0f, 1.0f},
        {tank, "EnemyWoman", 1.0f, 2.0f},
    };
    for (const Dressed& d : dressed) {
        SCOPED_TRACE(d.object->name());
        EXPECT_EQ(d.object->tag, d.tag);
        EXPECT_EQ(Value(*d.object, Material::kDissolveOffset), 1.0f);
        SceneObject* woman = Woman(*d.object);
        ASSERT_NE(woman, nullptr);
        EXPECT_EQ(woman->name(), "C29(Clone)");
        EXPECT_EQ(d.object->childCount(), 1) << "dressed once, not every frame";
        EXPECT_NEAR(woman->forward().z, d.facing, 1e-5f);
        EXPECT_NEAR(woman->localScale.x, d.scale, 1e-6f);
        EXPECT_NEAR(glm::distance(woman->position(), d.object->position()), 0.0f, 1e-5f);
    }
    EXPECT_EQ(log->tag, "Log");
    EXPECT_EQ(Woman(*log), nullptr);

    // What comes onto the strip while the illusion lasts is dressed too.
    s.w.t.StepSeconds(kIllusionSec / 2);
    SceneObject* latecomer = s.Creature("Enemy", {2.0f, 0.5f, 8.0f});
    s.w.t.Step();
    EXPECT_EQ(latecomer->tag, "EnemyWoman");
    EXPECT_NE(Woman(*latecomer), nullptr);

    // Both halves and the two single steps add up to the illusion time plus two frames, so it is
    // over here without a further margin.
    s.w.t.StepSeconds(kIllusionSec / 2);
    for (SceneObject* object : {car, oncoming, villager, tank, latecomer}) {
        SCOPED_TRACE(object->name());
        // Either tag passes because the villager shares the loop with the enemies; its own tag is
        // pinned down after the loop.
        EXPECT_TRUE(object->tag == "Enemy" || object->tag == "NPC") << object->tag;
        EXPECT_EQ(Value(*object, Material::kDissolveOffset), 0.0f);
        EXPECT_EQ(Woman(*object), nullptr);
    }
    EXPECT_EQ(villager->tag, "NPC");
}

// The clear has to take a creature tagged "EnemyWoman" as it would an "Enemy", and still pass over
// a disguised "NPC".
TEST(MagicCircle, AClearDuringTheIllusionTakesTheDisguisedCreaturesButNoCharacter) {
    CircleWorld s;
    MagicCircle* illusion = s.AddCircle({{ProbType::woman, 1}});
    MagicCircle* clear = s.AddCircle({{ProbType::clear, 1}});
    // A Ref turns false once its object is destroyed, which is what the last two checks rely on; a
    // raw pointer would dangle.
    Ref<SceneObject> car = s.Creature("Enemy", {2.0f, 0.5f, 4.0f});
    Ref<SceneObject> villager = s.Creature("NPC", {1.0f, 0.5f, 3.0f});
    s.Touch(*illusion);
    s.w.t.Step();
    ASSERT_EQ(car->tag, "EnemyWoman");
    s.Touch(*clear);
    s.w.t.StepSeconds(kEnemyDisappearSec / 2);
    EXPECT_GT(Value(*car, Material::kDissolveOffset), 0.0f);
    s.w.t.StepSeconds(kEnemyDisappearSec / 2 + 0.05);
    EXPECT_FALSE(car) << "destroyed";
    EXPECT_TRUE(villager);
}

// A clear ends when its time is up, whichever of the objects it took have gone meanwhile: a car
// that drives off, or a row trimmed behind the character with its creature.
TEST(MagicCircle, AClearWhoseFirstObjectGoesEarlyStillTakesTheRest) {
    for (bool rowTrimmed : {false, true}) {
        SCOPED_TRACE(rowTrimmed ? "row trimmed" : "car gone");
        CircleWorld s;
        MagicCircle* circle = s.AddCircle({{ProbType::clear, 1}});
        SceneObject* row = &s.w.row(2);
        // In the trimmed case the car is a child of the row, so destroying the row takes the car
        // along.
        Ref<SceneObject> first = s.Creature("Enemy", {2.0f, 0.5f, 4.0f}, false, rowTrimmed ? row : nullptr);
        Ref<SceneObject> second = s.Creature("Enemy", {2.0f, 0.5f, -4.0f});
        // The case means something only if the car that vanishes early is the first one the tag
        // search finds, so that order is asserted before the touch.
        ASSERT_EQ(Engine::Current().FindGameObjectsWithTag("Enemy").front(), first.get());
        s.Touch(*circle);
        s.w.t.StepSeconds(kEnemyDisappearSec / 2);
        Engine::Current().Destroy(rowTrimmed ? row : first.get());
        s.w.t.Step();
        ASSERT_FALSE(first);
        // Only half the time has passed, so the second car must still be partway through its
        // dissolve.
        EXPECT_LT(Value(*second, Material::kDissolveOffset), 1.0f);
        s.w.t.StepSeconds(kEnemyDisappearSec / 2 + 0.05);
        EXPECT_FALSE(second) << "it stayed on the strip, invisible and deadly";
    }
}

// A quick player is twenty rows on before a spell is over, and the row that carried the circle is
// trimmed meanwhile: the spell still ends as it would have.
TEST(MagicCircle, ASpellOutlivesTheRowOfItsCircle) {
    for (ProbType outcome : {ProbType::woman, ProbType::clear}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        CircleWorld s;
        MagicCircle* circle = s.AddCircle({{outcome, 1}});
        Ref<SceneObject> car = s.Creature("Enemy", {2.0f, 0.5f, 4.0f});
        s.Touch(*circle);
        s.w.t.Step();
        // One step after the touch the spell is already running, and from here on it has to manage
        // without its circle.
        Engine::Current().Destroy(circle->gameObject());
        // Waits for the longer of the two spells plus a margin, so one wait of 1.1 s serves both
        // outcomes.
        s.w.t.StepSeconds(std::max(kIllusionSec, kEnemyDisappearSec) + 0.1);
        // Each spell runs on an object of its own, found by name; nullptr shows that it cleaned up
        // after itself.
        EXPECT_EQ(Engine::Current().Find(outcome == ProbType::clear ? "DestroyEnemies" : "WomanIllusion"), nullptr)
            << "the spell took its object away with it";
        if (outcome == ProbType::clear) {
            EXPECT_FALSE(car);
            continue;
        }
        ASSERT_TRUE(car);
        EXPECT_EQ(car->tag, "Enemy");
        EXPECT_EQ(Value(*car, Material::kDissolveOffset), 0.0f);
        EXPECT_EQ(Woman(*car), nullptr);
    }
}

}  // namespace
}  // namespace grue
