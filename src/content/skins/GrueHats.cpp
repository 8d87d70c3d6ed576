/*
 * Builds the headgear of a figure from a few stacked shapes, chosen by the part's kind. DrawHat
 * counts rows from headTop, and many hats begin one or two rows lower so that they enclose the
 * crown instead of resting on it. Order matters within a hat: later shapes repaint earlier ones,
 * Badge needs the hat's front in place, and Dapple recolours cells already painted. The tallest
 * hats use row headTop + 5, so they fit the 16 rows only while headTop is at most 10.
 */
#include <cmath>

#include "content/skins/GrueCanvas.h"

namespace grue {
namespace {

constexpr glm::ivec3 kSize = GrueCanvas::kSize;

// A cone of discs, narrowing to a tip; `lean` moves each level towards the back.
void Cone(GrueCanvas& c, int y, int levels, float radius, float lean, const glm::vec4& colour,
          const glm::vec4& stripe = glm::vec4(0.0f)) {
    for (int i = 0; i < levels; ++i) {
        // The 0.45 keeps the tip from vanishing: the party hat's last level gets 2.6 / 6 + 0.45 =
        // 0.88, enough for 2 x 2 cells, where 0.43 would reach no cell centre.
        float r = radius * (1.0f - static_cast<float>(i) / static_cast<float>(levels)) + 0.45f;
        bool striped = stripe.a > 0.0f && i % 2 == 1;
        c.Disc(y + i, r, striped ? stripe : colour, false, 6.0f, 6.0f - lean * static_cast<float>(i));
    }
}

// A short horizontal shelf sticking out of a hat at row y where `where(dx, dz)` holds.
template <class Where>
void Shelf(GrueCanvas& c, int y, const glm::vec4& colour, Where where) {
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            if (where(AxisDX(x), AxisDZ(z))) c.Paint({x, y, z}, colour);
        }
}

// Paints `rows` (top row first, '#' for a cell) upright one voxel in front of the hat, all at the
// depth of the hat's front at the badge's centre, so the shape stays whole on a curved hat.
void Badge(GrueCanvas& c, int x0, int yTop, std::initializer_list<const char*> rows, const glm::vec4& colour,
           bool glow = false) {
    int width = static_cast<int>(std::char_traits<char>::length(*rows.begin()));
    // FrontNow sees the hat just drawn, which the measured Front does not. The fire helmet's
    // badge, 4 wide and 2 high from column 4, takes its depth at column 6, one row below its top.
    int z = c.FrontNow(x0 + width / 2, yTop - static_cast<int>(rows.size()) / 2) + 1;
    int y = yTop;
    for (const char* row : rows) {
        for (int i = 0; row[i]; ++i) {
            if (row[i] == '#') c.Paint({x0 + i, y, z}, colour, glow);
        }
        --y;
    }
}

// Recolours the hat's cells of rows y0..y1 that `keep` picks (stars on a hat, a hat band).
template <class Keep>
void Dapple(GrueCanvas& c, int y0, int y1, const glm::vec4& colour, const glm::vec4& over, Keep keep) {
    for (int y = y0; y <= y1; ++y)
        for (int z = 0; z < kSize.z; ++z)
            for (int x = 0; x < kSize.x; ++x) {
                glm::ivec3 p{x, y, z};
                // Cells are picked by exact colour, so anything in these rows painted in `over`
                // qualifies, whether or not the hat drew it.
                if (c.body().At(p) && c.body().colour(c.body().At(p)) == over && keep(p)) c.Paint(p, colour);
            }
}

}  // namespace

