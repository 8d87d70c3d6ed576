/*
 * Exercises the stored counters of PlayerProfile: first start, loading, saving on each change,
 * text that can't be read, and the single instance that outlives scene loads. Tests mostly change
 * a profile through its setters and then look at the store, either as raw text or through a second
 * profile that loads it. The test engine owns the store and runs the start step, which is where a
 * profile in a scene first loads. Setters save at once, so a test that plants its own record has
 * to do it after calling them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "state/PlayerProfile.h"
#include "support/KeptCopies.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The whole text is compared, so key order and key spelling, drowneddDeathCount included, are part
// of the stored format. Renaming a key would make existing records read as 0 for that counter.
const std::string kZeroProfile =
    R"({"accidentDeathCount":0,"flattenedDeathCount":0,"drowneddDeathCount":0,"bombDeathCount":0,)"
    R"("fallenDeathCount":0,"burnedDeathCount":0,"mysteriousDeathCount":0,"duplicatedGrueCount":0,)"
    R"("superJumpCount":0,"totalIdeaRidadazuv":0,"magicCircleLustCount":0,"magicCircleVanishCount":0,)"
    R"("jumpOverRiverCount":0,"playerSkinCount":0})";

using Setter = void (PlayerProfile::*)(int);
using Getter = int (PlayerProfile::*)() const;

struct PlayerProfileTest : ::testing::Test {
    testing::TestEngine t;

    // The profile is created but not started; its start work waits for the next t.Step().
    PlayerProfile* CreateProfile(const char* name = "PlayerProfile") {
        return t->CreateObject(name)->AddComponent<PlayerProfile>();
    }
    std::string Stored() { return t.store().GetString(PlayerProfile::kStoreKey); }
    // What the next game session would read.
    PlayerProfile Reloaded() {
        // This profile belongs to no scene object, so no start step runs and the explicit Load is
        // its one contact with the store.
        PlayerProfile reader;
        reader.Load();
        return reader;
    }
};

TEST_F(PlayerProfileTest, FirstStartWritesAZeroProfile) {
    LogCapture capture;
    CreateProfile();
    t.Step();
    EXPECT_EQ(Stored(), kZeroProfile);
    // The order matters: the zero profile is saved first and then loaded back, so the load finds a
    // record on a first start too.
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"Initialize Player Profile", "Save Player Profile",
                                                         "Load Player Profile"}));
}

// Members a record lacks read as 0, even over counters already in memory.
TEST_F(PlayerProfileTest, LoadReadsMissingCountersAsZero) {
    PlayerProfile* profile = CreateProfile();
    profile->BombDeathCount(4);
    profile->PlayerSkinCount(9);
    // Planted after the setters, because each of them saves and would overwrite this record. The
    // unknown tapCount must not disturb the load.
    t.store().Set(PlayerProfile::kStoreKey, R"({"superJumpCount":12,"tapCount":3})");
    profile->Load();
    EXPECT_EQ(profile->SuperJumpCount(), 12);
    EXPECT_EQ(profile->BombDeathCount(), 0);
    EXPECT_EQ(profile->PlayerSkinCount(), 0);
    EXPECT_EQ(profile->GetTotalDeathCount(), 0);
}

TEST_F(PlayerProfileTest, EveryCounterChangeStoresTheWholeProfile) {
    PlayerProfile* profile = CreateProfile();
    t.Step();
    // Capturing starts after the step to keep the start messages out, which leaves one save line
    // for each of the two changes.
    LogCapture capture;
    profile->SuperJumpCount(profile->SuperJumpCount() + 1);
    profile->DrowneddDeathCount(profile->DrowneddDeathCount() + 1);
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"Save Player Profile", "Save Player Profile"}));
    const PlayerProfile next = Reloaded();
    EXPECT_EQ(next.SuperJumpCount(), 1);
    EXPECT_EQ(next.DrowneddDeathCount(), 1);
}

TEST_F(PlayerProfileTest, EachCounterSurvivesAReload) {
    // Setter and getter share one name, so the member types of the pair pick the right overload. A
    // new counter needs a row here to be covered.
    const std::vector<std::pair<Setter, Getter>> counters{
        {&PlayerProfile::AccidentDeathCount, &PlayerProfile::AccidentDeathCount},
        {&PlayerProfile::FlattenedDeathCount, &PlayerProfile::FlattenedDeathCount},
        {&PlayerProfile::DrowneddDeathCount, &PlayerProfile::DrowneddDeathCount},
        {&PlayerProfile::BombDeathCount, &PlayerProfile::BombDeathCount},
        {&PlayerProfile::FallenDeathCount, &PlayerProfile::FallenDeathCount},
        {&PlayerProfile::BurnedDeathCount, &PlayerProfile::BurnedDeathCount},
        {&PlayerProfile::MysteriousDeathCount, &PlayerProfile::MysteriousDeathCount},
        {&PlayerProfile::DuplicatedGrueCount, &PlayerProfile::DuplicatedGrueCount},
        {&PlayerProfile::SuperJumpCount, &PlayerProfile::SuperJumpCount},
        {&PlayerProfile::TotalIdeaRidadazuv, &PlayerProfile::TotalIdeaRidadazuv},
        {&PlayerProfile::MagicCircleLustCount, &PlayerProfile::MagicCircleLustCount},
        {&PlayerProfile::MagicCircleVanishCount, &PlayerProfile::MagicCircleVanishCount},
        {&PlayerProfile::JumpOverRiverCount, &PlayerProfile::JumpOverRiverCount},
        {&PlayerProfile::PlayerSkinCount, &PlayerProfile::PlayerSkinCount},
    };
    PlayerProfile* profile = CreateProfile();
    // Each counter gets its own value, 100 up to 113, so two counters that share a key or are
    // swapped would show up.
    for (std::size_t i = 0; i < counters.size(); ++i)
        (profile->*counters[i].first)(100 + static_cast<int>(i));
    const PlayerProfile next = Reloaded();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        EXPECT_EQ((next.*counters[i].second)(), 100 + static_cast<int>(i)) << "counter " << i;
    }
}

TEST_F(PlayerProfileTest, TotalDeathCountSumsOnlyTheSevenCauses) {
    PlayerProfile* profile = CreateProfile();
    for (Setter setter : std::initializer_list<Setter>{
             &PlayerProfile::AccidentDeathCount, &PlayerProfile::FlattenedDeathCount,
             &PlayerProfile::DrowneddDeathCount, &PlayerProfile::BombDeathCount,
             &PlayerProfile::FallenDeathCount, &PlayerProfile::BurnedDeathCount,
             &PlayerProfile::MysteriousDeathCount}) {
        (profile->*setter)(1);
    }
    // These four are not causes of death. If one of them leaked into the sum, the total would pass
    // 7.
    profile->DuplicatedGrueCount(5);
    profile->SuperJumpCount(5);
    profile->TotalIdeaRidadazuv(500);
    profile->PlayerSkinCount(5);
    EXPECT_EQ(profile->GetTotalDeathCount(), 7);
}

// Every counter stored at the top of its range, and deaths keep coming: the total holds there too.
TEST_F(PlayerProfileTest, CountersAtTheTopOfTheirRangeDoNotWrap) {
    std::string record = "{";
    for (const char* key : {"accidentDeathCount", "flattenedDeathCount", "drowneddDeathCount", "bombDeathCount",
                            "fallenDeathCount", "burnedDeathCount", "mysteriousDeathCount"}) {
        record += std::string("\"") + key + "\":2147483647,";
    }
    record += R"("fromLaterVersion":{"a":[1]}})";
    t.store().Set(PlayerProfile::kStoreKey, record);
    PlayerProfile profile;
    profile.Load();
    // Seven counters of 2147483647 add up to far more than an int holds, so the sum has to stop at
    // the top instead of turning negative.
    EXPECT_EQ(profile.GetTotalDeathCount(), 2147483647);
    // Changing one counter writes the whole record. The member the profile does not know comes out
    // after its own ones, which the leading comma and the closing brace in the search text check.
    profile.SuperJumpCount(1);
    EXPECT_NE(t.store().GetString(PlayerProfile::kStoreKey).find(R"(,"fromLaterVersion":{"a":[1]}})"),
              std::string::npos)
        << "what a later version stored survives the save";
}

// An unreadable profile fails the load as before, but the text is kept aside first so the next
// counter change cannot overwrite the player's only copy.
TEST_F(PlayerProfileTest, UnreadableProfileIsKeptAsideAndTheLoadFails) {
    // In turn: a text cut short, an array in place of an object, a string for a number, a
    // fraction, and 4294967296, which is 2^32 and would become 0 if cut to 32 bits.
    for (const char* text : {"{\"superJumpCount\":", "[3]", R"({"superJumpCount":"many"})",
                             R"({"bombDeathCount":1.5})", R"({"playerSkinCount":4294967296})"}) {
        SCOPED_TRACE(text);
        // The store is shared by the passes of this loop, so copies from the pass before are
        // removed first.
        testing::DeleteKeptCopies(t.store(), PlayerProfile::kStoreKey);
        PlayerProfile profile;
        // This setter saves, so it has to run before the unreadable text is put in place.
        profile.SuperJumpCount(3);
        t.store().Set(PlayerProfile::kStoreKey, text);
        LogCapture capture;
        EXPECT_ANY_THROW(profile.Load());
        // The failed load leaves the counters in memory as they were.
        EXPECT_EQ(profile.SuperJumpCount(), 3);
        EXPECT_EQ(testing::NewestKeptCopy(t.store(), PlayerProfile::kStoreKey), text);
        EXPECT_FALSE(capture.Contains("Load Player Profile"));

        // This save replaces the unreadable record under the main key. The copy stays, and the new
        // record can be loaded.
        profile.BombDeathCount(1);
        EXPECT_EQ(testing::NewestKeptCopy(t.store(), PlayerProfile::kStoreKey), text);
        EXPECT_EQ(Reloaded().BombDeathCount(), 1);
    }
}

TEST_F(PlayerProfileTest, StartWithAnUnreadableProfileLogsTheErrorAndKeepsTheText) {
    t.store().Set(PlayerProfile::kStoreKey, "not json");
    CreateProfile();
    LogCapture capture;
    // The exception from the load does not leave the step; it ends up in the log.
    t.Step();
    EXPECT_FALSE(capture.texts().empty());
    EXPECT_FALSE(capture.Contains("Load Player Profile"));
    // Nothing is saved after the failed load, so the main key still holds the text as well.
    EXPECT_EQ(Stored(), "not json");
    EXPECT_EQ(testing::NewestKeptCopy(t.store(), PlayerProfile::kStoreKey), "not json");
}

TEST_F(PlayerProfileTest, StartRemovesTheDebugUpdater) {
    t->CreateObject("[Debug Updater]");
    CreateProfile();
    t.Step();
    EXPECT_EQ(t->Find("[Debug Updater]"), nullptr);
}

// Every play scene brings its own profile object; the first one stays for the whole game.
TEST_F(PlayerProfileTest, OneProfileSurvivesSceneReloads) {
    // The recipe runs for each load, so the second load builds a second profile object.
    t->scenes().Register("PlayScene", SceneRecipe{{[](Scene& scene) {
                             auto object = SceneObject::Create("PlayerProfile");
                             object->AddComponent<PlayerProfile>();
                             scene.AddRoot(object);
                         }}});
    t->scenes().LoadScene("PlayScene");
    t.Step();
    PlayerProfile* first = PlayerProfile::Instance;
    // Stops the test here on null, since the next line uses the pointer.
    ASSERT_NE(first, nullptr);
    first->SuperJumpCount(2);

    LogCapture capture;
    t->scenes().LoadScene("PlayScene");
    t.Step(2);
    EXPECT_EQ(PlayerProfile::Instance, first);
    EXPECT_EQ(t->FindObjectsOfType<PlayerProfile>().size(), 1u);
    EXPECT_EQ(first->SuperJumpCount(), 2);
    // The second profile is gone without having loaded the record, so the counters in memory were
    // not replaced.
    EXPECT_FALSE(capture.Contains("Load Player Profile"));

    // A Ref tests false once its object is destroyed, so it can be asked after the step, when the
    // raw pointer may no longer be used.
    Ref<SceneObject> survivor(first->gameObject());
    t->Destroy(first->gameObject());
    t.Step();
    EXPECT_FALSE(survivor);
    // The shared pointer is cleared together with its object and is not left dangling.
    EXPECT_EQ(PlayerProfile::Instance, nullptr);
}

}  // namespace
}  // namespace grue
