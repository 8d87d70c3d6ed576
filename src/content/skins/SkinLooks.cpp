/*
 * Holds the look of each playable skin as data and turns a skin code into a model. Recipes owns
 * the one table, built on first use; SkinRecipe searches it and returns a reference to the entry,
 * and MakeSkinLook sends that entry through the figure builder and then the model maker. The skin
 * catalogue uses both ways in: it takes the finished look for the object it assembles, and reads
 * the recipe again to find out whether the figure wears an aura. Changing how a Grue looks
 * therefore means editing a row here, while new kinds of feature need drawing code elsewhere.
 */
#include "content/skins/SkinLooks.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/skins/GrueFigure.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// Turns a 0xRRGGBB number into a colour with channels from 0 to 1. The alpha is always 1, so a
// colour made here always counts as present: Hex(0) is solid black and not "none". Where a recipe
// wants no belly or no second colour it writes {} or leaves the field out, and code that draws the
// parts tests the alpha to tell the two apart.
glm::vec4 Hex(std::uint32_t rgb) {
    // Each channel is shifted down to the lowest eight bits, masked and divided by 255, so 0xff
    // becomes exactly 1. For 0x7845B8 that is 120, 69 and 184, or about 0.47, 0.27 and 0.72. The
    // mask on red also drops anything above 24 bits, so an alpha byte put in front of the number
    // would be ignored.
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

using enum PartKind;
using enum PlayerSkin;
using E = EyeStyle;
using P = PatternKind;
namespace S = BodyShapes;

// clang-format off
const std::vector<std::pair<PlayerSkin, GrueRecipe>>& Recipes() {
    // Designated initialisers must keep the order in which GrueRecipe declares its fields; a field
    // left out takes its default there. The parts are positional instead: kind, first colour,
    // second colour, sprite, glow. To set a later one the earlier ones must be written, hence the
    // {} and EmblemShape::None in some rows. DonutHole gets {} even as its first colour because it
    // only clears cells. Aura stands last in each list that has it, since it skips cells already
    // filled. A further special Grue also needs its own entry in the catalogue's kUnlockGrueCoins,
    // which is indexed by its place among them.
    static const std::vector<std::pair<PlayerSkin, GrueRecipe>> recipes = {
    // The normal Grues: animals, trades and food.
    {gu0001, {.shape = S::kRound, .body = Hex(0x7845B8), .belly = Hex(0xC8A8EE), .eyes = E::Round,
              .parts = {{Horns, Hex(0xFFD059)}}}},
    {gu002, {.shape = S::kRound, .body = Hex(0xF28DBA), .belly = Hex(0xFFD6E8), .eyes = E::Round,
             .cheeks = Hex(0xFF6F9A), .parts = {{SideEmblem, Hex(0xE8336E), Hex(0xFFB3CC), EmblemShape::Bow}}}},
    {gu003, {.shape = S::kRound, .body = Hex(0x7EC8F2), .belly = Hex(0xE8F7FF), .eyes = E::Round,
             .parts = {{FloatEmblem, Hex(0xFFFFFF), {}, EmblemShape::Cloud}}}},
    {gu004, {.shape = S::kRound, .body = Hex(0x79C254), .belly = Hex(0xD9F2B8), .eyes = E::Round,
             .parts = {{TopEmblem, Hex(0x3E9B3A), Hex(0x7A5230), EmblemShape::Sprout}}}},
    {gu005, {.shape = S::kRound, .body = Hex(0xFFC83D), .belly = Hex(0xFFF0B0), .eyes = E::Happy,
             .cheeks = Hex(0xFF9A5A), .parts = {{TopEmblem, Hex(0xFF8A1E), Hex(0xFFE066), EmblemShape::Sun}}}},
    {gu006, {.shape = S::kRound, .body = Hex(0x2B2F66), .belly = Hex(0x4B4F95), .eyes = E::Glow,
             .pupil = Hex(0xFFE66B), .pattern = P::Speckles, .patternA = Hex(0xD8DCFF),
             .parts = {{FloatEmblem, Hex(0xFFE66B), {}, EmblemShape::Crescent, true}}}},
    {gu007, {.shape = S::kRound, .body = Hex(0xF4F8FF), .belly = Hex(0xD5E6F5), .eyes = E::Round,
             .pupil = Hex(0x23335A), .cheeks = Hex(0x9EC9F0),
             .parts = {{Scarf, Hex(0x3D7FD9), Hex(0xFFFFFF)}}}},
    {gu008, {.shape = S::kRound, .body = Hex(0xF29A2E), .belly = Hex(0xFFF2DC), .eyes = E::Round,
             .pattern = P::Stripes, .patternA = Hex(0x2B2118),
             .parts = {{RoundEars, Hex(0xF29A2E), Hex(0x2B2118)}}}},
    {gu009, {.shape = S::kRound, .body = Hex(0xF5F5F0), .belly = Hex(0xFFFFFF), .eyes = E::Round,
             .pupil = Hex(0x222222), .pattern = P::None, .feet = Hex(0x222222),
             .parts = {{RoundEars, Hex(0x222222)}, {Nose, Hex(0x222222)}}}},
    {gu010, {.shape = S::kRound, .body = Hex(0x6CC04A), .belly = Hex(0xE6F2A0), .eyes = E::Frog,
             .cheeks = Hex(0xFF8FA0)}},
    {gu011, {.shape = S::kRound, .body = Hex(0xFFE04A), .belly = Hex(0xFFF3A8), .eyes = E::Dot,
             .feet = Hex(0xFF9A1E), .parts = {{Beak, Hex(0xFF9A1E)}, {TopEmblem, Hex(0xFFD21E), {}, EmblemShape::Tuft}}}},
    {gu012, {.shape = S::kRound, .body = Hex(0xFBF6F6), .belly = Hex(0xFFE0EA), .eyes = E::Round,
             .pupil = Hex(0xB03A5A), .cheeks = Hex(0xFFB0C8), .parts = {{LongEars, Hex(0xFBF6F6), Hex(0xFFB0C8)}}}},
    {gu013, {.shape = S::kRound, .body = Hex(0xA8A8B8), .belly = Hex(0xF0F0F5), .eyes = E::Round,
             .pupil = Hex(0x3A8A3A), .pattern = P::Stripes, .patternA = Hex(0x8A8A9A),
             .parts = {{PointyEars, Hex(0xA8A8B8), Hex(0xFFB0C8)}, {Whiskers, Hex(0x3A3A44)},
                       {Nose, Hex(0xFF8FAE)}}}},
    {gu014, {.shape = S::kRound, .body = Hex(0xC68A52), .belly = Hex(0xF5E3CC), .eyes = E::Round,
             .parts = {{FloppyEars, Hex(0x7A4E2A)}, {Nose, Hex(0x2A1E18)}}}},
    {gu015, {.shape = S::kRound, .body = Hex(0x2B3340), .belly = Hex(0xFFFFFF), .eyes = E::Round,
             .feet = Hex(0xFFA41E), .parts = {{Beak, Hex(0xFFA41E)}}}},
    {gu016, {.shape = S::kRound, .body = Hex(0xFFB3C6), .belly = Hex(0xFFD9E3), .eyes = E::Dot,
             .parts = {{Snout, Hex(0xFF8FAE), Hex(0xC2567A)}, {PointyEars, Hex(0xFF8FAE), Hex(0xFFD9E3)}}}},
    {gu020, {.shape = S::kLow, .body = Hex(0xE8A87C), .belly = Hex(0xFFFFFF), .eyes = E::Happy,
             .cheeks = Hex(0xFF8A7A), .parts = {{ChefHat, Hex(0xFFFFFF)}, {Moustache, Hex(0x4A2E1E)}}}},
    {gu021, {.shape = S::kRound, .body = Hex(0x2A2A33), .belly = Hex(0xF2D2B0), .eyes = E::Slit,
             .parts = {{Headband, Hex(0xD93636), Hex(0xD93636)}}}},
    {gu022, {.shape = S::kRound, .body = Hex(0x5B7DD9), .belly = Hex(0xC8D6F5), .eyes = E::Round,
             .parts = {{KnightHelmet, Hex(0xC5CAD6), Hex(0xD93636)}}}},
    {gu023, {.shape = S::kRound, .body = Hex(0x3FA9A9), .belly = Hex(0xE8F7F0), .eyes = E::Patch,
             .parts = {{Tricorn, Hex(0x2A2A33), Hex(0xFFD059)}}}},
    {gu024, {.shape = S::kRound, .body = Hex(0xF5F5F5), .belly = Hex(0xD9DEE8), .eyes = E::Visor,
             .pupil = Hex(0x7AE8FF), .feet = Hex(0x8A93A3),
             .parts = {{Antenna, Hex(0xAAB2BF), Hex(0xFF5A5A), EmblemShape::None, true},
                       {ChestEmblem, Hex(0xE83A3A), Hex(0x3A5AD9), EmblemShape::Plum}}}},
    {gu025, {.shape = S::kRound, .body = Hex(0xB39A7A), .belly = Hex(0xE8DCC8), .eyes = E::Round,
             .parts = {{Deerstalker, Hex(0x8A6A3E), Hex(0x6B4E2A)}}}},
    {gu026, {.shape = S::kRound, .body = Hex(0x9A7AE0), .belly = Hex(0xD8CCF5), .eyes = E::Round,
             .parts = {{WizardHat, Hex(0x3A3FA8), Hex(0xFFE066)}}}},
    {gu027, {.shape = S::kRound, .body = Hex(0xD94C4C), .belly = Hex(0xF2D9B8), .eyes = E::Round,
             .parts = {{Kabuto, Hex(0x3A3A45), Hex(0xFFC83D)}}}},
    {gu028, {.shape = S::kRound, .body = Hex(0xE0B07A), .belly = Hex(0xF7E6CC), .eyes = E::Round,
             .parts = {{CowboyHat, Hex(0x8A5A2E), Hex(0x4A2E18)}, {Scarf, Hex(0xD93636)}}}},
    {gu029, {.shape = S::kRound, .body = Hex(0xFF9EC8), .belly = Hex(0xFFE0EF), .eyes = E::Round,
             .pupil = Hex(0x8A2A9A), .cheeks = Hex(0xFF6FA0),
             .parts = {{PigTails, Hex(0xB565E8), Hex(0xFFE066)}, {SideEmblem, Hex(0xFFE066), {}, EmblemShape::Flower, true}}}},
    {gu030, {.shape = S::kRound, .body = Hex(0x8FD0C8), .belly = Hex(0xFFFFFF), .eyes = E::Round,
             .parts = {{HeadMirror, Hex(0xEDEDED), Hex(0xC8D8E0)}}}},
    {gu031, {.shape = S::kRound, .body = Hex(0xF2B05A), .belly = Hex(0xFFE0B8), .eyes = E::Round,
             .parts = {{FireHelmet, Hex(0xD92E2E), Hex(0xFFD059)}}}},
    {gu032, {.shape = S::kRound, .body = Hex(0x6FA8E8), .belly = Hex(0xE8F2FF), .eyes = E::Round,
             .parts = {{PeakedCap, Hex(0x2E5FAF), Hex(0xFFD059)}, {Belt, Hex(0xD93636)}}}},
    {gu033, {.shape = S::kRound, .body = Hex(0xA8B4C4), .belly = Hex(0x6E7A8C), .eyes = E::Visor,
             .pupil = Hex(0x5AF2FF), .pattern = P::Scales, .patternA = Hex(0x96A2B2),
             .parts = {{Antenna, Hex(0x6E7A8C), Hex(0xFF5A5A), EmblemShape::None, true}, {RoundEars, Hex(0x6E7A8C)}}}},
    {gu034, {.shape = S::kRound, .body = Hex(0xF8F6EE), .belly = {}, .eyes = E::Dot, .pattern = P::Cap,
             .patternA = Hex(0xFF8A5A), .patternB = Hex(0xFFC2A0), .cheeks = Hex(0xFFB0A0),
             .parts = {{Belt, Hex(0x1E2A22)}}}},
    {gu035, {.shape = S::kRound, .body = Hex(0xFFD66B), .belly = {}, .eyes = E::Dot, .pattern = P::Cap,
             .patternA = Hex(0x8A4A1E), .cheeks = Hex(0xFF9A7A),
             .parts = {{Topping, Hex(0xFFFFFF), Hex(0xE8283C)}}}},
    {gu037, {.shape = S::kRound, .body = Hex(0xF8F8F2), .belly = {}, .eyes = E::Dot, .cheeks = Hex(0xFFB0B0),
             .parts = {{Wrap, Hex(0x1E2A22)}, {TopEmblem, Hex(0xD93050), {}, EmblemShape::Plum}}}},
    {gu052, {.shape = S::kRound, .body = Hex(0xF7EEDD), .belly = {}, .eyes = E::Happy, .cheeks = Hex(0xFFB8A0),
             .parts = {{Pleats, Hex(0xE0D2B4)}}}},
    {gu053, {.shape = S::kRound, .body = Hex(0xD9A05A), .belly = {}, .eyes = E::Dot, .pattern = P::Cap,
             .patternA = Hex(0xFF8FC0), .patternB = Hex(0x5AD0FF), .parts = {{DonutHole, {}}}}},
    {gu054, {.shape = S::kRound, .body = Hex(0xFF5A6A), .belly = {}, .eyes = E::Dot, .pattern = P::Speckles,
             .patternA = Hex(0x2A1A1A), .parts = {{Rind, Hex(0x3FA84A), Hex(0x1E6E2E)}}}},
    {gu055, {.shape = S::kRound, .body = Hex(0x5AA84A), .belly = Hex(0x8FD07A), .eyes = E::Dot,
             .parts = {{Spikes, Hex(0xF5F0D0)}, {TopEmblem, Hex(0xFF6FA8), Hex(0xFFE066), EmblemShape::Flower}}}},

    // The season Grues, January to December.
    {gu040, {.shape = S::kRound, .body = Hex(0xC8282E), .belly = Hex(0xFFE8C8), .eyes = E::Happy,
             .pattern = P::Speckles, .patternA = Hex(0xFFF6F0), .cheeks = Hex(0xFF8A8A),
             .parts = {{KagamiMochi, Hex(0xFFFFFF), Hex(0xFF9A1E)}}}},
    {gu041, {.shape = S::kRound, .body = Hex(0xFF6F91), .belly = Hex(0xFFE0E8), .eyes = E::Round,
             .cheeks = Hex(0xFF3D6E), .parts = {{TopEmblem, Hex(0xE8283C), {}, EmblemShape::Heart},
                                                {ChestEmblem, Hex(0x7A3E1E), {}, EmblemShape::Heart}}}},
    {gu042, {.shape = S::kRound, .body = Hex(0x6A8FE0), .belly = Hex(0xF0F0FF), .eyes = E::Round,
             .pattern = P::Speckles, .patternA = Hex(0xFFC0D8),
             .parts = {{Mortarboard, Hex(0x2A2A33), Hex(0xFFD059)}}}},
    {gu043, {.shape = S::kRound, .body = Hex(0xFFC2D8), .belly = Hex(0xFFF0F5), .eyes = E::Round,
             .pattern = P::Speckles, .patternA = Hex(0xFFFFFF), .cheeks = Hex(0xFF8FB0),
             .parts = {{SideEmblem, Hex(0xFF8FB0), Hex(0xFFE066), EmblemShape::Flower},
                       {TopEmblem, Hex(0xFF6F9A), Hex(0xFFE066), EmblemShape::Flower}}}},
    {gu044, {.shape = S::kRound, .body = Hex(0x3A6FD9), .belly = Hex(0xFFFFFF), .eyes = E::Round,
             .pattern = P::Scales, .patternA = Hex(0x2E58B8), .parts = {{Fins, Hex(0xE84A4A)}}}},
    {gu045, {.shape = S::kRound, .body = Hex(0x7FA8D9), .belly = Hex(0xE0EEFF), .eyes = E::Round,
             .pattern = P::Speckles, .patternA = Hex(0xB8D8FF), .parts = {{RainHat, Hex(0xFFD23D)}}}},
    {gu046, {.shape = S::kRound, .body = Hex(0x2E3A7A), .belly = Hex(0x5A6AB8), .eyes = E::Round,
             .pattern = P::Speckles, .patternA = Hex(0xFFF6B0),
             .parts = {{FloatEmblem, Hex(0xFFE066), {}, EmblemShape::Star, true}}}},
    {gu047, {.shape = S::kRound, .body = Hex(0xF2B27A), .belly = Hex(0xFFF0DC), .eyes = E::Shades,
             .pupil = Hex(0x1A1A22), .parts = {{StrawHat, Hex(0xF2D98A), Hex(0xE8443A)},
                                               {SideEmblem, Hex(0xFF4A6A), Hex(0xFFE066), EmblemShape::Flower}}}},
    {gu048, {.shape = S::kRound, .body = Hex(0x4A4A8A), .belly = Hex(0xF5E6C8), .eyes = E::Round,
             .pupil = Hex(0xD93050), .parts = {{LongEars, Hex(0x4A4A8A), Hex(0xF5E6C8)},
                                               {SideEmblem, Hex(0xFFFFFF), {}, EmblemShape::Dango}}}},
    {gu049, {.shape = S::kRound, .body = Hex(0xFF8A1E), .belly = {}, .eyes = E::Jack, .pupil = Hex(0xFFE066),
             .pattern = P::Bands, .patternA = Hex(0xE06A10),
             .parts = {{WizardHat, Hex(0x3A2A4A), Hex(0x8A3AE0)}}}},
    {gu050, {.shape = S::kRound, .body = Hex(0xE8642E), .belly = Hex(0xFFD9B0), .eyes = E::Round,
             .pattern = P::Speckles, .patternA = Hex(0xFFB03A), .cheeks = Hex(0xE83A3A),
             .parts = {{TopEmblem, Hex(0xC8281E), {}, EmblemShape::Maple}}}},
    {gu051, {.shape = S::kRound, .body = Hex(0xE83A3A), .belly = Hex(0xFFFFFF), .eyes = E::Happy,
             .cheeks = Hex(0xFF9A9A), .parts = {{SantaHat, Hex(0xD92E2E), Hex(0xFFFFFF)},
                                                {Moustache, Hex(0xFFFFFF)}}}},

    // The special Grues: bigger, shining, crowned or winged.
    {gu036, {.shape = S::kBig, .body = Hex(0xF2B820), .belly = Hex(0xFFE68A), .eyes = E::Round,
             .pupil = Hex(0x7A4A00), .pattern = P::Speckles, .patternA = Hex(0xFFF2A0),
             .parts = {{Horns, Hex(0xFFF6D0)}, {Halo, Hex(0xFFF2A0)}, {Aura, Hex(0xFFE066), Hex(0xFFFFFF)}}}},
    {gu017, {.shape = S::kBig, .body = Hex(0x8FE8F5), .belly = Hex(0xE0FFFF), .eyes = E::Round,
             .pupil = Hex(0x2A5A9A), .pattern = P::Scales, .patternA = Hex(0xB8F2FF),
             .parts = {{Crystals, Hex(0xA0F0FF), Hex(0xF0C8FF)}, {Aura, Hex(0xC8F8FF), Hex(0xF0C8FF)}}}},
    {gu018, {.shape = S::kBig, .body = Hex(0x1E1428), .belly = Hex(0x3A2A50), .eyes = E::Glow,
             .pupil = Hex(0xFF3A3A), .parts = {{Horns, Hex(0x3A2A50)}, {Wisps, Hex(0x8A3AE0), Hex(0xD08AFF)},
                                               {Aura, Hex(0x8A3AE0), Hex(0xFF3A3A)}}}},
    {gu019, {.shape = S::kGhost, .body = Hex(0xF0F5FF), .belly = {}, .eyes = E::Dot, .pupil = Hex(0x2A2A40),
             .cheeks = Hex(0xAFCBFF), .parts = {{Halo, Hex(0xBFE0FF)}, {Aura, Hex(0x8AC8FF), Hex(0xFFFFFF)}}}},
    {gu057, {.shape = S::kWide, .body = Hex(0x4AC06A), .belly = Hex(0xF5E08A), .eyes = E::Round,
             .pupil = Hex(0xC83A1E), .pattern = P::Scales, .patternA = Hex(0x3AA85A),
             .parts = {{Horns, Hex(0xFFF0C8)}, {Wings, Hex(0x2E8A4A), Hex(0x8AE0A0)},
                       {SpineSpikes, Hex(0xFF8A3A), {}, EmblemShape::None, true}}}},
    {gu058, {.shape = S::kWide, .body = Hex(0x8A4AD9), .belly = Hex(0xF0E0FF), .eyes = E::Round,
             .parts = {{Crown, Hex(0xFFD23D), Hex(0xFF3A6A)}, {Cape, Hex(0xC8283C), Hex(0xFFFFFF)},
                       {Aura, Hex(0xFFE066), Hex(0xFFFFFF)}}}},
    {gu059, {.shape = S::kOrb, .body = Hex(0x2A1E5A), .belly = Hex(0x5A3AA8), .eyes = E::Glow,
             .pupil = Hex(0x7AF2FF), .pattern = P::Speckles, .patternA = Hex(0xFFFFFF),
             .parts = {{Ring, Hex(0xFF9AE0), Hex(0x7AF2FF), EmblemShape::None, true},
                       {Antenna, Hex(0x5A3AA8), Hex(0xFFE066), EmblemShape::None, true},
                       {Aura, Hex(0xFFFFFF), Hex(0xFF9AE0)}}}},
    };
    // The table is a const local static: it is filled once, on the first call, and no row is added
    // or moved afterwards. That is why SkinRecipe can hand out references into it without copying
    // a recipe and its list of parts. Filling it on demand also keeps it independent of the order
    // in which other files set up their globals.
    return recipes;
}
// clang-format on

}  // namespace

