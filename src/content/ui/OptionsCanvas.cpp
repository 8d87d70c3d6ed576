/*
 * Builds the option screen as one tree of widgets: a backdrop, a card of rows and two text panels
 * that start hidden. BuildOptionsCanvas sets the height of each row on the card and calls the
 * helpers from top to bottom. A helper makes the object, gives it its picture and ties its button
 * or slider to the component that acts on it. Buttons that lead to another screen or panel are
 * bound to a play status instead. The manager receives the pieces it needs at the end.
 */
#include "content/ui/OptionsCanvas.h"

#include <string>

#include "content/Settings.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "options/EffectsButton.h"
#include "options/HomepageButton.h"
#include "options/LanguageButton.h"
#include "options/PushNotificationButton.h"
#include "options/QualityButton.h"
#include "options/ScreenshotButton.h"
#include "options/VolumeSlider.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIRect.h"
#include "player/PlaySceneUIManager.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Above the home screen, below the title.
constexpr int kSortOrder = 10;
// The rows are laid out by hand against this height: the last button, centred at 1650 and 130
// high, ends at 1715 and leaves 85 below it.
constexpr glm::vec2 kCardSize{960.0f, 1800.0f};
constexpr float kCardRadius = 70.0f;
constexpr float kInset = 70.0f;  // rows from the card's sides
constexpr float kTitleSize = 84.0f;
constexpr float kLabelSize = 54.0f;
constexpr float kButtonTextSize = 50.0f;
constexpr glm::vec2 kSwitchSize{180.0f, 96.0f};
constexpr glm::vec2 kSliderSize{480.0f, 90.0f};
constexpr float kTrackHeight = 28.0f;
constexpr glm::vec2 kLanguageSize{196.0f, 110.0f};
constexpr glm::vec2 kQualitySize{270.0f, 110.0f};
constexpr glm::vec2 kPanelCardSize{900.0f, 1150.0f};
constexpr float kPanelTextSize = 54.0f;

// Rows are placed by their centre's distance below the card's top.
SceneObject* AddCentred(SceneObject& card, std::string name, float x, float y, glm::vec2 size) {
    // Offsets count upwards from the anchor at the card's top middle, so a distance downwards is
    // negated. The centre pivot makes x and y the widget's own centre.
    return AddWidget(card, std::move(name), {0.5f, 1.0f}, {x, -y}, size, {0.5f, 0.5f});
}

// Hangs a control by its right edge, so the 480 wide slider and the 180 wide switches all end 70
// in from the card's right side.
SceneObject* AddControl(SceneObject& card, std::string name, float y, glm::vec2 size) {
    return AddWidget(card, std::move(name), {1.0f, 1.0f}, {-kInset, -y}, size, {1.0f, 0.5f});
}

// The code is both the object's name and the key of its words. The label is centred on y, so
// giving AddControl the same y puts the two on one line.
void AddRowLabel(SceneObject& card, const char* code, float y) {
    SceneObject* label = AddWidget(card, code, {0.0f, 1.0f}, {kInset, -y}, {420.0f, 100.0f}, {0.0f, 0.5f});
    AddLocalizedText(*label, code, kLabelSize, UIPalette::kInk, TextAnchor::MiddleLeft);
}

void AddVolumeSlider(SceneObject& card, float y) {
    SceneObject* object = AddControl(card, "VolumeSlider", y, kSliderSize);
    auto* slider = object->AddComponent<Slider>();
    auto* volume = object->AddComponent<VolumeSlider>();
    slider->onValueChanged.AddListener(volume, &VolumeSlider::OnValueChanged);
    slider->onRelease.AddListener(volume, &VolumeSlider::OnRelease);
    // Track and handle keep half a knob from the ends, so the knob never leaves the slider.
    float knob = kSliderSize.y;
    // With a knob of 90 the track is 480 - 90 = 390 wide and runs from 45 to 435 within the
    // slider. A knob centred at 45 covers 0 to 90, and one at 435 covers 390 to 480.
    glm::vec2 trackSize{kSliderSize.x - knob, kTrackHeight};
    SceneObject* track = AddWidget(*object, "Track", {0.5f, 0.5f}, {0.0f, 0.0f}, trackSize);
    AddPicture(*track, UISprites::PanelSprite(UIPalette::kLilacDeep, trackSize, kTrackHeight * 0.5f));
    SceneObject* fill = AddFill(*track, "Fill");
    AddPicture(*fill, UISprites::PanelSprite(UIPalette::kGrape, trackSize, kTrackHeight * 0.5f));
    // The area is as wide as the track, so the same fraction of either width falls at the same x
    // for fill and handle. The handle's centre pivot puts the knob's middle on that point, not its
    // edge.
    SceneObject* area = AddWidget(*object, "HandleArea", {0.5f, 0.5f}, {0.0f, 0.0f}, {trackSize.x, knob});
    SceneObject* handle = AddWidget(*area, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {knob, knob}, {0.5f, 0.5f});
    AddPicture(*handle, UISprites::KnobSprite(knob));
    slider->fillRect = fill->GetComponent<UIRect>();
    slider->handleRect = handle->GetComponent<UIRect>();
}

