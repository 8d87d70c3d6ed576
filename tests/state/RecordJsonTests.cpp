/*
 * Checks that save data turned into JSON text and back loses nothing, and that wrongly typed data
 * is refused. One stored text and a SaveData built by hand to match it are compared in both
 * directions, so a reader and a writer that err in the same way cannot hide each other. The other
 * tests alter that text, or use small texts and default data, to fix the edges: float precision
 * and range, odd bytes, and members that are absent, unknown or of the wrong type.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "state/GameRecords.h"

namespace grue {
namespace {

// A save record as the game writes it: compact, members in field order.
const std::string kStoredRecord =
    R"({"coins":120,"grueCoins":-1,"currentSkin":"gu003",)"
    R"("playerSkins":[{"skin":"gu003","deathSaveDatas":[{"causeOfDeath":"Drowned","count":2}],"maxDistance":41},)"
    R"({"skin":"gu036","deathSaveDatas":[],"maxDistance":0}],)"
    R"("screenShotDatas":[{"distance":41,"messageCode":"Drowned_02","date":"2024/05/06 07:08:09",)"
    R"("photoName":"2024-05-06_07-08-09.png","deathCount":2,"causeOfDeath":"Drowned"}],)"
    R"("optionData":{"volume":0.6,"effect":false,"pushNotification":true,"screenshot":false,)"
    R"("language":"JPN","quality":3},)"
    R"("lastLoginBonusDate":"2023-12-31 23-59-59","version":"1.0.0",)"
    R"("bonusProb":0.25,"bonusAdProb":1.5,"bonusStageProb":0.0})";

// Must match kStoredRecord member by member, since the reading and the writing test both compare
// the two. Effect and screenshot are false although they start as true, so a reader that skipped
// them would be noticed.
SaveData StoredRecordData() {
    SaveData data;
    data.coins = 120;
    data.grueCoins = -1;
    data.currentSkin = "gu003";
    data.playerSkins = {{"gu003", {{"Drowned", 2}}, 41}, {"gu036", {}, 0}};
    data.screenShotDatas = {
        {41, "Drowned_02", "2024/05/06 07:08:09", "2024-05-06_07-08-09.png", 2, "Drowned"}};
    // 0.6 has no exact binary form, so the stored text also shows that the writer keeps the short
    // 0.6 and does not spell out the float's wider value 0.6000000238418579.
    data.optionData = OptionData{0.6f, false, true, false, "JPN", 3};
    data.lastLoginBonusDate = "2023-12-31 23-59-59";
    data.version = "1.0.0";
    data.bonusProb = 0.25f;
    data.bonusAdProb = 1.5f;
    data.bonusStageProb = 0.0f;
    return data;
}

TEST(OptionDataDefaults, OnlyTheThreeSwitchesStartOn) {
    const OptionData options;
    EXPECT_TRUE(options.effect);
    EXPECT_TRUE(options.pushNotification);
    EXPECT_TRUE(options.screenshot);
    EXPECT_EQ(options.volume, 0.0f);
    EXPECT_EQ(options.language, "");
    EXPECT_EQ(options.quality, 0);
}

TEST(SaveDataJson, ReadsAStoredRecord) {
    EXPECT_EQ(SaveDataFromJson(kStoredRecord), StoredRecordData());
}

TEST(SaveDataJson, WritesCompactlyInFieldOrder) {
    EXPECT_EQ(SaveDataToJson(StoredRecordData()), kStoredRecord);
}

// Floats must come back as the very same 32-bit value, and read naturally in the stored text.
TEST(SaveDataJson, FloatsRoundTripBitExactly) {
    // Each value strains a different spot: 16777217 is 2^24 + 1 and already rounds to 16777216 as
    // a float, 16777215 is the largest odd whole number a float holds, and the limits cover the
    // largest, the smallest normal and the smallest subnormal magnitudes.
    const float awkward[] = {0.6f,
                             0.1f,
                             1e-7f,
                             3.4e38f,
                             16777217.0f,
                             16777215.0f,
                             -0.0f,
                             1.0f / 3.0f,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::lowest()};
    for (float value : awkward) {
        SCOPED_TRACE(value);
        SaveData data;
        data.optionData.emplace().volume = value;
        data.bonusProb = value;
        data.bonusAdProb = -value;
        data.bonusStageProb = value * 0.5f;
        const SaveData back = SaveDataFromJson(SaveDataToJson(data));
        ASSERT_TRUE(back.optionData);
        // Bits are compared because -0.0f == 0.0f holds for floats and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.optionData->volume), std::bit_cast<std::uint32_t>(value));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.bonusProb), std::bit_cast<std::uint32_t>(value));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.bonusAdProb), std::bit_cast<std::uint32_t>(-value));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.bonusStageProb),
                  std::bit_cast<std::uint32_t>(value * 0.5f));
    }
    SaveData natural;
    natural.bonusProb = 0.1f;
    natural.bonusAdProb = 1e-7f;
    natural.bonusStageProb = 3.4e38f;
    const std::string text = SaveDataToJson(natural);
    EXPECT_NE(text.find(R"("bonusProb":0.1,"bonusAdProb":1e-07,"bonusStageProb":3.4e+38)"), std::string::npos)
        << text;
}

// What a later version stored beside the known members survives a save by this one, in its record.
TEST(SaveDataJson, KeepsMembersItDoesNotKnowForTheNextSave) {
    std::string text = kStoredRecord;
    // Position 1 is just behind the opening brace. Each piece ends in a comma and goes in front of
    // a known member, so the text stays valid JSON; positions are looked up anew because earlier
    // insertions shift the text.
    text.insert(1, R"("playTime":{"hours":[1,2]},)");
    text.insert(text.find(R"("count":2)"), R"("firstSeen":"yesterday",)");
    text.insert(text.find(R"("maxDistance":41)"), R"("hat":7,)");
    text.insert(text.find(R"("quality":3)"), R"("vibration":true,)");
    text.insert(text.find(R"("deathCount":2)"), R"("mood":null,)");
    SaveData read = SaveDataFromJson(text);
    // otherMembers holds the unknown members as bare JSON text, without outer braces or a trailing
    // comma.
    EXPECT_EQ(read.otherMembers, R"("playTime":{"hours":[1,2]})");
    EXPECT_EQ(read.playerSkins[0].deathSaveDatas[0].otherMembers, R"("firstSeen":"yesterday")");
    EXPECT_EQ(read.playerSkins[0].otherMembers, R"("hat":7)");
    EXPECT_EQ(read.optionData->otherMembers, R"("vibration":true)");
    EXPECT_EQ(read.screenShotDatas[0].otherMembers, R"("mood":null)");
    EXPECT_EQ(SaveDataFromJson(SaveDataToJson(read)), read);

    // With the five leftovers emptied, the rest must equal the plain record: the unknown
    // neighbours have not disturbed the members around them.
    read.otherMembers.clear();
    read.playerSkins[0].deathSaveDatas[0].otherMembers.clear();
    read.playerSkins[0].otherMembers.clear();
    read.optionData->otherMembers.clear();
    read.screenShotDatas[0].otherMembers.clear();
    EXPECT_EQ(read, StoredRecordData()) << "the known members read as ever";
}

// A number that no float can hold is never loaded as infinity, so it is never written as null
// (which no load takes back).
TEST(SaveDataJson, NumbersPastTheFloatRangeAreHeldAtItsEdge) {
    // 1e300 fits a double but not a float, and 1e39 is just past the largest float, about 3.4e38.
    const SaveData data =
        SaveDataFromJson(R"({"bonusProb":1e300,"bonusAdProb":-1e39,"optionData":{"volume":1e300}})");
    EXPECT_EQ(data.bonusProb, std::numeric_limits<float>::max());
    EXPECT_EQ(data.bonusAdProb, std::numeric_limits<float>::lowest());
    // The writer has to cope on its own too: JSON has no infinity or NaN, so infinities are stored
    // as the nearest finite float and NaN comes back as 0.
    SaveData infinite;
    infinite.bonusProb = std::numeric_limits<float>::infinity();
    infinite.bonusAdProb = -std::numeric_limits<float>::infinity();
    infinite.bonusStageProb = std::numeric_limits<float>::quiet_NaN();
    const std::string text = SaveDataToJson(infinite);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    const SaveData back = SaveDataFromJson(text);
    EXPECT_EQ(back.bonusProb, std::numeric_limits<float>::max());
    EXPECT_EQ(back.bonusAdProb, std::numeric_limits<float>::lowest());
    EXPECT_EQ(back.bonusStageProb, 0.0f);
}

// Strings from outside are written as valid JSON whatever bytes they hold.
TEST(SaveDataJson, WritesAnyStringAsValidJson) {
    SaveData data;
    // The length 13 is given because the text holds a zero byte at index 11, where a plain C
    // string would end.
    data.currentSkin = std::string("a\"b\\c\n\x01\x7f\xff\xc3\xa9\0z", 13);
    const std::string text = SaveDataToJson(data);
    // Quotes, backslashes and control characters below 0x20 are escaped, while 0x7f passes as it
    // is. The lone 0xff is not valid UTF-8 and becomes the replacement character EF BF BD; the
    // valid pair c3 a9 is untouched.
    EXPECT_NE(text.find(R"("a\"b\\c\n\u0001)" "\x7f\xEF\xBF\xBD\xc3\xa9" R"(\u0000z")"), std::string::npos)
        << text;
    EXPECT_EQ(nlohmann::ordered_json::parse(text)["currentSkin"], "a\"b\\c\n\x01\x7f\xEF\xBF\xBD\xc3\xa9" + std::string(1, '\0') + "z");
}

TEST(SaveDataJson, MissingMembersKeepTheDefaults) {
    EXPECT_EQ(SaveDataFromJson("{}"), SaveData{});
    const SaveData sparse = SaveDataFromJson(
        R"({"playerSkins":[{"skin":"gu002"},{}],"screenShotDatas":[{"distance":7}],"optionData":{"volume":0.5}})");
    // An empty object in a list still makes an entry, with its members at their defaults.
    EXPECT_EQ(sparse.playerSkins, (std::vector<PlayerSkinSaveData>{{"gu002", {}, 0}, {}}));
    ScreenShotData shot;
    shot.distance = 7;
    EXPECT_EQ(sparse.screenShotDatas, std::vector<ScreenShotData>{shot});
    // Starting from the defaults shows that the three switches stay on when only volume is stored.
    OptionData options;
    options.volume = 0.5f;
    EXPECT_EQ(sparse.optionData, options);
    EXPECT_FALSE(sparse.currentSkin);
    EXPECT_FALSE(sparse.lastLoginBonusDate);
    EXPECT_FALSE(sparse.version);
}

// An absent string stays absent through a save, rather than turning into a name that no
// member has.
TEST(SaveDataJson, AbsentStringsAndOptionsAreLeftOut) {
    EXPECT_EQ(SaveDataToJson(SaveData{}), R"({"coins":0,"grueCoins":0,"playerSkins":[],"screenShotDatas":[],)"
                                          R"("bonusProb":0.0,"bonusAdProb":0.0,"bonusStageProb":0.0})");
    // Absent and empty differ: a string that is present but empty must come back as present.
    SaveData emptyStrings;
    emptyStrings.currentSkin = "";
    emptyStrings.version = "";
    EXPECT_EQ(SaveDataFromJson(SaveDataToJson(emptyStrings)), emptyStrings);
}

TEST(SaveDataJson, IntegersKeepTheirFull32BitRange) {
    const SaveData data = SaveDataFromJson(R"({"coins":2147483647,"grueCoins":-2147483648})");
    EXPECT_EQ(data.coins, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(data.grueCoins, std::numeric_limits<std::int32_t>::min());
}

TEST(SaveDataJson, UnreadableTextThrows) {
    // Types are strict: a quoted number, a fraction for an integer, 1 for a bool and null for a
    // string are refused, not converted. 2147483648 and -2147483649 lie one step outside the
    // 32-bit range. Nested records follow the same rule, and the outermost value must be an
    // object.
    const char* unreadable[] = {
        "",
        "{\"coins\":",
        "[]",
        "null",
        R"({"coins":"120"})",
        R"({"coins":1.5})",
        R"({"coins":2147483648})",
        R"({"grueCoins":-2147483649})",
        R"({"currentSkin":3})",
        R"({"version":null})",
        R"({"playerSkins":{}})",
        R"({"playerSkins":["gu003"]})",
        R"({"playerSkins":[{"deathSaveDatas":[{"count":true}]}]})",
        R"({"playerSkins":[{"maxDistance":"41"}]})",
        R"({"screenShotDatas":[{"causeOfDeath":7}]})",
        R"({"optionData":[]})",
        R"({"optionData":{"effect":1}})",
        R"({"optionData":{"language":null}})",
        R"({"bonusProb":"0.5"})",
    };
    for (const char* text : unreadable) EXPECT_ANY_THROW(SaveDataFromJson(text)) << text;
}

}  // namespace
}  // namespace grue
