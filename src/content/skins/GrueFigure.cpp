/*
 * Turns a recipe into two voxel grids, and the grids into a scene object. BuildGrueFigure works in
 * layers on one canvas: body and feet, then the landmarks, pattern, belly, eyes, mouth and cheeks,
 * and last the recipe's parts, with later layers painting over earlier ones. Facial features are
 * placed on the front surface as measured before they were drawn, so one feature does not push the
 * next outwards. MakeGrueFigureModel gives glowing cells a model of their own because their
 * material differs.
 */
#include "content/skins/GrueFigure.h"

#include <cmath>

#include "content/skins/GrueCanvas.h"
#include "content/visuals/Palette.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace grue {
namespace {

constexpr glm::ivec3 kSize = GrueCanvas::kSize;
// Eye columns: the left eye's three, mirrored for the right.
constexpr int kEyeX[3] = {2, 3, 4};
// Glowing parts shine a little on their own, so they read in the shade too.
const glm::vec4 kGlowEmission{0.18f, 0.18f, 0.18f, 1.0f};
const glm::vec4 kVisorGlass{0.12f, 0.16f, 0.26f, 1.0f};

// Columns pair up across the axis: 2, 3 and 4 become 9, 8 and 7.
int Mirror(int x) {
    return kSize.x - 1 - x;
}

float Angle(int x, int z) {
    return std::atan2(AxisDZ(z), AxisDX(x));
}

// Ghosts have no legs: below the middle the body falls straight, ending in scallops.
bool InFigure(const GrueCanvas& c, glm::ivec3 cell) {
    const BodyShape& shape = c.shape();
    if (c.InBody(cell)) return true;
    if (shape.feet || static_cast<float>(cell.y) + 0.5f >= shape.centreY) return false;
    // The lower rows copy the blob's outline at its middle row, so the sides hang straight down.
    bool inColumn = c.InBody({cell.x, static_cast<int>(shape.centreY), cell.z});
    if (cell.y > 0) return inColumn;
    // Row 0 is cut into ten sectors of 36 degrees and the even ones stay, which makes five
    // scallops. For x = 9, z = 6 the angle is 0.14, giving 5.2 and so sector 5, a gap. Cells
    // inside the blob itself have already returned true and are not cut.
    int sector = static_cast<int>(std::floor((Angle(cell.x, cell.z) + 3.1416f) / 6.2832f * 10.0f));
    return inColumn && sector % 2 == 0;
}

void DrawBody(GrueCanvas& c, const GrueRecipe& r) {
    for (int y = 0; y < kSize.y; ++y)
        for (int z = 0; z < kSize.z; ++z)
            for (int x = 0; x < kSize.x; ++x) {
                if (InFigure(c, {x, y, z})) c.Paint({x, y, z}, r.body);
            }
    if (!r.shape.feet) return;
    glm::vec4 feet = r.feet.a > 0.0f ? r.feet : Shade(r.body, 0.85f);
    c.Fill({2, 0, 4}, {4, 0, 8}, feet);
    c.Fill({7, 0, 4}, {9, 0, 8}, feet);
}

// Covers columns 2 to 9 in the five rows from eyeY - 2 to eyeY + 2, on the surface cell and the
// one behind it, so that patterns leave the face plain.
bool OnFace(const GrueCanvas& c, glm::ivec3 cell) {
    return cell.y >= c.mouthY() - 1 && cell.y <= c.eyeY() + 2 && std::abs(AxisDX(cell.x)) < 4.5f &&
           cell.z >= c.Front(cell.x, cell.y) - 1;
}

bool InPattern(const GrueCanvas& c, PatternKind kind, glm::ivec3 p) {
    std::uint32_t h = VoxelHash(p);
    int sector = static_cast<int>(std::floor((Angle(p.x, p.z) + 3.1416f) / 6.2832f * 14.0f));
    switch (kind) {
        case PatternKind::None:
            return false;
        case PatternKind::Stripes:
            // Five of the fourteen sectors carry a stripe, broken on each fifth row at a height
            // that shifts with the sector: sector 3 has gaps at rows 2, 7 and 12, sector 6 at 4, 9
            // and 14.
            return sector % 3 == 0 && (p.y + sector) % 5 != 0 && p.y > 1;
        case PatternKind::Bands:
            return sector % 2 == 0;
        case PatternKind::Speckles:
            return h % 7 == 0;
        case PatternKind::Scales:
            // Dots on even rows; the p.y / 2 term moves alternate dotted rows by one cell, so row
            // 2 takes odd x + z and row 4 takes even.
            return p.y % 2 == 0 && (p.x + p.z + p.y / 2) % 2 == 0;
        case PatternKind::Cap:
            // The top three rows are solid; the hash picks about a third of the row below, for a
            // ragged edge.
            return p.y >= c.headTop() - 3 || (p.y == c.headTop() - 4 && h % 3 == 0);
    }
    return false;
}

void DrawPattern(GrueCanvas& c, const GrueRecipe& r) {
    if (r.pattern == PatternKind::None) return;
    for (int y = 0; y < kSize.y; ++y)
        for (int z = 0; z < kSize.z; ++z)
            for (int x = 0; x < kSize.x; ++x) {
                glm::ivec3 p{x, y, z};
                // Row 0 keeps its feet or scallops plain. Only filled body cells are recoloured,
                // so the shape, and with it the landmarks, stays as measured.
                if (!c.body().At(p) || y == 0 || OnFace(c, p) || !InPattern(c, r.pattern, p)) continue;
                bool sprinkle = r.pattern == PatternKind::Cap && r.patternB.a > 0.0f && VoxelHash(p) % 5 == 0;
                c.Paint(p, sprinkle ? r.patternB : r.patternA);
            }
}

// Painted onto the front surface.
void PaintFront(GrueCanvas& c, int x, int y, const glm::vec4& colour, bool glow = false) {
    int z = c.Front(x, y);
    if (z < 0) return;
    c.Paint({x, y, z}, colour, glow);
}

// Standing one voxel out of the face.
void Raise(GrueCanvas& c, int x, int y, const glm::vec4& colour, bool glow = false) {
    int z = c.Front(x, y);
    if (z < 0) return;
    c.Paint({x, y, z + 1}, colour, glow);
}

void DrawBelly(GrueCanvas& c, const GrueRecipe& r) {
    // Slit eyes come with a face in the belly colour instead, painted by DrawEyes.
    if (r.belly.a <= 0.0f || r.eyes == EyeStyle::Slit) return;
    // With eyeY 7 the centre is 4.5 and the patch covers rows 2 to 6. That includes the mouth row,
    // so the mouth has to be drawn later.
    float centreY = static_cast<float>(c.mouthY()) - 1.5f;
    for (int y = 1; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x) {
            float dx = AxisDX(x) / 2.8f, dy = (static_cast<float>(y) + 0.5f - centreY) / 2.4f;
            if (dx * dx + dy * dy > 1.0f) continue;
            PaintFront(c, x, y, r.belly);
            // A second cell in depth colours the sides that show where the curved surface steps
            // back.
            if (int z = c.Front(x, y); z > 0) c.Paint({x, y, z - 1}, r.belly);
        }
}

// Both eyes: `draw(x, row, inner)` for each cell of the left eye's 3 x 3 block, mirrored.
template <class Draw>
void EachEyeCell(Draw draw) {
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i) {
            // `inner` marks the two columns nearer the nose: 3 and 4, and on the other side 8 and
            // 7.
            draw(kEyeX[i], row, i > 0);
            draw(Mirror(kEyeX[i]), row, i > 0);
        }
}

