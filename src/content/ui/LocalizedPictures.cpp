#include "content/ui/LocalizedPictures.h"

#include <memory>
#include <optional>
#include <string>

#include "content/ui/UISprites.h"
#include "platform/locale/Localization.h"
#include "platform/ui/SpriteLibrary.h"

namespace grue {
namespace {

// A button whose picture carries the words of a text code, normal and pressed; sizes in canvas
// units, as the screens show them.
struct WordButton {
    const char* normalCode;
    const char* pressedCode;
    const char* textCode;
    ButtonLook look;
    glm::vec2 size;
};

const WordButton kWordButtons[] = {
    {"btn_start_normal",
     "btn_start_pressed",
     "title_tap_to_start",
     UIPalette::kGrapeButton,
     {640.0f, 150.0f}},
    {"btn_gacha_normal", "btn_gacha_pressed", "btn_gacha", UIPalette::kSunButton, {400.0f, 150.0f}},
};
constexpr const char* kTitleLogoCode = "img_title_logo";
constexpr glm::vec2 kTitleLogoSize{940.0f, 520.0f};

// The picture's name for the code in the locale, as the asset table gives it.
std::string ResourceName(const std::string& locale, const char* code) {
    const std::string* name = Localization::Table(Localization::kAssetTableName)->Find(locale, code);
    return name ? *name : std::string();
}

// The words of the code in the locale, else in English, else the code.
std::string TextIn(const std::string& locale, const char* code) {
    const LocalizedTable* strings = Localization::Table(Localization::kStringTableName);
    for (const std::string& from : {locale, std::string(Localization::kFallbackLocale)}) {
        if (const std::string* text = strings->Find(from, code)) return *text;
    }
    return code;
}

// Reads the font only when a picture is missing.
class LazyPainter {
public:
    const WordPainter& get() {
        if (!painter_) painter_.emplace();
        return *painter_;
    }

private:
    std::optional<WordPainter> painter_;
};

bool Missing(const std::string& name) {
    return !name.empty() && SpriteLibrary::Find(name).empty();
}

}  // namespace

void RegisterLocalizedPictures() {
    LazyPainter painter;
    std::shared_ptr<Texture> logo;  // the name reads the same in every language: painted once
    for (const std::string& locale : Localization::AvailableLocales()) {
        for (const WordButton& button : kWordButtons) {
            for (bool pressed : {false, true}) {
                std::string name = ResourceName(locale, pressed ? button.pressedCode : button.normalCode);
                if (!Missing(name)) continue;
                SpriteLibrary::Register(UISprites::MakeSprite(
                    name, UISprites::PaintWordButton(painter.get(), button.look, button.size, pressed,
                                                     TextIn(locale, button.textCode), locale)));
            }
        }
        std::string logoName = ResourceName(locale, kTitleLogoCode);
        if (!Missing(logoName)) continue;
        if (!logo)
            logo =
                UISprites::MakeSprite("", UISprites::PaintTitleLogo(painter.get(), kTitleLogoSize)).texture;
        SpriteLibrary::Register(Sprite{logoName, logo});
    }
}

}  // namespace grue