// Finds the recipe of a skin, or throws if the table has none. Every PlayerSkin member needs a
// row: the catalogue goes through all members of the enum and builds a look for each, so one
// missing row throws out of the build of its whole kind, normal, season or special, and not just
// of that skin. The reference points into the static table, so the caller neither owns nor frees
// it.
const GrueRecipe& SkinRecipe(PlayerSkin skin) {
    // A plain search from the top, done while skins are built. Row order has no effect on the
    // catalogue, which sorts by the enum's values and also takes the kind from them; gu036 can
    // stand before gu017 here, and the section headings are only for the reader. The binding has
    // to stay a reference, because with a copy of the pair the function would return a recipe that
    // dies with the loop.
    for (const auto& [code, recipe] : Recipes()) {
        // The first match wins, so a second row for the same code would compile and never be used.
        if (code == skin) return recipe;
    }
    // Failing with the skin's name points straight at the missing row. Returning a default
    // GrueRecipe instead would give a plain white round Grue, and the gap could pass for a real
    // look.
    throw std::out_of_range("No look for skin " + std::string(ToString(skin)));
}

// Builds the visible figure for one skin. An unknown skin throws from SkinRecipe before any figure
// is made. Position and parent are left to the caller: the catalogue lowers the look by half a
// unit, as the figure stands on its pivot while the hop body is centred on its own, and then
// attaches it to the skin's root. The sparks of an aura are not added here either, but by the
// catalogue from the same recipe.
std::shared_ptr<SceneObject> MakeSkinLook(PlayerSkin skin) {
    // Works from the inside out: recipe, then figure, then scene object. The name is the same for
    // every skin, so a look is told apart by its parent, which carries the skin code.
    return MakeGrueFigureModel("Look", BuildGrueFigure(SkinRecipe(skin)));
}

}  // namespace grue