void DrawHat(GrueCanvas& c, const GruePart& part) {
    const int h = c.headTop();
    const glm::vec4& a = part.a;
    const glm::vec4& b = part.b;
    switch (part.kind) {
        case PartKind::ChefHat:
            // A band, then the puff above it.
            for (int y = h - 1; y <= h; ++y) c.Disc(y, 3.2f, a);
            for (int i = 0; float r : {3.7f, 4.1f, 3.9f, 3.1f, 1.8f}) c.Disc(h + 1 + i++, r, a);
            break;
        case PartKind::WizardHat:
            c.Disc(h - 1, 5.3f, a);
            Cone(c, h, 6, 3.3f, 0.3f, a);
            // The cone ends at h + 5, so its tip stays plain.
            Dapple(c, h, h + 4, b, a, [](glm::ivec3 p) { return VoxelHash(p) % 7 == 0; });
            break;
        case PartKind::PartyHat:
            Cone(c, h - 1, 6, 2.6f, 0.0f, a, b);
            c.Disc(h + 5, 1.0f, b);
            break;
        case PartKind::SantaHat:
            c.Disc(h - 1, 4.7f, b);
            c.Disc(h, 4.4f, b);
            Cone(c, h + 1, 4, 3.6f, 0.8f, a);
            // The cone's last level shares this row, centred at z = 6 - 0.8 * 3 = 3.6; the ball
            // sits a little further back and paints over it.
            c.Disc(h + 4, 1.3f, b, false, 6.0f, 2.2f);
            break;
        case PartKind::CowboyHat:
            c.Disc(h - 1, 6.2f, a);
            // Only columns 0, 1, 10 and 11 can pass, so the brim turns up at the sides.
            Shelf(c, h, a,
                  [](float dx, float dz) { return std::abs(dx) >= 4.5f && dx * dx + dz * dz <= 38.0f; });
            c.Disc(h, 3.0f, b);
            c.Disc(h + 1, 3.0f, a);
            c.Disc(h + 2, 2.8f, a);
            // Two cells taken out of the top row make the dent in the crown.
            c.Clear({5, h + 2, 5});
            c.Clear({6, h + 2, 5});
            break;
        case PartKind::StrawHat:
            c.Disc(h - 1, 6.3f, a);
            c.Disc(h, 3.2f, b);
            c.Disc(h + 1, 3.2f, a);
            c.Disc(h + 2, 2.6f, a);
            break;
        case PartKind::RainHat:
            c.Dome(h - 2, 4.9f, a);
            // The dome's lowest row has a radius of about 5.2, so a disc of 5.9 in that row shows
            // as a brim.
            c.Disc(h - 2, 5.9f, a);
            break;
        case PartKind::PeakedCap:
            c.Dome(h - 2, 4.6f, a);
            // Starts at depth 8, so it darkens the dome's own front cells in this row as well as
            // adding the peak beyond them.
            Shelf(c, h - 2, Shade(a, 0.6f),
                  [](float dx, float dz) { return dz >= 2.5f && std::abs(dx) <= 3.5f; });
            Badge(c, 5, h, {"##", "##"}, b);
            break;
        case PartKind::FireHelmet:
            c.Dome(h - 2, 4.8f, a);
            Shelf(c, h - 2, a, [](float dx, float dz) { return dz < 0.0f && dx * dx + dz * dz <= 38.0f; });
            // In these columns the dome's top row runs from depth 4 to 7, so the ridge sticks out
            // one cell at each end.
            for (int z = 3; z <= 8; ++z)
                for (int x : {5, 6}) c.Paint({x, h + 2, z}, Shade(a, 0.8f));
            Badge(c, 4, h + 1, {"####", ".##."}, b);
            break;
        case PartKind::Deerstalker:
            c.Dome(h - 2, 4.6f, a);
            // The filter accepts each cell of the hat's colour, which turns the whole row into a
            // band.
            Dapple(c, h - 1, h - 1, b, a, [](glm::ivec3) { return true; });
            Shelf(c, h - 2, Shade(a, 0.7f),
                  [](float dx, float dz) { return std::abs(dz) >= 4.0f && std::abs(dx) <= 2.5f; });
            break;
        case PartKind::Kabuto:
            c.Dome(h - 2, 4.9f, a);
            // One row under the dome, and left open at the front, where dz is 1.5 or more.
            Shelf(c, h - 3, a, [](float dx, float dz) {
                float r = std::hypot(dx, dz);
                return dz < 1.5f && r >= 4.4f && r <= 6.0f;
            });
            Badge(c, 2, h + 2, {"#......#", ".#....#.", "..#..#..", "...##..."}, b);
            break;
        case PartKind::KnightHelmet:
            c.Dome(h - 2, 5.0f, a);
            // Uses the measured face, so the bar stands one cell ahead of it whatever the dome has
            // added in front.
            for (int y = c.eyeY() + 1; y <= h - 2; ++y)
                for (int x : {5, 6}) c.Paint({x, y, c.Front(x, y) + 1}, a);
            // The halves are integer division: the plume runs back from depth 7 to 3 and climbs
            // from row h + 3 to h + 4 halfway.
            for (int i = 0; i < 4; ++i)
                for (int x : {5, 6}) c.Fill({x, h + 3 + i / 2, 6 - i}, {x, h + 3 + i / 2, 7 - i}, b);
            break;
        case PartKind::Tricorn:
            c.Disc(h - 1, 5.3f, a);
            Shelf(c, h, b, [](float dx, float dz) {
                float r = std::hypot(dx, dz);
                return r >= 4.0f && r <= 5.3f && dz < 3.0f;
            });
            c.Disc(h, 3.3f, a);
            c.Disc(h + 1, 2.8f, a);
            break;
        case PartKind::Mortarboard:
            c.Disc(h - 1, 3.6f, a);
            c.Disc(h, 3.4f, a);
            Shelf(c, h + 1, a,
                  [](float dx, float dz) { return std::abs(dx) <= 4.5f && std::abs(dz) <= 4.5f; });
            c.Fill({5, h + 2, 5}, {6, h + 2, 6}, b);
            // The tassel recolours one cell of the board and hangs three rows below it.
            c.Fill({9, h - 2, 9}, {9, h + 1, 9}, b);
            break;
        case PartKind::Crown:
            c.Ring(h - 1, 2.4f, 3.8f, a);
            c.Ring(h, 2.4f, 3.8f, a);
            for (int z = 0; z < kSize.z; ++z)
                for (int x = 0; x < kSize.x; ++x) {
                    float r = std::hypot(AxisDX(x), AxisDZ(z));
                    int sector =
                        static_cast<int>(std::floor((std::atan2(AxisDZ(z), AxisDX(x)) + 3.1416f) / 0.7854f));
                    // The sectors are 45 degrees each; dropping the odd ones of the eight leaves
                    // four prongs standing on the ring.
                    if (r < 2.4f || r > 3.8f || sector % 2) continue;
                    c.Paint({x, h + 1, z}, a);
                    c.Paint({x, h + 2, z}, a);
                }
            Badge(c, 5, h, {"##", "##"}, b, true);
            break;
        case PartKind::KagamiMochi:
            c.Disc(h - 1, 3.4f, a);
            c.Disc(h, 3.4f, a);
            c.Disc(h + 1, 2.4f, a);
            c.Disc(h + 2, 2.2f, a);
            // Radii 1.5 and 0.8 both cover 2 x 2 cells, so these two rows form a cube.
            c.Disc(h + 3, 1.5f, b);
            c.Disc(h + 4, 0.8f, b);
            c.Paint({6, h + 5, 6}, {0.24f, 0.6f, 0.23f, 1.0f});
            break;
        case PartKind::Antenna:
            c.Fill({5, h, 5}, {5, h + 2, 5}, a);
            // With part.glow set the bulb goes to the glow grid, while the stalk stays in the lit
            // body.
            c.Fill({5, h + 3, 5}, {6, h + 4, 6}, b, part.glow);
            break;
        // Kinds without a case here draw nothing.
        default:
            break;
    }
}

}  // namespace grue
