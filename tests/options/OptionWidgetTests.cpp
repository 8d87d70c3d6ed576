/*
 * Drives the widgets of the option screen through their click, slide and release events and checks
 * what follows. A widget takes its starting state from PlayerStatus::optionData in the first step;
 * an event then changes that data, applies the setting and saves it. Saves are counted by their
 * log line, and the stored text or a fresh load shows what was really kept. The home page button
 * is the exception, as it only hands its address to the Browser.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "options/EffectsButton.h"
#include "options/HomepageButton.h"
#include "options/LanguageButton.h"
#include "options/PushNotificationButton.h"
#include "options/QualityButton.h"
#include "options/ScreenshotButton.h"
#include "options/VolumeSlider.h"
#include "platform/app/Browser.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Slider.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// The option screen as the scene builds it: buttons with their pictures and bound handlers.
class OptionScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // optionData is static and outlives a test, so it is replaced whole before the values the
        // tests rely on are set.
        PS::optionData = OptionData{};
        PS::optionData.language = "ENG";
        PS::optionData.quality = 2;
        PS::optionData.volume = 0.6f;
        PS::originalScreenWidth = 1080;
        PS::originalScreenHeight = 2340;
    }
    // Puts the picture, the button and the widget on one object, which is how Click and Shown get
    // from a widget to its siblings. The click handler holds a bare pointer to the widget, so it
    // may be invoked only while the object lives.
    template <class T>
    T* AddButton(const char* name) {
        SceneObject* object = t->CreateObject(name);
        object->AddComponent<Picture>();
        auto* button = object->AddComponent<Button>();
        auto* widget = object->AddComponent<T>();
        button->onClick.AddListener([widget] { widget->OnClick(); });
        return widget;
    }
    static void Click(Component* widget) { widget->GetComponent<Button>()->onClick.Invoke(); }
    static std::string Shown(Component* widget) { return widget->GetComponent<Picture>()->sprite.name; }
    // Counts the log lines that read exactly "Save!" since the capture began. A change to that
    // message in the code that saves has to be made here too.
    static int Saves(const LogCapture& capture) {
        auto texts = capture.texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), "Save!"));
    }
    std::string Stored() { return t.store().GetString(PS::kSaveKey); }

    testing::TestEngine t;
};

TEST_F(OptionScreen, SwitchesShowTheSavedFlagAndSaveEachFlip) {
    // The base class pointer and the pointer to member let one loop test all three switches; field
    // is the flag's name in the stored text.
    struct Case {
        SwitchButton* widget;
        bool OptionData::*flag;
        const char* field;
    };
    const Case cases[] = {
        {AddButton<EffectsButton>("effects"), &OptionData::effect, "effect"},
        {AddButton<PushNotificationButton>("reminder"), &OptionData::pushNotification, "pushNotification"},
        {AddButton<ScreenshotButton>("screenshot"), &OptionData::screenshot, "screenshot"},
    };
    for (const Case& c : cases) {
        c.widget->onImage = Sprite{"on"};
        c.widget->offImage = Sprite{"off"};
        // Both starting values are covered this way. The flags are set before the first step, in
        // which the widgets pick them up.
        PS::optionData.*c.flag = c.widget != cases[1].widget;  // the reminder starts off
    }
    t.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        bool first = PS::optionData.*c.flag;
        EXPECT_EQ(c.widget->isOn, first);
        EXPECT_EQ(Shown(c.widget), first ? "on" : "off");

        LogCapture capture;
        Click(c.widget);
        EXPECT_EQ(PS::optionData.*c.flag, !first);
        EXPECT_EQ(Shown(c.widget), first ? "off" : "on");
        // Holds the flipped value: a switch that started on must be stored as "effect":false, for
        // example.
        std::string stored = "\"" + std::string(c.field) + "\":" + (first ? "false" : "true");
        EXPECT_NE(Stored().find(stored), std::string::npos) << Stored();
        Click(c.widget);
        EXPECT_EQ(PS::optionData.*c.flag, first);
        EXPECT_EQ(Shown(c.widget), first ? "on" : "off");
        EXPECT_EQ(Saves(capture), 2);
    }
}

TEST_F(OptionScreen, LanguageButtonsSaveSelectTheLocaleAndShowTheSavedOne) {
    std::vector<LanguageButton*> buttons;
    for (Language language : {Language::CHS, Language::CHT, Language::ENG, Language::JPN}) {
        auto* button = AddButton<LanguageButton>(ToString(language).data());
        button->language = language;
        button->normalImage = Sprite{"normal"};
        button->selectedImage = Sprite{"selected"};
        buttons.push_back(button);
    }
    // Reads the pictures in the order the buttons were made, CHS, CHT, ENG, JPN, so a full
    // comparison also shows that no second button is marked as selected.
    auto selected = [&] {
        std::vector<std::string> shown;
        for (auto* button : buttons) shown.push_back(Shown(button));
        return shown;
    };
    t.Step();
    EXPECT_EQ(selected(), (std::vector<std::string>{"normal", "normal", "selected", "normal"}));

    LogCapture capture;
    Click(buttons[3]);
    EXPECT_EQ(Localization::SelectedLocale(), "JPN");
    EXPECT_NE(Stored().find("\"language\":\"JPN\""), std::string::npos);
    // The locale and the save are checked right after the click, the pictures only after another
    // frame.
    t.Step();
    EXPECT_EQ(selected(), (std::vector<std::string>{"normal", "normal", "normal", "selected"}));
    Click(buttons[3]);  // the chosen one again: saved again, nothing else changes
    EXPECT_EQ(Localization::SelectedLocale(), "JPN");
    EXPECT_EQ(Saves(capture), 2);
}

// Every scene reloads the save as it starts: a choice not saved at once is gone after the album.
void LoadAsTheNextSceneDoes() {
    // Clears the values in memory first, so what a test reads after Load cannot be left over from
    // before.
    PS::optionData = OptionData{};
    PS::Load();
}

// The saved level is 2 at first, so the button for High starts as normal. One click has to store
// level 3, set the full 1080 by 2340 and save once; the picture is checked a frame later.
TEST_F(OptionScreen, AQualityButtonAppliesAndSavesAtOnce) {
    auto* high = AddButton<QualityButton>("high");
    high->quality = Quality::High;
    high->normalImage = Sprite{"normal"};
    high->selectedImage = Sprite{"selected"};
    t.Step();
    EXPECT_EQ(Shown(high), "normal");
    LogCapture capture;
    Click(high);
    EXPECT_EQ(PS::optionData.quality, 3);
    EXPECT_EQ(t->screenWidth(), 1080);
    EXPECT_EQ(t->screenHeight(), 2340);
    EXPECT_EQ(Saves(capture), 1);
    t.Step();
    EXPECT_EQ(Shown(high), "selected");
    LoadAsTheNextSceneDoes();
    EXPECT_EQ(PS::optionData.quality, 3);
}

TEST_F(OptionScreen, TheVolumeSliderSetsTheListenerAsItMovesAndSavesWhenLetGo) {
    SceneObject* object = t->CreateObject("volume");
    auto* slider = object->AddComponent<Slider>();
    auto* volume = object->AddComponent<VolumeSlider>();
    slider->onValueChanged.AddListener(volume, &VolumeSlider::OnValueChanged);
    slider->onRelease.AddListener(volume, &VolumeSlider::OnRelease);
    // The first step carries the saved 0.6 to both the slider and the listener.
    t.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    LogCapture capture;
    // SetValue stands for a move of the finger: it changes the option and the listener at once but
    // writes nothing to the store.
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PS::optionData.volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    slider->SetValue(0.3f);
    EXPECT_EQ(Saves(capture), 0) << "not a save per step of the finger";
    // Letting go is what saves, once for the whole movement. The reload then finds 0.3, the last
    // value, and not the 0.25 passed on the way.
    slider->OnPointerUp(PointerEvent{});
    EXPECT_EQ(Saves(capture), 1);
    LoadAsTheNextSceneDoes();
    EXPECT_FLOAT_EQ(PS::optionData.volume, 0.3f);
}

TEST_F(OptionScreen, TheHomePageOpensInTheBrowser) {
    std::vector<std::string> opened;
    bool canOpen = true;
    // Takes the browser's place and reports through canOpen whether the page opened. Both clicks
    // reach it, but only the refused one leaves a line in the log.
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return canOpen;
    });
    auto* home = AddButton<HomepageButton>("home");
    home->homePageUrl = "https://grue.example/";
    LogCapture capture;
    Click(home);
    canOpen = false;
    Click(home);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://grue.example/", "https://grue.example/"}));
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"Cannot open https://grue.example/ in the browser"});
}

}  // namespace
}  // namespace grue
