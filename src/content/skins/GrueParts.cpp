/*
 * Draws the extra features of a Grue into a voxel canvas, one part per call of DrawPart, which
 * picks a helper by the part's kind and leaves the remaining kinds to DrawHat. The helpers keep no
 * state of their own: they ask the canvas where the body, eyes, mouth and head top are and paint
 * relative to the answers, so one part suits bodies of different shape. Front means higher z, and
 * paired features are written for low x and mirrored. What one part paints stays in the canvas for
 * the next, so drawing order can change the result.
 */
#include <cmath>
#include <vector>

#include "content/skins/GrueCanvas.h"

namespace grue {
namespace {

constexpr glm::ivec3 kSize = GrueCanvas::kSize;
// A shade more than two pi (6.283185); Sector needs the excess to stay below its upper end.
constexpr float kTurn = 6.2832f;

// With 12 columns, 2 becomes 9 and 0 becomes 11. The width is even, so no column is its own mirror
// and centred details use the pair 5 and 6.
int Mirror(int x) {
    return kSize.x - 1 - x;
}

// Numbers the wedges round the axis from 0 to sectors - 1. Adding half a turn moves atan2's range
// of -pi to pi up to start at zero. At the far end, with 12 sectors, (3.14159 + 3.1416) / 6.2832 *
// 12 is just under 12, so the floor gives 11 and not a thirteenth wedge.
int Sector(int x, int z, int sectors) {
    return static_cast<int>(std::floor((std::atan2(AxisDZ(z), AxisDX(x)) + kTurn / 2) / kTurn * sectors));
}

// Paints a cell and fills down to the body under it, so nothing floats by accident.
void Grounded(GrueCanvas& c, glm::ivec3 cell, const glm::vec4& colour) {
    // Stops at the first body cell, not at the first painted one, so it also repaints whatever
    // earlier parts left in between. With no body below it runs down to row 0.
    for (int y = cell.y; y >= 0 && !c.body().At({cell.x, y, cell.z}); --y)
        c.Paint({cell.x, y, cell.z}, colour);
    // Needed when the cell itself lies in the body: the loop then ends at once and has painted
    // nothing.
    c.Paint(cell, colour);
}

// The left side, then the right: `draw(right)`.
template <class Draw>
void BothSides(Draw draw) {
    draw(false);
    draw(true);
}

// Rows, top first; 'a' and 'b' take the part's colours, a few letters fixed ones, '.' is empty.
const std::vector<const char*>& SpriteRows(EmblemShape sprite) {
    // The static tables are built on the first call and stay put, so callers may hold the returned
    // reference. An empty table makes the sprite loops draw nothing.
    static const std::vector<const char*> none;
    static const std::vector<const char*> heart{"aa.aa", "aaaaa", ".aaa.", "..a.."};
    static const std::vector<const char*> star{"..a..", ".aaa.", "aaaaa", ".aaa.", ".a.a."};
    static const std::vector<const char*> flower{".a.", "aba", ".a."};
    static const std::vector<const char*> maple{"..a..", "a.a.a", "aaaaa", ".aaa.", "..n.."};
    static const std::vector<const char*> crescent{".aa", "aa.", "aa.", "aa.", ".aa"};
    static const std::vector<const char*> sun{"a.a.a", ".bbb.", "abbba", ".bbb.", "a.a.a"};
    static const std::vector<const char*> cloud{"..aa..", ".aaaa.", "aaaaaa"};
    static const std::vector<const char*> sprout{"aa.aa", ".aba.", "..b.."};
    static const std::vector<const char*> bow{"aa.aa", "aabaa", "aa.aa"};
    static const std::vector<const char*> plum{".a.", "aaa", ".a."};
    static const std::vector<const char*> tuft{"a..a", ".aa."};
    // Uses fixed letters only, so the part's own two colours do not affect it.
    static const std::vector<const char*> dango{"pp", "pp", "ww", "ww", "gg", "gg", ".n"};
    switch (sprite) {
        case EmblemShape::None:
            return none;
        case EmblemShape::Heart:
            return heart;
        case EmblemShape::Star:
            return star;
        case EmblemShape::Flower:
            return flower;
        case EmblemShape::Maple:
            return maple;
        case EmblemShape::Crescent:
            return crescent;
        case EmblemShape::Sun:
            return sun;
        case EmblemShape::Cloud:
            return cloud;
        case EmblemShape::Sprout:
            return sprout;
        case EmblemShape::Bow:
            return bow;
        case EmblemShape::Plum:
            return plum;
        case EmblemShape::Tuft:
            return tuft;
        case EmblemShape::Dango:
            return dango;
    }
    // Reached only by a value outside the enumerators.
    return none;
}

glm::vec4 SpriteColour(char letter, const GruePart& part) {
    switch (letter) {
        case 'a':
            return part.a;
        case 'b':
            return part.b;
        case 'w':
            return {0.98f, 0.97f, 0.94f, 1.0f};
        case 'p':
            return {1.0f, 0.7f, 0.78f, 1.0f};
        case 'g':
            return {0.55f, 0.8f, 0.4f, 1.0f};
        case 'n':
            return {0.45f, 0.3f, 0.18f, 1.0f};
        default:
            // '.' and unknown letters become fully transparent. The sprite painters hand this to
            // Paint like any other colour, without testing for it.
            return glm::vec4(0.0f);
    }
}

// The longest row counts, and no rows give 0, so an empty sprite can still go through the centring
// sums.
int SpriteWidth(const std::vector<const char*>& rows) {
    int width = 0;
    for (const char* row : rows)
        width = std::max(width, static_cast<int>(std::char_traits<char>::length(row)));
    return width;
}

// Upright, facing front, `depth` cells thick from z backwards, the bottom row at yBottom.
void StandSprite(GrueCanvas& c, const GruePart& part, int x0, int yBottom, int z, int depth) {
    const auto& rows = SpriteRows(part.sprite);
    // Rows are stored top first, so drawing starts high and steps down: four rows with yBottom 10
    // use 13, 12, 11 and 10.
    int y = yBottom + static_cast<int>(rows.size()) - 1;
    for (const char* row : rows) {
        for (int i = 0; row[i]; ++i)
            for (int d = 0; d < depth; ++d)
                c.Paint({x0 + i, y, z - d}, SpriteColour(row[i], part), part.glow);
        --y;
    }
}

// Painted onto the front of the body, centred, its bottom row at yBottom.
void PaintSprite(GrueCanvas& c, const GruePart& part, int yBottom) {
    const auto& rows = SpriteRows(part.sprite);
    // A five wide sprite starts at (12 - 5) / 2 = 3 and covers 3 to 7; odd widths sit half a cell
    // towards low x.
    int x0 = (kSize.x - SpriteWidth(rows)) / 2;
    int y = yBottom + static_cast<int>(rows.size()) - 1;
    for (const char* row : rows) {
        for (int i = 0; row[i]; ++i) {
            // The front is looked up for each cell, so the picture follows the curve of the body.
            // Where the answer is negative the cell is dropped.
            int x = x0 + i, z = c.Front(x, y);
            if (z >= 0) c.Paint({x, y, z}, SpriteColour(row[i], part), part.glow);
        }
        --y;
    }
}

// Each ear is written in left-hand columns, and X turns them into the right-hand ones on the
// second pass.
void Ears(GrueCanvas& c, const GruePart& part) {
    const glm::vec4& a = part.a;
    const glm::vec4& b = part.b;
    BothSides([&](bool right) {
        auto X = [&](int x) { return right ? Mirror(x) : x; };
        // Round and pointy ears share this one height, taken from column 2, so their rows stay
        // level; Grounded closes the gaps where the body curves away beneath them.
        int base = c.Top(X(2), 5) + 1;
        switch (part.kind) {
            case PartKind::Horns:
                for (int y = 0; y < 2; ++y) Grounded(c, {X(3), c.Top(X(3), 5) + 1 + y, 5}, a);
                // The tip sits beside the upper horn cell, one column further out, which bends the
                // horn outwards.
                c.Paint({X(2), c.Top(X(3), 5) + 2, 5}, a);
                break;
            case PartKind::RoundEars:
                for (int x : {1, 2})
                    for (int z : {4, 5, 6}) {
                        Grounded(c, {X(x), base, z}, a);
                        c.Paint({X(x), base + 1, z}, a);
                    }
                // The inner colour goes on the front layer only, and after the main colour, which
                // would otherwise cover it.
                for (int x : {1, 2}) c.Paint({X(x), base, 6}, b);
                break;
            case PartKind::PointyEars:
                for (int z : {5, 6}) {
                    // The rows are three, two and one cell wide and all keep column 1, so the
                    // point ends up on the outer side.
                    for (int x = 1; x <= 3; ++x) Grounded(c, {X(x), base, z}, a);
                    for (int x = 1; x <= 2; ++x) c.Paint({X(x), base + 1, z}, a);
                    c.Paint({X(1), base + 2, z}, a);
                }
                c.Paint({X(2), base, 6}, b);
                c.Paint({X(1), base + 1, 6}, b);
                break;
            case PartKind::LongEars:
                for (int i = 0; i < 6; ++i) {
                    // Rows 0 to 2 stand in columns 3 and 4, rows 3 to 5 in columns 2 and 3, so the
                    // ear bends outwards halfway up.
                    int lean = i >= 3 ? 1 : 0;
                    for (int z : {5, 6}) {
                        Grounded(c, {X(3 - lean), c.Top(X(3), 5) + 1 + i, z}, a);
                        Grounded(c, {X(4 - lean), c.Top(X(3), 5) + 1 + i, z},
                                 i > 0 && i < 5 && z == 6 ? b : a);
                    }
                }
                break;
            case PartKind::FloppyEars:
                // The flap hangs in the outermost column, from two rows below the eyes to two
                // above; the strip in column 1 tops it one row higher.
                for (int y = c.eyeY() - 2; y <= c.eyeY() + 2; ++y)
                    for (int z = 5; z <= 7; ++z) c.Paint({X(0), y, z}, a);
                for (int z = 5; z <= 7; ++z) c.Paint({X(1), c.eyeY() + 3, z}, a);
                break;
            default:
                break;
        }
    });
}

// Paints a cell standing `out` cells in front of the surface at x, y.
void Raise(GrueCanvas& c, int x, int y, const glm::vec4& colour, int out = 1) {
    int z = c.Front(x, y);
    // Without the test a negative front could turn into a real cell at the back of the block, as
    // -1 + 1 = 0.
    if (z >= 0) c.Paint({x, y, z + out}, colour);
}

void FaceFeature(GrueCanvas& c, const GruePart& part) {
    const int m = c.mouthY();
    switch (part.kind) {
        case PartKind::Beak:
            for (int x : {5, 6}) {
                Raise(c, x, m, part.a);
                Raise(c, x, m + 1, part.a);
                // The lower row reaches one cell further than the upper; its first cell, painted
                // above, joins it to the face.
                Raise(c, x, m, part.a, 2);
            }
            break;
        case PartKind::Snout:
            for (int x = 4; x <= 7; ++x)
                for (int y = m - 1; y <= m; ++y) Raise(c, x, y, part.a);
            // Both cells lie within the block just painted, so they have to come after it.
            Raise(c, 5, m, part.b);
            Raise(c, 6, m, part.b);
            break;
        case PartKind::Nose:
            Raise(c, 5, m + 1, part.a);
            Raise(c, 6, m + 1, part.a);
            break;
        case PartKind::Whiskers:
            for (int x : {0, 11}) {
                // The depth comes from the neighbouring column, 1 or 10, because the whisker's own
                // column is the edge of the block. The upper cell sits one step further back.
                int z = c.Front(x == 0 ? 1 : 10, m);
                c.Paint({x, m, z}, part.a);
                c.Paint({x, m + 1, z - 1}, part.a);
            }
            break;
        case PartKind::Moustache:
            for (int x = 3; x <= 8; ++x) Raise(c, x, m, part.a);
            Raise(c, 2, m + 1, part.a);
            Raise(c, 9, m + 1, part.a);
            break;
        default:
            break;
    }
}

void Wear(GrueCanvas& c, const GruePart& part) {
    const int e = c.eyeY(), m = c.mouthY(), h = c.headTop();
    switch (part.kind) {
        case PartKind::Scarf:
            c.Band(m - 1, part.a);
            // part.b.a is the alpha of the second colour; at zero there is none and the scarf
            // stays in one colour.
            c.Band(m - 2, part.b.a > 0.0f ? part.b : part.a);
            // The hanging end in column 8: odd rows take the first colour, even rows the second,
            // or the first again if there is no second.
            for (int y = 1; y <= m - 2; ++y)
                Raise(c, 8, y, y % 2 ? part.a : part.b.a > 0.0f ? part.b : part.a);
            break;
        case PartKind::Headband: {
            c.Band(e + 3, part.a);
            // Measured after the band is drawn, and once for column 5, so both tails of the knot
            // hang at the same depth.
            int back = c.BackNow(5, e + 3);
            for (int x : {5, 6}) {
                c.Paint({x, e + 3, back - 1}, part.b);
                c.Paint({x, e + 2, back - 1}, part.b);
            }
            break;
        }
        case PartKind::HeadMirror: {
            c.Band(e + 3, part.a);
            int z = c.Front(8, e + 3) + 1;
            c.Fill({7, e + 3, z}, {9, e + 5, z}, part.b);
            // The middle of the 3 x 3 plate gets 60 percent of its colour, with the alpha set back
            // to 1 so that only the brightness changes.
            c.Paint({8, e + 4, z}, glm::vec4(glm::vec3(part.b) * 0.6f, 1.0f));
            break;
        }
        case PartKind::Belt:
            c.Band(m - 2, part.a);
            c.Band(m - 1, part.a);
            break;
        case PartKind::Wrap:
        case PartKind::Rind:
            // Both kinds recolour existing body cells and add none; row 0 is left as it is.
            for (int y = 1; y < kSize.y; ++y)
                for (int z = 0; z < kSize.z; ++z)
                    for (int x = 0; x < kSize.x; ++x) {
                        glm::ivec3 p{x, y, z};
                        if (!c.body().At(p)) continue;
                        if (part.kind == PartKind::Wrap && y <= m - 1 && AxisDZ(z) > 0.0f) c.Paint(p, part.a);
                        // Wedges alternate round rows 1 to 3: odd ones in the first colour, even
                        // ones in the second.
                        if (part.kind == PartKind::Rind && y <= 3)
                            c.Paint(p, Sector(x, z, 12) % 2 ? part.a : part.b);
                    }
            break;
        case PartKind::Spikes:
            for (int y = 2; y < h; ++y)
                for (int z = 0; z < kSize.z; ++z)
                    for (int x = 0; x < kSize.x; ++x) {
                        glm::ivec3 p{x, y, z};
                        // A box round the eyes and mouth that stays free of spikes.
                        bool face =
                            AxisDZ(z) > 1.0f && y >= m - 1 && y <= e + 2 && std::abs(AxisDX(x)) < 4.5f;
                        // Asks the body and not the canvas, so a spike needs real body beside it
                        // and cannot grow from another spike.
                        bool beside =
                            c.body().At(p + glm::ivec3(1, 0, 0)) || c.body().At(p - glm::ivec3(1, 0, 0)) ||
                            c.body().At(p + glm::ivec3(0, 0, 1)) || c.body().At(p - glm::ivec3(0, 0, 1));
                        // The hash picks the cells by position instead of a random draw, keeping
                        // those that divide by 6.
                        if (c.Filled(p) || face || !beside || VoxelHash(p) % 6 != 0) continue;
                        if (std::hypot(AxisDX(x), AxisDZ(z)) <= 6.3f) c.Paint(p, part.a);
                    }
            break;
        case PartKind::PigTails:
            // Recolours the top of the head first; the two tails and their ties are then added at
            // the sides.
            for (int y = h - 2; y < kSize.y; ++y)
                for (int z = 0; z < kSize.z; ++z)
                    for (int x = 0; x < kSize.x; ++x) {
                        if (c.body().At({x, y, z})) c.Paint({x, y, z}, part.a);
                    }
            BothSides([&](bool right) {
                int x = right ? 11 : 0;
                c.Fill({x, e - 1, 4}, {x, e + 3, 5}, part.a);
                c.Paint({right ? 10 : 1, e + 3, 5}, part.b);
                c.Paint({right ? 10 : 1, e + 3, 4}, part.b);
            });
            break;
        default:
            break;
    }
}

void Topping(GrueCanvas& c, const GruePart& part) {
    const int h = c.headTop();
    switch (part.kind) {
        case PartKind::Topping:
            // Three discs of shrinking radius, 3.0, 2.4 and 1.4, make a mound, with a block of the
            // second colour on it and a stem in a fixed green.
            c.Disc(h - 1, 3.0f, part.a);
            c.Disc(h, 2.4f, part.a);
            c.Disc(h + 1, 1.4f, part.a);
            c.Fill({5, h + 2, 5}, {6, h + 3, 6}, part.b);
            c.Paint({6, h + 4, 5}, {0.3f, 0.6f, 0.25f, 1.0f});
            break;
        case PartKind::Pleats:
            for (int z = 0; z < kSize.z; ++z)
                for (int x = 0; x < kSize.x; ++x) {
                    float r = std::hypot(AxisDX(x), AxisDZ(z));
                    int top = c.Top(x, z);
                    // Every second one of ten wedges is coloured, giving five folds. They recolour
                    // the top cell instead of adding one, and the radius limits spare the middle
                    // and the rim.
                    if (top >= 0 && r >= 1.2f && r <= 4.4f && Sector(x, z, 10) % 2 == 0)
                        c.Paint({x, top, z}, part.a);
                }
            c.Fill({5, h, 5}, {6, h, 6}, part.a);
            c.Paint({5, h + 1, 5}, part.a);
            break;
        case PartKind::DonutHole:
            // Removes the four middle columns from here to the top of the block, so whatever an
            // earlier part put there goes too.
            for (int y = h - 4; y < kSize.y; ++y)
                for (int x : {5, 6})
                    for (int z : {5, 6}) c.Clear({x, y, z});
            break;
        default:
            break;
    }
}

void Creature(GrueCanvas& c, const GruePart& part) {
    const int e = c.eyeY(), m = c.mouthY(), h = c.headTop();
    const glm::vec4& a = part.a;
    // Here b already falls back to the main colour, so the cases below can use it without a test;
    // part.b itself may be transparent.
    const glm::vec4& b = part.b.a > 0.0f ? part.b : part.a;
    switch (part.kind) {
        case PartKind::Fins: {
            // The back fin rises and falls over z 3 to 8, in column 5 only.
            const int heights[] = {1, 2, 3, 3, 2, 1};
            for (int i = 0; i < 6; ++i)
                for (int k = 1; k <= heights[i]; ++k) c.Paint({5, c.Top(5, 3 + i) + k, 3 + i}, a);
            for (int y = m - 1; y <= e + 2; ++y)
                for (int x = 3; x <= 8; ++x) {
                    // The top and bottom rows use the outer columns 3, 4, 7 and 8 and the rows
                    // between use 4 to 7, which gives a forked tail.
                    bool fork = (y == m - 1 || y == e + 2) ? (x <= 4 || x >= 7) : (x >= 4 && x <= 7);
                    if (fork) c.Paint({x, y, c.BackNow(x, y) - 1}, a);
                }
            BothSides([&](bool right) { c.Fill({right ? 11 : 0, m - 1, 6}, {right ? 11 : 0, m, 7}, a); });
            break;
        }
        case PartKind::Wings:
            // Bat wings spread up and out from the shoulders, a frame over a lighter membrane.
            BothSides([&](bool right) {
                auto X = [&](int x) { return right ? Mirror(x) : x; };
                for (int x = 0; x <= 3; ++x) {
                    // The wing grows outwards: column 3 spans h - 3 to h - 1, column 0 spans h - 2
                    // to h + 2. The integer halving lifts the lower edge by one row for the two
                    // outer columns.
                    int low = h - 3 + (3 - x) / 2, high = h - 1 + (3 - x);
                    for (int y = low; y <= high; ++y)
                        c.Paint({X(x), y, 3}, y == high || x == 0 ? a : b, part.glow && y < high);
                }
            });
            break;
        case PartKind::SpineSpikes:
            // Pairs at z 1, 3 and 5 on top, then every second row down the back, so gaps remain
            // between the spikes.
            for (int z = 1; z <= 6; z += 2)
                for (int x : {5, 6}) c.Paint({x, c.Top(x, z) + 1, z}, a, part.glow);
            for (int y = 2; y <= e + 2; y += 2)
                for (int x : {5, 6}) c.Paint({x, y, c.BackNow(x, y) - 1}, a, part.glow);
            break;
        case PartKind::Cape:
            for (int y = 1; y <= e + 2; ++y)
                for (int x = 0; x < kSize.x; ++x) {
                    int back = c.BackNow(x, y);
                    // Skips cells with no back, and those whose back is not well behind the axis,
                    // so the cape does not wrap round the sides.
                    if (back < 0 || AxisDZ(back) > -1.5f) continue;
                    bool collar = y == e + 2;
                    // Only the collar row uses this: the second colour, with dark flecks where the
                    // hash divides by 4.
                    glm::vec4 fur = VoxelHash({x, y, back}) % 4 == 0 ? glm::vec4(0.1f, 0.1f, 0.12f, 1.0f) : b;
                    c.Paint({x, y, back - 1}, collar ? fur : a);
                }
            break;
        case PartKind::Ring:
            for (int z = 0; z < kSize.z; ++z)
                for (int x = 0; x < kSize.x; ++x) {
                    float r = std::hypot(AxisDX(x), AxisDZ(z));
                    if (r < 5.0f || r > 6.3f) continue;
                    // The height changes with x, so the ring is tilted. With centreY 6 an offset
                    // of -5 gives 3.75, rounded to 4, and +5 gives 7.25, rounded to 7.
                    int y = static_cast<int>(std::lround(c.shape().centreY - 0.5f + AxisDX(x) * 0.35f));
                    c.Paint({x, y, z}, Sector(x, z, 16) % 3 ? a : b, part.glow);
                }
            break;
        case PartKind::Halo:
            // Always glows, whatever part.glow says; the same holds for Aura, Crystals and Wisps.
            c.Ring(h + 1, 2.0f, 3.2f, a, true);
            break;
        case PartKind::Aura:
            for (int k = 0; k < 10; ++k) {
                float angle = static_cast<float>(k) * kTurn / 10.0f + 0.3f;
                int x = static_cast<int>(std::floor(6.0f + 5.6f * std::cos(angle)));
                int z = static_cast<int>(std::floor(6.0f + 5.6f * std::sin(angle)));
                // Steps of 5 modulo 12 scatter the heights (2, 7, 12, 5, 10 and so on) without
                // repeating in ten steps. The highest is 13, so the second cell at 14 still fits
                // the 16 rows.
                int y = 2 + (k * 5) % 12;
                // A spark is left out if either of its cells is taken. This sees only what is
                // already painted, so the aura belongs after the other parts in a recipe.
                if (c.Filled({x, y, z}) || c.Filled({x, y + 1, z})) continue;
                c.Paint({x, y, z}, k % 2 ? a : b, true);
                c.Paint({x, y + 1, z}, k % 2 ? a : b, true);
            }
            break;
        case PartKind::Crystals: {
            struct Shard {
                int x, z, height;
            };
            for (Shard s : {Shard{5, 5, 4}, Shard{6, 6, 3}, Shard{3, 6, 3}, Shard{8, 4, 3}, Shard{8, 8, 2},
                            Shard{2, 3, 2}, Shard{9, 7, 2}, Shard{4, 2, 2}}) {
                int base = c.Top(s.x, s.z) + 1;
                // Each shard stands on its own column's top, and its last cell takes the second
                // colour.
                for (int k = 0; k < s.height; ++k)
                    c.Paint({s.x, base + k, s.z}, k == s.height - 1 ? b : a, true);
            }
            break;
        }
        case PartKind::Wisps: {
            struct Flame {
                int x, z, height;
            };
            for (Flame f : {Flame{5, 5, 3}, Flame{6, 6, 4}, Flame{4, 7, 2}, Flame{7, 3, 2}, Flame{3, 4, 2},
                            Flame{8, 7, 3}}) {
                int base = c.Top(f.x, f.z) + 1;
                for (int k = 0; k < f.height; ++k)
                    c.Paint({f.x, base + k, f.z}, k == f.height - 1 ? b : a, true);
                // Leaves one empty cell above the flame: height 3 fills base to base + 2, and the
                // spark floats at base + 4.
                c.Paint({f.x, base + f.height + 1, f.z}, b, true);
            }
            break;
        }
        default:
            break;
    }
}

void Emblem(GrueCanvas& c, const GruePart& part) {
    const auto& rows = SpriteRows(part.sprite);
    int width = SpriteWidth(rows);
    int x0 = (kSize.x - width) / 2;
    switch (part.kind) {
        case PartKind::TopEmblem:
            StandSprite(c, part, x0, c.headTop() - 1, 6, 2);
            break;
        case PartKind::SideEmblem:
            // The right edge is fixed at column 10 whatever the width: five wide covers 6 to 10,
            // two wide covers 9 and 10.
            StandSprite(c, part, kSize.x - 1 - width, c.Top(9, 6), 7, 2);
            break;
        case PartKind::FloatEmblem:
            StandSprite(c, part, x0, c.headTop() + 1, 6, 2);
            break;
        case PartKind::ChestEmblem:
            PaintSprite(c, part, 1);
            break;
        default:
            break;
    }
}

}  // namespace

// A kind must be listed here and also handled in its group's helper, whose default case draws
// nothing. part.glow reaches only the sprites, Wings, SpineSpikes and Ring among the kinds handled
// here.
void DrawPart(GrueCanvas& c, const GruePart& part) {
    switch (part.kind) {
        case PartKind::Horns:
        case PartKind::RoundEars:
        case PartKind::PointyEars:
        case PartKind::LongEars:
        case PartKind::FloppyEars:
            Ears(c, part);
            break;
        case PartKind::Beak:
        case PartKind::Snout:
        case PartKind::Nose:
        case PartKind::Whiskers:
        case PartKind::Moustache:
            FaceFeature(c, part);
            break;
        case PartKind::Scarf:
        case PartKind::Headband:
        case PartKind::Belt:
        case PartKind::Wrap:
        case PartKind::Rind:
        case PartKind::Spikes:
        case PartKind::PigTails:
        case PartKind::HeadMirror:
            Wear(c, part);
            break;
        case PartKind::Topping:
        case PartKind::Pleats:
        case PartKind::DonutHole:
            Topping(c, part);
            break;
        case PartKind::Fins:
        case PartKind::Wings:
        case PartKind::SpineSpikes:
        case PartKind::Cape:
        case PartKind::Ring:
        case PartKind::Halo:
        case PartKind::Aura:
        case PartKind::Crystals:
        case PartKind::Wisps:
            Creature(c, part);
            break;
        case PartKind::TopEmblem:
        case PartKind::SideEmblem:
        case PartKind::FloatEmblem:
        case PartKind::ChestEmblem:
            Emblem(c, part);
            break;
        default:
            // Any kind not named above lands here, including a newly added one.
            DrawHat(c, part);
            break;
    }
}

}  // namespace grue
