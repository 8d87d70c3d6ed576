/*
 * Follows a LocalizeTextEvent from the saved language to the text its listeners receive. A test
 * changes the language in PlayerStatus::optionData, OptionUtil selects the matching locale, and
 * the component passes the new text to the listener, which keeps it in shown. The component does
 * so only while it is enabled and its object is active and adopted by the engine.
 */
#include <gtest/gtest.h>

#include "content/text/TextTables.h"
#include "options/LocalizeTextEvent.h"
#include "options/OptionUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

class LocalizedText : public ::testing::Test {
protected:
    // The listener is added before Adopt, since the component sends its first text when its object
    // goes live. Added later, it would miss that text and shown would start empty.
    void SetUp() override {
        RegisterTextTables();
        auto label = SceneObject::Create("label");
        text = label->AddComponent<LocalizeTextEvent>();
        text->_localizedString = LocalizedString(Localization::kStringTableName, "skin_unlock_hint");
        text->_argument = 3;
        text->OnUpdateString().AddListener([this](const std::string& value) { shown = value; });
        t->Adopt(label);
    }
    // The index -1 makes UpdateSelectLocale read the language just saved.
    static void ChooseLanguage(const char* language) {
        PlayerStatus::optionData.language = language;
        OptionUtil::UpdateSelectLocale(-1);
    }
    testing::TestEngine t;
    LocalizeTextEvent* text = nullptr;
    std::string shown;
};

TEST_F(LocalizedText, AnEnabledTextFollowsTheLocaleOnItsOwn) {
    EXPECT_EQ(shown, "Collect 3 Grue coins to unlock");
    ChooseLanguage("JPN");
    EXPECT_EQ(shown, "グルーコインを 3 枚集めるとアンロック");
}

TEST_F(LocalizedText, ADisabledTextStaysAndCatchesUpWhenEnabledAgain) {
    text->SetEnabled(false);
    ChooseLanguage("JPN");
    EXPECT_EQ(shown, "Collect 3 Grue coins to unlock");
    // Changed while disabled, so the 5 can only show if enabling builds the text anew with the
    // current argument and locale.
    text->_argument = 5;
    text->SetEnabled(true);
    EXPECT_EQ(shown, "グルーコインを 5 枚集めるとアンロック");
    // An inactive object silences the component just as disabling it does: the Japanese text stays
    // although CHT is chosen.
    text->gameObject()->SetActive(false);
    ChooseLanguage("CHT");
    EXPECT_EQ(shown, "グルーコインを 5 枚集めるとアンロック");
}

TEST_F(LocalizedText, ACopyFromATemplateListensOnlyOnceItIsLive) {
    auto copy = text->gameObject()->CloneTree();
    std::string copyShown;
    auto* copied = copy->GetComponent<LocalizeTextEvent>();
    // Drops any listener that came with the clone, so its texts land in copyShown and not in the
    // original's shown.
    copied->OnUpdateString().RemoveAllListeners();
    copied->OnUpdateString().AddListener([&](const std::string& value) { copyShown = value; });
    ChooseLanguage("CHS");
    EXPECT_EQ(copyShown, "");
    t->Adopt(copy);
    EXPECT_EQ(copyShown, "收集 3 枚格鲁币即可解锁");
    t->DestroyImmediate(text->gameObject());
    ChooseLanguage("ENG");  // the destroyed original hears nothing and breaks nothing
    EXPECT_EQ(copyShown, "Collect 3 Grue coins to unlock");
    EXPECT_EQ(shown, "收集 3 枚格鲁币即可解锁");
}

}  // namespace
}  // namespace grue
