/*
 * Checks the two settings OptionUtil applies, the locale and the screen resolution. Each can be
 * given directly or, with a negative value, taken from PlayerStatus::optionData. Resolution is
 * worked out from the start-up size kept in PlayerStatus, then reaches the engine's screen size,
 * the resolution hook and the swipe threshold of a ChargeManager.
 */
#include <gtest/gtest.h>

#include "options/OptionUtil.h"
#include "platform/app/DisplaySettings.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "player/ChargeManager.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using PS = PlayerStatus;

TEST(OptionUtilLocale, ANegativeIndexFollowsTheSavedLanguage) {
    testing::TestEngine t;
    for (const char* language : {"CHS", "CHT", "ENG", "JPN", "CHS"}) {
        PS::optionData.language = language;
        OptionUtil::UpdateSelectLocale(-1);
        EXPECT_EQ(Localization::SelectedLocale(), language);
    }
    // The saved language is still CHS from the loop, so JPN can only come from the index.
    OptionUtil::UpdateSelectLocale(3);
    EXPECT_EQ(Localization::SelectedLocale(), "JPN");
}

// Codes must match in case as well. JPN is selected first, so ending on ENG proves a real fallback
// and not a locale left as it was.
TEST(OptionUtilLocale, ALanguageTheGameNeverWritesShowsEnglish) {
    testing::TestEngine t;
    PS::optionData.language = "JPN";
    OptionUtil::UpdateSelectLocale(-1);
    PS::optionData.language = "jpn";
    LogCapture capture;
    OptionUtil::UpdateSelectLocale(-1);
    EXPECT_EQ(Localization::SelectedLocale(), "ENG");
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Unknown language 'jpn'; showing ENG"});
}

class OptionUtilResolution : public ::testing::Test {
protected:
    // The start-up size has to be in place before any update, as each resolution is a fraction of
    // it. The hook records the size passed on for rendering.
    void SetUp() override {
        PS::originalScreenWidth = 1080;
        PS::originalScreenHeight = 2340;
        DisplaySettings::SetResolutionHook([this](int w, int h) { rendered = {w, h}; });
    }
    testing::TestEngine t;
    std::pair<int, int> rendered{0, 0};
};

TEST_F(OptionUtilResolution, ScalesTheStartUpSizeByTheQualityFactor) {
    struct Case {
        int quality;
        int savedQuality;
        int width;
        int height;
    };
    // The factors are 1/2, 2/3 and 1 for levels 1 to 3, so level 2 gives 1080 * 2/3 = 720 by 2340
    // * 2/3 = 1560. The saved level differs from the one asked for in the first three rows, which
    // shows that it counts only for -1; 0 and 7 ignore it as well.
    for (const Case& c : {
             Case{1, 3, 540, 1170},
             Case{2, 3, 720, 1560},
             Case{3, 1, 1080, 2340},
             Case{0, 3, 720, 1560},  // no level named: the medium factor
             Case{7, 3, 720, 1560},
             Case{-1, 1, 540, 1170},  // the saved level
             Case{-1, 3, 1080, 2340},
         }) {
        PS::optionData.quality = c.savedQuality;
        OptionUtil::UpdateScreenResolution(c.quality);
        EXPECT_EQ(t->screenWidth(), c.width) << c.quality;
        EXPECT_EQ(t->screenHeight(), c.height) << c.quality;
        EXPECT_EQ(rendered, std::make_pair(c.width, c.height)) << c.quality;
    }
}

// Scaling the current width would give 270 after the second call. GetQualityRate goes by the saved
// level, so it returns 2/3 here although level 1 was the last one applied.
TEST_F(OptionUtilResolution, RepeatedChangesScaleTheStartUpSizeNotTheCurrentOne) {
    OptionUtil::UpdateScreenResolution(1);
    OptionUtil::UpdateScreenResolution(1);
    EXPECT_EQ(t->screenWidth(), 540);
    PS::optionData.quality = 2;
    EXPECT_FLOAT_EQ(OptionUtil::GetQualityRate(), 2.0f / 3.0f);
}

// The threshold is the new width divided by touchMoveDisDominator: 540 / 20 = 27, then 1080 / 20 =
// 54. It must be renewed with each change of resolution, or a swipe would be measured against the
// old width.
TEST_F(OptionUtilResolution, TheSwipeThresholdFollowsTheNewWidth) {
    auto* charge = t->CreateObject("charge")->AddComponent<ChargeManager>();
    charge->touchMoveDisDominator = 20;
    OptionUtil::UpdateScreenResolution(1);
    EXPECT_FLOAT_EQ(charge->touchMoveDis, 27.0f);  // 540 / 20, in whole pixels
    OptionUtil::UpdateScreenResolution(3);
    EXPECT_FLOAT_EQ(charge->touchMoveDis, 54.0f);
}

}  // namespace
}  // namespace grue