// Adds a T but returns it as its base SwitchButton, which gives the adders one signature to share
// in the table of rows.
template <class T>
SwitchButton* AddSwitchAs(SceneObject& object) {
    return object.AddComponent<T>();
}

void AddSwitches(SceneObject& card, float firstY, float step) {
    struct Row {
        const char* name;
        const char* labelCode;
        SwitchButton* (*add)(SceneObject&);
    };
    const Row rows[] = {
        {"EffectsButton", "option_effects", &AddSwitchAs<EffectsButton>},
        {"PushNotificationButton", "option_notification", &AddSwitchAs<PushNotificationButton>},
        {"ScreenshotButton", "option_screenshot", &AddSwitchAs<ScreenshotButton>},
    };
    float y = firstY;
    for (const Row& row : rows) {
        AddRowLabel(card, row.labelCode, y);
        SceneObject* object = AddControl(card, row.name, y, kSwitchSize);
        AddPicture(*object, UISprites::SwitchSprite(false, kSwitchSize));
        auto* button = object->AddComponent<Button>();
        // The row picks the concrete component; looks and click handler are set through the base.
        // The rows lie at 400, 525 and 650, so a fourth would fall at 775, on top of the language
        // label at 780.
        SwitchButton* widget = row.add(*object);
        widget->onImage = UISprites::SwitchSprite(true, kSwitchSize);
        widget->offImage = UISprites::SwitchSprite(false, kSwitchSize);
        button->onClick.AddListener(widget, &SwitchButton::OnClick);
        y += step;
    }
}

// One button of a row of choices, showing the chosen look while its choice is the saved one.
template <class T>
T* AddChoice(SceneObject& card, std::string name, float x, float y, glm::vec2 size,
             const std::string& textCode) {
    SceneObject* object = AddCentred(card, std::move(name), x, y, size);
    AddPicture(*object, UISprites::ButtonSprite(UIPalette::kChoiceButton, size));
    auto* button = object->AddComponent<Button>();
    button->pressedSprite = UISprites::ButtonSprite(UIPalette::kChosenButton, size, true);
    // T must offer normalImage, selectedImage and OnClick. The value the button stands for is not
    // set here: the caller has to fill it in on the returned component.
    auto* choice = object->AddComponent<T>();
    choice->normalImage = UISprites::ButtonSprite(UIPalette::kChoiceButton, size);
    choice->selectedImage = UISprites::ButtonSprite(UIPalette::kChosenButton, size);
    button->onClick.AddListener(choice, &T::OnClick);
    AddButtonLabel(*object, size, textCode, kButtonTextSize, UIPalette::kInk);
    return choice;
}

// Each language's button names it in its own words.
void AddLanguages(SceneObject& card, float y) {
    const Language languages[] = {Language::CHS, Language::CHT, Language::ENG, Language::JPN};
    float step = kLanguageSize.x + 16.0f;
    for (int i = 0; i < 4; ++i) {
        std::string code(ToString(languages[i]));
        // The step is 196 + 16 = 212, so the centres are -318, -106, 106 and 318. The loop's 4 and
        // the 1.5, half of 4 - 1, must change with the length of the list.
        auto* button = AddChoice<LanguageButton>(card, "Language" + code, (i - 1.5f) * step, y, kLanguageSize,
                                                 "language_" + code);
        button->language = languages[i];
    }
}

void AddQualities(SceneObject& card, float y) {
    struct Choice {
        Quality quality;
        const char* textCode;
    };
    const Choice choices[] = {
        {Quality::Low, "quality_low"}, {Quality::Medium, "quality_medium"}, {Quality::High, "quality_high"}};
    float step = kQualitySize.x + 25.0f;
    for (int i = 0; i < 3; ++i) {
        // Three buttons centre on the middle one: the step is 270 + 25 = 295, giving -295, 0 and
        // 295.
        auto* button = AddChoice<QualityButton>(card, "Quality" + std::string(ToString(choices[i].quality)),
                                                (i - 1.0f) * step, y, kQualitySize, choices[i].textCode);
        button->quality = choices[i].quality;
    }
}

// A button across the card, y its centre below the card's top.
Button* AddCardButton(SceneObject& card, std::string name, float x, float y, glm::vec2 size,
                      const ButtonLook& look, const char* textCode) {
    // The offset passed on is that of the top edge, half the height above the centre: y 1310 with
    // a height of 120 gives -1250.
    return AddLabelledButton(card, std::move(name), {0.5f, 1.0f}, {x, -y + size.y * 0.5f}, size, look,
                             textCode, kButtonTextSize);
}

