/*
 * Paints the interface's flat pictures and wraps them as sprites. The sprite builders put their
 * inputs into a name and pass it, with a painting lambda, to FindOrPaint, which runs the lambda
 * only when the library has no sprite of that name. Painting starts from a transparent image made
 * by Blank and lays shapes from back to front, so the order of the fills decides what shows.
 * PaintWordButton and PaintTitleLogo bypass the library: they paint at a finer scale and return a
 * bare image that MakeSprite can wrap.
 */
#include "content/ui/UISprites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "content/ui/ShapePainting.h"
#include "content/visuals/Palette.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteLibrary.h"

namespace grue::UISprites {
namespace {

// Plain shapes stay smooth when stretched, so half the pixels of a full-size screen do.
constexpr float kShapePixelsPerUnit = 0.5f;
// Words need every pixel of a full-size screen to stay sharp.
constexpr float kWordPixelsPerUnit = 1.0f;
// Of a button's height: how round the corners are.
constexpr float kCornerFraction = 0.3f;
// How far the face sinks onto the lip while pressed, of the lip.
constexpr float kPressedSink = 0.8f;

// Turns canvas units into whole pixels, at least one each way, so a tiny size still gives an
// image: 420 units at 0.5 pixels per unit make 210 pixels.
Image Blank(glm::vec2 size, float pixelsPerUnit) {
    glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size * pixelsPerUnit)), glm::ivec2(1));
    return Image(pixels.x, pixels.y, {0, 0, 0, 0});
}

// Rounds to whole units, so sizes that differ by less can share a name and therefore a picture:
// 939.6 by 520.2 becomes "940x520".
std::string SizeKey(glm::vec2 size) {
    char key[32];
    std::snprintf(key, sizeof key, "%dx%d", static_cast<int>(std::lround(size.x)),
                  static_cast<int>(std::lround(size.y)));
    return key;
}

// Two hex digits per channel, alpha last; kSun gives "ffc93dff". The clamp comes first because a
// channel outside 0..1 would not fit in a byte.
std::string ColourKey(const glm::vec4& colour) {
    glm::u8vec4 c(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
    char key[16];
    std::snprintf(key, sizeof key, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return key;
}

// The name has to settle everything about the picture, since a later caller with the same name
// gets the first one's sprite unpainted. The paint function runs before this returns or not at
// all, which lets the builders' lambdas capture their arguments by reference.
Sprite FindOrPaint(const std::string& name, const std::function<Image()>& paint) {
    Sprite found = SpriteLibrary::Find(name);
    if (!found.empty()) return found;
    Sprite sprite = MakeSprite(name, paint());
    SpriteLibrary::Register(sprite);
    return sprite;
}

// Alpha is left as it was, so the edge of a translucent panel is as translucent as its face.
glm::vec4 Darker(const glm::vec4& colour, float factor) {
    return {glm::vec3(colour) * factor, colour.a};
}

// The face's top and bottom in pixels.
struct FaceSpan {
    // Rows count downwards, so top is the smaller number.
    float top;
    float bottom;
    float height() const { return bottom - top; }
};

// A face resting on a darker lip that shows lipHeight pixels below it; pressed, the face sinks
// onto the lip.
FaceSpan PaintRaised(Image& image, const glm::vec4& face, const glm::vec4& lip, float lipHeight, float radius,
                     bool pressed = false) {
    // With a picture 100 pixels high and a lip of 10, the resting face covers 0 to 90 and leaves
    // 10 rows of lip. Pressed, it sinks by 8 to cover 8 to 98, leaving 2. Its height is 90 either
    // way, so whatever is measured from the span keeps its size.
    glm::vec2 size(image.width(), image.height());
    float sink = pressed ? lipHeight * kPressedSink : 0.0f;
    FaceSpan span{sink, size.y - lipHeight + sink};
    // The lip goes down first and starts lipHeight below the top. Starting at the top, it would
    // show above a pressed face.
    FillRoundedRect(image, {0.0f, lipHeight}, size, radius, lip);
    FillRoundedRect(image, {0.0f, span.top}, {size.x, span.bottom}, radius, face);
    return span;
}

// Returns where the face ended up, so that words can be centred on the face and not on the whole
// picture.
FaceSpan PaintButtonShape(Image& image, const ButtonLook& look, bool pressed) {
    float height = static_cast<float>(image.height());
    float radius = height * kCornerFraction;
    FaceSpan span = PaintRaised(image, look.face, look.lip, height * kButtonLipFraction, radius, pressed);
    // A soft shine across the upper face.
    float inset = radius * 0.5f;
    // Measured from the span, so the shine sinks with a pressed face. It is 34% of the face high
    // with a radius of 17%, half of that, which makes its ends full half circles.
    FillRoundedRect(image, {inset, span.top + span.height() * 0.08f},
                    {image.width() - inset, span.top + span.height() * 0.42f}, span.height() * 0.17f,
                    {1.0f, 1.0f, 1.0f, 0.14f});
    return span;
}

bool IsLight(const glm::vec4& colour) {
    return glm::dot(glm::vec3(colour), glm::vec3(0.299f, 0.587f, 0.114f)) > 0.5f;
}

}  // namespace

// Does not register the sprite: each call makes a new texture, even for a name used before.
Sprite MakeSprite(std::string name, Image image) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.texture = std::make_shared<Texture>(std::make_shared<const Image>(std::move(image)));
    return sprite;
}

