#pragma once

#include <glm/glm.hpp>

namespace grue {

// The look of a pill button: its face, the darker lip under it that makes it look pressable, and
// the colour of the words on it. The name tells the generated pictures apart.
struct ButtonLook {
    const char* name;
    glm::vec4 face;
    glm::vec4 lip;
    glm::vec4 text;
};

}  // namespace grue

// The interface's colours: soft night purples around the Grue, with warm accents for what the
// player is invited to press.
namespace grue::UIPalette {

inline const glm::vec4 kInk{0.18f, 0.13f, 0.25f, 1.0f};
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kCream{1.0f, 0.97f, 0.93f, 1.0f};
inline const glm::vec4 kNight{0.16f, 0.11f, 0.26f, 1.0f};
// Laid over the game behind a panel: the game stays visible but out of the way.
inline const glm::vec4 kDim{0.12f, 0.08f, 0.2f, 0.6f};
inline const glm::vec4 kLilac{0.9f, 0.87f, 0.96f, 1.0f};
inline const glm::vec4 kLilacDeep{0.74f, 0.69f, 0.85f, 1.0f};
inline const glm::vec4 kGrape{0.48f, 0.31f, 0.84f, 1.0f};
inline const glm::vec4 kMint{0.25f, 0.77f, 0.54f, 1.0f};
inline const glm::vec4 kSun{1.0f, 0.79f, 0.24f, 1.0f};
inline const glm::vec4 kSunLip{0.88f, 0.6f, 0.1f, 1.0f};
inline const glm::vec4 kOff{0.79f, 0.76f, 0.84f, 1.0f};

inline const ButtonLook kGrapeButton{"grape", kGrape, {0.35f, 0.21f, 0.66f, 1.0f}, kWhite};
inline const ButtonLook kSkyButton{"sky", {0.31f, 0.7f, 1.0f, 1.0f}, {0.18f, 0.55f, 0.85f, 1.0f}, kWhite};
inline const ButtonLook kMintButton{"mint", kMint, {0.16f, 0.58f, 0.4f, 1.0f}, kWhite};
inline const ButtonLook kSunButton{"sun", kSun, kSunLip, kInk};
inline const ButtonLook kCoralButton{
    "coral", {1.0f, 0.44f, 0.38f, 1.0f}, {0.85f, 0.28f, 0.23f, 1.0f}, kWhite};
// The choices of a row (languages, qualities): quiet when not chosen, warm when chosen, both
// with dark words so the row reads the same either way.
inline const ButtonLook kChoiceButton{"choice", kLilac, kLilacDeep, kInk};
inline const ButtonLook kChosenButton = kSunButton;

}  // namespace grue::UIPalette
