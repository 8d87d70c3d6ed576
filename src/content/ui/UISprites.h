#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "content/ui/UIPalette.h"
#include "content/ui/WordPainter.h"
#include "platform/render/Image.h"
#include "platform/ui/Sprite.h"

namespace grue {

// The interface's pictures, painted in code. Each is made on first use and kept in the sprite
// library under a name that says what it shows, so a reloaded scene finds it made. Sizes are in
// canvas units; the pictures are painted at the size they are shown, so corners stay round.
namespace UISprites {

// Of a button picture's height, the lip that shows below its face.
inline constexpr float kButtonLipFraction = 0.1f;

// A rounded button face over its darker lip; the pressed picture sinks the face onto the lip.
Sprite ButtonSprite(const ButtonLook& look, glm::vec2 size, bool pressed = false);
// A card or bubble in one colour, resting on a slightly darker edge.
Sprite PanelSprite(const glm::vec4& colour, glm::vec2 size, float radius);
// An on/off toggle: a knob at the right of a green track, or at the left of a grey one.
Sprite SwitchSprite(bool on, glm::vec2 size);
// A round knob (the volume slider's handle).
Sprite KnobSprite(float diameter);
// An Idea Ridadazuv coin: a gold disc with a lamp on its face.
Sprite CoinSprite(float diameter);
// An unlocked achievement's mark: a white tick on a green disc.
Sprite TickSprite(float diameter);
// The studio's emblem: a round Grue face.
Sprite EmblemSprite(float diameter);

// A button picture with words on it, painted at a finer scale so that the words stay sharp.
Image PaintWordButton(const WordPainter& painter, const ButtonLook& look, glm::vec2 size, bool pressed,
                      std::string_view text, std::string_view languageCode);
// The game's name in big outlined letters.
Image PaintTitleLogo(const WordPainter& painter, glm::vec2 size);
// A sprite showing the picture, under the name.
Sprite MakeSprite(std::string name, Image image);

}  // namespace UISprites

}  // namespace grue