// The key holds the look's name, not its colours, so two looks with one name would share pictures.
// kChosenButton does so on purpose as a copy of kSunButton. A pressed sun button of 400 by 120 is
// "ui/button/sun/400x120/pressed".
Sprite ButtonSprite(const ButtonLook& look, glm::vec2 size, bool pressed) {
    std::string name =
        std::string("ui/button/") + look.name + "/" + SizeKey(size) + (pressed ? "/pressed" : "");
    return FindOrPaint(name, [&] {
        Image image = Blank(size, kShapePixelsPerUnit);
        PaintButtonShape(image, look, pressed);
        return image;
    });
}

Sprite PanelSprite(const glm::vec4& colour, glm::vec2 size, float radius) {
    std::string name =
        "ui/panel/" + ColourKey(colour) + "/" + SizeKey(size) + "/" + SizeKey({radius, radius});
    return FindOrPaint(name, [&] {
        Image image = Blank(size, kShapePixelsPerUnit);
        // The edge is 3% of the height, capped at 8 pixels so that tall panels don't get a thick
        // lip: 200 pixels give 6, 600 would give 18 and get 8.
        float edge = std::min(image.height() * 0.03f, 8.0f);
        // The radius arrives in canvas units and must be scaled to pixels like the size; 40 units
        // become 20 pixels.
        PaintRaised(image, colour, Darker(colour, 0.82f), edge, radius * kShapePixelsPerUnit);
        return image;
    });
}

Sprite SwitchSprite(bool on, glm::vec2 size) {
    std::string name = std::string("ui/switch/") + (on ? "on/" : "off/") + SizeKey(size);
    return FindOrPaint(name, [&] {
        Image image = Blank(size, kShapePixelsPerUnit);
        const glm::vec4 face = on ? UIPalette::kMint : UIPalette::kOff;
        float lipHeight = image.height() * kButtonLipFraction;
        float faceHeight =
            PaintRaised(image, face, Darker(face, 0.8f), lipHeight, image.height() * 0.5f).height();
        // The knob's centre lies half a face height from its end of the track and from the top. At
        // 80 by 50 pixels the lip is 5 and the face 45, so the knob sits at x 22.5 when off and
        // 57.5 when on, with a radius of 17.1.
        glm::vec2 knob(on ? image.width() - faceHeight * 0.5f : faceHeight * 0.5f, faceHeight * 0.5f);
        float knobRadius = faceHeight * 0.38f;
        // The shadow is painted before the knob and half a lip lower, so only a crescent of it
        // shows underneath.
        FillCircle(image, knob + glm::vec2(0.0f, lipHeight * 0.5f), knobRadius, {0.0f, 0.0f, 0.0f, 0.18f});
        FillCircle(image, knob, knobRadius, UIPalette::kWhite);
        return image;
    });
}

Sprite KnobSprite(float diameter) {
    return FindOrPaint("ui/knob/" + SizeKey({diameter, diameter}), [&] {
        Image image = Blank({diameter, diameter}, kShapePixelsPerUnit);
        glm::vec2 centre = glm::vec2(image.width(), image.height()) * 0.5f;
        float radius = centre.x;
        FillCircle(image, centre, radius, UIPalette::kGrape);
        // The white disc leaves the outer 30% of the radius as a grape ring.
        FillCircle(image, centre, radius * 0.7f, UIPalette::kWhite);
        return image;
    });
}

Sprite CoinSprite(float diameter) {
    return FindOrPaint("ui/coin/" + SizeKey({diameter, diameter}), [&] {
        Image image = Blank({diameter, diameter}, kShapePixelsPerUnit);
        glm::vec2 centre = glm::vec2(image.width(), image.height()) * 0.5f;
        float radius = centre.x;
        FillCircle(image, centre, radius, UIPalette::kSunLip);
        FillCircle(image, centre, radius * 0.8f, UIPalette::kSun);
        // A bright idea: the little lamp shape of the coin's face.
        FillCircle(image, centre - glm::vec2(0.0f, radius * 0.12f), radius * 0.34f, UIPalette::kCream);
        // The lamp's base starts 0.22 of the radius below the centre, just where the bulb ends:
        // the bulb is centred 0.12 above and reaches 0.34 down. Moving one means moving the other.
        FillRoundedRect(image, centre + glm::vec2(-0.14f, 0.22f) * radius,
                        centre + glm::vec2(0.14f, 0.42f) * radius, 0.05f * radius, UIPalette::kCream);
        return image;
    });
}

