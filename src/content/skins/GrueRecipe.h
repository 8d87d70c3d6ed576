#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace grue {

// Everything that makes one skin's Grue look like itself: a body, a face and a few parts, drawn
// by one builder (GrueFigure). Cells are voxels of a 12 x 16 x 12 block, 1/16 unit each, so the
// whole figure stays inside the hop capsule (0.8 wide, 1 tall).

// The body: a rounded blob (a superellipsoid) in cells, its centre x and z on the block's axis.
struct BodyShape {
    float centreY;
    glm::vec3 radius;
    float roundness;  // 2 is an ellipsoid; higher is squarer
    bool feet;        // two feet under the body; without them the bottom edge is scalloped (ghosts)
};

namespace BodyShapes {
inline constexpr BodyShape kRound{5.5f, {5.0f, 4.5f, 4.5f}, 2.6f, true};
inline constexpr BodyShape kLow{4.5f, {5.4f, 3.5f, 4.8f}, 2.6f, true};
inline constexpr BodyShape kBig{6.5f, {5.6f, 5.5f, 5.2f}, 2.7f, true};
inline constexpr BodyShape kGhost{7.5f, {5.2f, 6.5f, 5.0f}, 2.4f, false};
// Low and broad, for the special Grues that crouch.
inline constexpr BodyShape kWide{5.0f, {5.8f, 4.2f, 5.3f}, 2.8f, true};
// Round, leaving room for a ring around it.
inline constexpr BodyShape kOrb{6.0f, {4.8f, 5.0f, 4.8f}, 2.5f, true};
}  // namespace BodyShapes

enum class EyeStyle {
    Round,   // white eyes with dark pupils turned inwards
    Dot,     // small dark dots, for the food Grues
    Happy,   // closed, smiling arcs
    Shades,  // sunglasses
    Glow,    // solid glowing eyes in the pupil colour
    Visor,   // a dark glass band with glowing eyes
    Patch,   // one round eye, one eye patch on a strap
    Frog,    // round eyes sitting on top of the head
    Slit,    // a light strip across a dark hood, eyes inside it
    Jack,    // glowing triangles, carved into a pumpkin
};

// A colouring over the whole body, in the pattern's own colours (a, and b where it has two).
enum class PatternKind {
    None,
    Stripes,   // broken stripes over back and sides (tiger)
    Bands,     // full-height bands round the body (pumpkin ribs)
    Speckles,  // scattered single voxels (stars, seeds, snow, petals)
    Scales,    // rows of scales
    Cap,       // the top of the body in another colour, dripping at its edge, b sprinkled on it
};

// Small pictures of a few voxels, standing upright or painted on the body.
enum class EmblemShape {
    None,
    Heart,
    Star,
    Flower,
    Maple,
    Crescent,
    Sun,
    Cloud,
    Sprout,
    Bow,
    Plum,
    Tuft,
    Dango
};

// clang-format off
enum class PartKind {
    // ears and horns
    Horns, RoundEars, PointyEars, LongEars, FloppyEars,
    // on the face
    Beak, Snout, Nose, Whiskers, Moustache,
    // round the body
    Scarf, Headband, Belt, Wrap, Rind, Spikes, PigTails, HeadMirror,
    // hats
    ChefHat, WizardHat, PartyHat, SantaHat, CowboyHat, StrawHat, RainHat, PeakedCap, FireHelmet,
    Deerstalker, Kabuto, KnightHelmet, Tricorn, Mortarboard, Crown, KagamiMochi, Antenna,
    // food toppings
    Topping, Pleats, DonutHole,
    // creatures and the special Grues
    Fins, Wings, SpineSpikes, Cape, Ring, Halo, Aura, Crystals, Wisps,
    // sprites: standing on the head, clipped to its side, floating above it, or on the chest
    TopEmblem, SideEmblem, FloatEmblem, ChestEmblem,
};
// clang-format on

struct GruePart {
    PartKind kind;
    glm::vec4 a;        // main colour
    glm::vec4 b{0.0f};  // second colour (trim, inner ear, stripes); transparent for none
    EmblemShape sprite = EmblemShape::None;
    bool glow = false;  // drawn glowing (special Grues, stars, gems)
};

struct GrueRecipe {
    BodyShape shape = BodyShapes::kRound;
    glm::vec4 body{1.0f};
    glm::vec4 belly{0.0f};  // transparent for none
    EyeStyle eyes = EyeStyle::Round;
    glm::vec4 pupil{0.0f};  // transparent: the usual dark pupils
    PatternKind pattern = PatternKind::None;
    glm::vec4 patternA{0.0f};
    glm::vec4 patternB{0.0f};
    glm::vec4 cheeks{0.0f};  // blush under the eyes; transparent for none
    glm::vec4 feet{0.0f};    // transparent: the body colour, a shade darker
    std::vector<GruePart> parts{};
};

}  // namespace grue
