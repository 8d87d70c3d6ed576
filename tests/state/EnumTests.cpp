/*
 * Pins the link between enum members, their numbers and their names in both directions. ToString,
 * Parse, TryParse and the member list are checked against one another for the skins, whose numbers
 * have gaps and do not follow the names, and by samples for the smaller enums. Sorting skins
 * depends on the same numbers, so changing one would also change the order of owned skins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/GameEnums.h"

namespace grue {
namespace {

// gu040 is 100 while gu036 is 200, so a number can't be worked out from a name and has to be
// looked up.
TEST(PlayerSkinNames, NamesAndValuesDoNotFollowTheSameOrder) {
    EXPECT_EQ(ToString(PlayerSkin{100}), "gu040");
    EXPECT_EQ(Parse<PlayerSkin>("gu036"), PlayerSkin{200});
    EXPECT_EQ(Parse<PlayerSkin>("gu0001"), PlayerSkin{1});
    EXPECT_EQ(Parse<PlayerSkin>("gu052"), PlayerSkin{46});
    EXPECT_EQ(Parse<PlayerSkin>("gu017"), PlayerSkin{201});
}

// The catalogue relies on every code being one member: names and values unique, in the three
// value bands (37 normal, 12 season, 7 special), and every name reading back as its own member.
TEST(PlayerSkinNames, AllFiftySixMembersRoundTripAndFillTheirValueBands) {
    const auto& members = EnumMembers<PlayerSkin>();
    ASSERT_EQ(members.size(), 56u);
    std::set<std::string_view> names;
    std::set<int> values;
    int normal = 0, season = 0, special = 0;
    for (const auto& [value, name] : members) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(Parse<PlayerSkin>(name), value);
        EXPECT_EQ(ToString(value), name);
        const int v = static_cast<int>(value);
        names.insert(name);
        values.insert(v);
        // Each comparison adds 1 or 0. The expected sums 37 + 12 + 7 make 56, so a member outside
        // the three bands would leave one of them short.
        normal += v >= 1 && v <= 49;
        season += v >= 100 && v <= 111;
        special += v >= 200 && v <= 206;
    }
    EXPECT_EQ(names.size(), 56u);
    EXPECT_EQ(values.size(), 56u);
    EXPECT_EQ(normal, 37);
    EXPECT_EQ(season, 12);
    EXPECT_EQ(special, 7);
    for (const char* missing : {"gu038", "gu039", "gu056"})
        EXPECT_FALSE(TryParse<PlayerSkin>(missing)) << missing;
    // The order of the member list is fixed as well, with gu0001 first and gu059 last.
    EXPECT_EQ(members.front().value, PlayerSkin::gu0001);
    EXPECT_EQ(members.back().value, PlayerSkin::gu059);
}

TEST(EnumParsing, OnlyExactMemberNamesParse) {
    // Matching is exact: wrong case, a trailing space and the empty text all fail. So does "100",
    // although 100 is the number of gu040, because digits are not a name.
    for (const char* text : {"gu999", "GU003", "gu003 ", "3", "100", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TryParse<PlayerSkin>(text));
        EXPECT_THROW(Parse<PlayerSkin>(text), std::invalid_argument);
    }
    // EXPECT_THROW can't show the message, so the exception is caught by hand; FAIL is reached if
    // Parse returns normally.
    try {
        Parse<PlayerSkin>("gu999");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Requested value 'gu999' was not found.");
    }
}

TEST(EnumParsing, SmallEnumerationsKeepTheirNumbers) {
    EXPECT_EQ(Parse<CauseOfDeath>("Alive"), CauseOfDeath{0});
    EXPECT_EQ(Parse<CauseOfDeath>("RedavIvo"), CauseOfDeath{7});
    EXPECT_EQ(ToString(CauseOfDeath{6}), "FallenDown");
    EXPECT_EQ(EnumMembers<CauseOfDeath>().size(), 8u);
    EXPECT_EQ(Parse<Language>("JPN"), Language{3});
    EXPECT_EQ(ToString(Language{0}), "CHS");
    EXPECT_EQ(Parse<PlayStatus>("Language"), PlayStatus{9});
    EXPECT_EQ(ToString(PlayStatus{11}), "Debug");
    EXPECT_EQ(EnumMembers<PlayStatus>().size(), 12u);
    EXPECT_EQ(Parse<GrueType>("Special"), GrueType{2});
}

TEST(EnumParsing, QualityZeroNamesNoLevel) {
    // A number without a member gives an empty name instead of an exception. Levels start at Low,
    // which is 1.
    EXPECT_EQ(ToString(Quality{0}), "");
    EXPECT_EQ(ToString(Quality{2}), "Medium");
    EXPECT_EQ(EnumMembers<Quality>().front().value, Quality::Low);
    EXPECT_EQ(static_cast<int>(Quality::Low), 1);
    EXPECT_EQ(EnumMembers<Quality>().size(), 3u);
}

TEST(PlayerSkinOrder, OwnedSkinsSortByValueNotByName) {
    std::vector<PlayerSkin> owned{PlayerSkin::gu036, PlayerSkin::gu040, PlayerSkin::gu0001};
    // Enum values compare by their numbers, here 1, 100 and 200. Sorted by name, gu036 would come
    // before gu040.
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (std::vector<PlayerSkin>{PlayerSkin::gu0001, PlayerSkin::gu040, PlayerSkin::gu036}));
}

}  // namespace
}  // namespace grue