Sprite TickSprite(float diameter) {
    return FindOrPaint("ui/tick/" + SizeKey({diameter, diameter}), [&] {
        Image image = Blank({diameter, diameter}, kShapePixelsPerUnit);
        glm::vec2 c = glm::vec2(image.width(), image.height()) * 0.5f;
        float r = c.x;
        FillCircle(image, c, r, UIPalette::kMintButton.lip);
        FillCircle(image, c, r * 0.86f, UIPalette::kMint);
        // Two strokes, stamped as round dots along each.
        const glm::vec2 corner = c + glm::vec2(-0.12f, 0.32f) * r;
        // Both strokes use the same corner point, so they join without a gap.
        const glm::vec2 strokes[2][2] = {{c + glm::vec2(-0.45f, 0.0f) * r, corner},
                                         {corner, c + glm::vec2(0.48f, -0.38f) * r}};
        for (const auto& stroke : strokes) {
            // The longer stroke is about 0.92 r, so dots of radius 0.12 r land some 0.018 r apart
            // and merge into a solid line with round ends.
            for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
                FillCircle(image, stroke[0] + (stroke[1] - stroke[0]) * t, 0.12f * r, UIPalette::kCream);
            }
        }
        return image;
    });
}

Sprite EmblemSprite(float diameter) {
    return FindOrPaint("ui/emblem/" + SizeKey({diameter, diameter}), [&] {
        Image image = Blank({diameter, diameter}, kShapePixelsPerUnit);
        glm::vec2 c = glm::vec2(image.width(), image.height()) * 0.5f;
        float r = c.x;
        // The horns come before the body, which then covers their lower ends.
        for (float side : {-1.0f, 1.0f}) {
            glm::vec2 horn(c.x + side * 0.42f * r, c.y - 0.78f * r);
            FillRoundedRect(image, horn - glm::vec2(0.1f, 0.2f) * r, horn + glm::vec2(0.1f, 0.2f) * r,
                            0.1f * r, Palette::kGrueHorn);
        }
        glm::vec2 body(c.x, c.y + 0.1f * r);
        FillCircle(image, body, 0.88f * r, Palette::kGrueBody);
        FillCircle(image, body + glm::vec2(0.0f, 0.42f * r), 0.42f * r, Palette::kGrueBelly);
        for (float side : {-1.0f, 1.0f}) {
            glm::vec2 eye(c.x + side * 0.32f * r, c.y - 0.08f * r);
            FillCircle(image, eye, 0.24f * r, Palette::kGrueEye);
            // The pupil's offset is not mirrored by side, so both eyes look the same way, right
            // and down.
            FillCircle(image, eye + glm::vec2(0.05f, 0.05f) * r, 0.12f * r, Palette::kGruePupil);
        }
        glm::vec2 mouth(c.x, c.y + 0.3f * r);
        FillRoundedRect(image, mouth - glm::vec2(0.14f, 0.05f) * r, mouth + glm::vec2(0.14f, 0.05f) * r,
                        0.05f * r, Palette::kGrueMouth);
        return image;
    });
}

Image PaintWordButton(const WordPainter& painter, const ButtonLook& look, glm::vec2 size, bool pressed,
                      std::string_view text, std::string_view languageCode) {
    Image image = Blank(size, kWordPixelsPerUnit);
    FaceSpan face = PaintButtonShape(image, look, pressed);
    WordPainter::Style style;
    style.colour = look.text;
    // Light words get a drop shadow in a darker shade of the lip to stand out from the face; dark
    // words are left plain.
    if (IsLight(look.text)) {
        style.shadowColour = Darker(look.lip, 0.85f);
        style.shadowDrop = face.height() * 0.05f;
    }
    float width = static_cast<float>(image.width());
    // Centred on the face, the words sink with it when pressed. On a picture of 400 by 100 pixels
    // the face is 90 high: the words are 45 high, centred at row 45, or 53 when pressed, and at
    // most 346 wide.
    painter.Paint(image, {width * 0.5f, face.top + face.height() * 0.5f}, width - face.height() * 0.6f, text,
                  languageCode, face.height() * 0.5f, style);
    return image;
}

Image PaintTitleLogo(const WordPainter& painter, glm::vec2 size) {
    Image image = Blank(size, kWordPixelsPerUnit);
    glm::vec2 pixels(image.width(), image.height());
    WordPainter::Style style;
    style.outlineColour = UIPalette::kGrape;
    style.outlineWidth = pixels.y * 0.035f;
    style.shadowColour = UIPalette::kInk;
    style.shadowDrop = pixels.y * 0.035f;
    // The name is the same in every language; the Japanese forms draw its Latin letters.
    style.colour = UIPalette::kWhite;
    // Sizes are fractions of the picture, and the painter shrinks a line that would pass its
    // maximum width. At 940 by 520 this line is centred at row 187 and the next at 406.
    painter.Paint(image, {pixels.x * 0.5f, pixels.y * 0.36f}, pixels.x * 0.92f, "Grue", "JPN",
                  pixels.y * 0.56f, style);
    // Only the fill changes between the lines; the outline and shadow set above serve both.
    style.colour = UIPalette::kSun;
    painter.Paint(image, {pixels.x * 0.5f, pixels.y * 0.78f}, pixels.x * 0.8f, "hopper", "JPN",
                  pixels.y * 0.3f, style);
    return image;
}

}  // namespace grue::UISprites