void DrawEyes(GrueCanvas& c, const GrueRecipe& r) {
    const int y0 = c.eyeY();
    const glm::vec4 pupil = r.pupil.a > 0.0f ? r.pupil : Palette::kGruePupil;
    switch (r.eyes) {
        case EyeStyle::Round:
            EachEyeCell([&](int x, int row, bool inner) {
                // The pupil takes the lower inner 2 x 2 cells, leaving eye colour above it and on
                // the outer side.
                Raise(c, x, y0 + row, inner && row < 2 ? pupil : Palette::kGrueEye);
            });
            break;
        case EyeStyle::Dot:
            for (int row : {0, 1}) {
                Raise(c, 3, y0 + row, pupil);
                Raise(c, Mirror(3), y0 + row, pupil);
            }
            break;
        case EyeStyle::Happy:
            EachEyeCell([&](int x, int row, bool) {
                bool middle = x == 3 || x == Mirror(3);
                // An arch: the middle column is painted on row 2 and its neighbours on row 1.
                if (row == (middle ? 2 : 1)) Raise(c, x, y0 + row, pupil);
            });
            break;
        case EyeStyle::Shades:
            for (int x = 1; x <= 10; ++x) {
                bool lens = x != 5 && x != 6;
                Raise(c, x, y0 + 1, pupil);
                if (lens) Raise(c, x, y0, pupil);
            }
            // Each glint sits in the second column of its lens (1 to 4 and 7 to 10), so the pair
            // is shifted, not mirrored.
            Raise(c, 2, y0 + 1, Palette::kGrueEye);
            Raise(c, 8, y0 + 1, Palette::kGrueEye);
            break;
        case EyeStyle::Glow:
            EachEyeCell([&](int x, int row, bool inner) {
                if (row == 0 || (row == 1 && inner)) Raise(c, x, y0 + row, pupil, true);
            });
            break;
        case EyeStyle::Visor:
            for (int x = 1; x <= 10; ++x)
                for (int y = y0 - 1; y <= y0 + 2; ++y) Raise(c, x, y, kVisorGlass);
            for (int x : {3, 4}) {
                // Front still gives the measured surface, so this hits the glass cells themselves,
                // and Paint moves them to the glow grid.
                Raise(c, x, y0 + 1, pupil, true);
                Raise(c, Mirror(x), y0 + 1, pupil, true);
            }
            break;
        case EyeStyle::Patch:
            EachEyeCell([&](int x, int row, bool inner) {
                bool left = x < kSize.x / 2;
                Raise(c, x, y0 + row,
                      !left              ? Palette::kGruePupil
                      : inner && row < 2 ? pupil
                                         : Palette::kGrueEye);
            });
            c.Band(y0 + 3, Palette::kGruePupil);
            break;
        case EyeStyle::Frog:
            for (int x0 : {1, 8}) {
                // The first free row over the measured head at depth 7. The bulge starts one row
                // lower to join the head, and the eye cells go on its front at depth 9.
                int base = c.Top(x0 + 1, 7) + 1;
                c.Fill({x0, base - 1, 6}, {x0 + 2, base + 1, 8}, r.body);
                for (int x = x0; x <= x0 + 2; ++x)
                    for (int y = base; y <= base + 1; ++y) {
                        bool inner = (x0 == 1 ? x > x0 : x < x0 + 2) && y == base;
                        c.Paint({x, y, 9}, inner ? pupil : Palette::kGrueEye);
                    }
            }
            break;
        case EyeStyle::Slit:
            for (int x = 1; x <= 10; ++x)
                for (int y = y0; y <= y0 + 2; ++y) PaintFront(c, x, y, r.belly);
            for (int x : {3, 4}) {
                Raise(c, x, y0 + 1, pupil);
                Raise(c, Mirror(x), y0 + 1, pupil);
            }
            break;
        case EyeStyle::Jack:
            EachEyeCell([&](int x, int row, bool) {
                bool middle = x == 3 || x == Mirror(3);
                // Painted into the surface, not raised, so the glowing triangle looks carved:
                // three cells below, one above.
                if (row == 0 || (row == 1 && middle)) PaintFront(c, x, y0 + row, pupil, true);
            });
            break;
    }
}