// A card of words over the option screen (the credits, the licences), with a way back.
SceneObject* AddTextPanel(SceneObject& root, std::string name, const char* titleCode, const char* textCode,
                          TextAnchor alignment) {
    SceneObject* panel = AddFill(root, std::move(name));
    AddPicture(*panel, {}, UIPalette::kDim, true);
    SceneObject* card = AddWidget(*panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelCardSize);
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kCream, kPanelCardSize, kCardRadius));
    AddLocalizedText(*AddCentred(*card, "Title", 0.0f, 120.0f, {kPanelCardSize.x - 120.0f, 110.0f}),
                     titleCode, kTitleSize, UIPalette::kInk);
    // The text hangs from its top edge, 230 below the card's top, and is 1150 - 480 = 670 high, so
    // it ends at 900. The back button, centred at 1010 and 130 high, starts at 945, which leaves
    // 45 between them.
    SceneObject* body =
        AddWidget(*card, "Text", {0.5f, 1.0f}, {0.0f, -230.0f},
                  {kPanelCardSize.x - 2.0f * kInset, kPanelCardSize.y - 480.0f}, {0.5f, 1.0f});
    AddLocalizedText(*body, textCode, kPanelTextSize, UIPalette::kInk, alignment)->wrap = true;
    Button* back = AddCardButton(*card, "BackButton", 0.0f, kPanelCardSize.y - 140.0f, {440.0f, 130.0f},
                                 UIPalette::kGrapeButton, "btn_back");
    BindPlayStatus(*back, PlayStatus::Option);
    panel->SetActive(false);
    return panel;
}

}  // namespace

std::shared_ptr<SceneObject> BuildOptionsCanvas(PlaySceneUIManager& manager) {
    auto root = MakeCanvas("OptionCanvas", kSortOrder);
    auto* group = root->AddComponent<TransparencyGroup>();
    // The dim backdrop catches every touch, so the game behind the screen stays still.
    AddPicture(*AddFill(*root, "Backdrop"), {}, UIPalette::kDim, true);
    SceneObject* card = AddWidget(*root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kCream, kCardSize, kCardRadius));
    AddLocalizedText(*AddCentred(*card, "Title", 0.0f, 120.0f, {kCardSize.x - 120.0f, 120.0f}),
                     "option_title", kTitleSize, UIPalette::kInk);

    AddRowLabel(*card, "option_volume", 270.0f);
    AddVolumeSlider(*card, 270.0f);
    AddSwitches(*card, 400.0f, 125.0f);
    AddRowLabel(*card, "option_language", 780.0f);
    AddLanguages(*card, 890.0f);
    AddRowLabel(*card, "option_quality", 1030.0f);
    AddQualities(*card, 1140.0f);

    Button* homepage = AddCardButton(*card, "HomepageButton", 0.0f, 1310.0f, {820.0f, 120.0f},
                                     UIPalette::kSkyButton, "option_homepage");
    auto* page = homepage->gameObject()->AddComponent<HomepageButton>();
    page->homePageUrl = Settings().homePageUrl;
    homepage->onClick.AddListener(page, &HomepageButton::OnClick);
    // Two buttons 400 wide at -210 and 210 span -410 to -10 and 10 to 410, so their outer edges
    // line up with the 820 wide button above.
    Button* credits = AddCardButton(*card, "CreditsButton", -210.0f, 1460.0f, {400.0f, 120.0f},
                                    UIPalette::kGrapeButton, "option_credits");
    BindPlayStatus(*credits, PlayStatus::Credits);
    Button* licences = AddCardButton(*card, "LicenseButton", 210.0f, 1460.0f, {400.0f, 120.0f},
                                     UIPalette::kGrapeButton, "option_license");
    BindPlayStatus(*licences, PlayStatus::License);
    Button* close = AddCardButton(*card, "CloseButton", 0.0f, 1650.0f, {500.0f, 130.0f},
                                  UIPalette::kCoralButton, "btn_close");
    BindPlayStatus(*close, PlayStatus::Home);

    // The manager is given plain pointers into the tree that root owns, so root must stay alive
    // while they are used; AddPlaySceneCanvases hands it to the scene.
    manager.creditsPanel =
        AddTextPanel(*root, "CreditsPanel", "credits_title", "credits_text", TextAnchor::UpperCenter);
    manager.licensePanel =
        AddTextPanel(*root, "LicensePanel", "license_title", "license_text", TextAnchor::UpperLeft);
    manager.optionCanvas = group;
    return root;
}

}  // namespace grue