void DrawMouthAndCheeks(GrueCanvas& c, const GrueRecipe& r) {
    const int y = c.mouthY();
    if (r.eyes == EyeStyle::Jack) {
        const glm::vec4 glow = r.pupil;
        for (int x = 3; x <= 8; ++x) PaintFront(c, x, y - 1, glow, true);
        for (int x : {4, 7}) PaintFront(c, x, y, glow, true);
    } else if (r.eyes != EyeStyle::Visor) {
        // The visor gets no mouth, since its glass already covers this row.
        PaintFront(c, 5, y, Palette::kGrueMouth);
        PaintFront(c, 6, y, Palette::kGrueMouth);
    }
    if (r.cheeks.a <= 0.0f) return;
    for (int x : {1, 2}) {
        PaintFront(c, x, y, r.cheeks);
        PaintFront(c, Mirror(x), y, r.cheeks);
    }
}

bool Empty(const VoxelGrid& grid) {
    for (int y = 0; y < grid.size().y; ++y)
        for (int z = 0; z < grid.size().z; ++z)
            for (int x = 0; x < grid.size().x; ++x) {
                if (grid.At({x, y, z})) return false;
            }
    return true;
}

}  // namespace

GrueFigure BuildGrueFigure(const GrueRecipe& recipe) {
    GrueCanvas canvas(recipe.shape);
    DrawBody(canvas, recipe);
    // Must follow the body, feet included: until this call the landmarks are all 0.
    canvas.Measure();
    DrawPattern(canvas, recipe);
    DrawBelly(canvas, recipe);
    DrawEyes(canvas, recipe);
    DrawMouthAndCheeks(canvas, recipe);
    for (const GruePart& part : recipe.parts) DrawPart(canvas, part);
    return {canvas.TakeBody(), canvas.TakeGlow()};
}

std::shared_ptr<SceneObject> MakeGrueFigureModel(std::string name, const GrueFigure& figure) {
    auto model = MakeVoxelModel(std::move(name), figure.body);
    model->GetComponent<MeshRenderer>()->material().SetFloat(Material::kSmoothness, kGrueSmoothness);
    // A figure without glowing cells gets no child. Both grids share one size and pivot, so the
    // child lines up without an offset.
    if (!Empty(figure.glow)) {
        auto glow = MakeVoxelModel("Glow", figure.glow);
        glow->GetComponent<MeshRenderer>()->material().SetColor(Material::kEmissionColor, kGlowEmission);
        glow->SetParent(model.get(), false);
    }
    return model;
}

}  // namespace grue
