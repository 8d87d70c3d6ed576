/*
 * Writes voxels into two palette-indexed grids and answers questions about the shape drawn in
 * them. The shape methods only choose cells and leave the writing to Paint, which keeps the grids
 * exclusive; index 0 means empty. Front, Top, headTop, eyeY and mouthY read what Measure recorded,
 * while Filled, FrontNow and BackNow read the live grids. A caller therefore draws the body, calls
 * Measure, and only then relies on the landmarks.
 */
#include "content/skins/GrueCanvas.h"

#include <cmath>

namespace grue {

GrueCanvas::GrueCanvas(const BodyShape& shape)
    : shape_(shape), body_(kSize, kVoxelSize), glow_(kSize, kVoxelSize) {}

// The known list mirrors the grid's palette: the colour at position i is taken to have index i +
// 1, because 0 is the empty cell. That holds only while colours enter a grid through here, in step
// with its list. Colours match by exact equality.
std::uint8_t GrueCanvas::IndexOf(VoxelGrid& grid, std::vector<glm::vec4>& known, const glm::vec4& colour) {
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i] == colour) return static_cast<std::uint8_t>(i + 1);
    }
    known.push_back(colour);
    return grid.AddColour(colour);
}

void GrueCanvas::Paint(glm::ivec3 cell, const glm::vec4& colour, bool glow) {
    // A colour without alpha means "not set": the cell keeps what it had and is not erased.
    if (colour.a <= 0.0f) return;
    if (glow) {
        body_.Set(cell, 0);
        glow_.Set(cell, IndexOf(glow_, glowColours_, colour));
    } else {
        glow_.Set(cell, 0);
        body_.Set(cell, IndexOf(body_, bodyColours_, colour));
    }
}

void GrueCanvas::Fill(glm::ivec3 from, glm::ivec3 to, const glm::vec4& colour, bool glow) {
    glm::ivec3 lo = glm::min(from, to), hi = glm::max(from, to);
    for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z)
            for (int x = lo.x; x <= hi.x; ++x) Paint({x, y, z}, colour, glow);
}

void GrueCanvas::Clear(glm::ivec3 cell) {
    body_.Set(cell, 0);
    glow_.Set(cell, 0);
}

bool GrueCanvas::Filled(glm::ivec3 cell) const {
    return body_.At(cell) != 0 || glow_.At(cell) != 0;
}

// A superellipsoid: exponent 2 gives an ellipsoid, larger ones a boxier body. The block is 12
// cells wide, so its axis runs between cells 5 and 6, whose centres lie at -0.5 and +0.5.
bool GrueCanvas::InBody(glm::ivec3 c) const {
    glm::vec3 d(AxisDX(c.x), static_cast<float>(c.y) + 0.5f - shape_.centreY, AxisDZ(c.z));
    d = glm::abs(d / shape_.radius);
    float e = shape_.roundness;
    return std::pow(d.x, e) + std::pow(d.y, e) + std::pow(d.z, e) <= 1.0f;
}

void GrueCanvas::Disc(int y, float radius, const glm::vec4& colour, bool glow, float cx, float cz) {
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            // With the default centre the nearest cell centres are about 0.71 away, so a smaller
            // radius paints nothing, while 0.8 paints 2 x 2 cells.
            float dx = static_cast<float>(x) + 0.5f - cx, dz = static_cast<float>(z) + 0.5f - cz;
            if (dx * dx + dz * dz <= radius * radius) Paint({x, y, z}, colour, glow);
        }
}

void GrueCanvas::Ring(int y, float inner, float outer, const glm::vec4& colour, bool glow) {
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            float r = std::hypot(AxisDX(x), AxisDZ(z));
            if (r >= inner && r <= outer) Paint({x, y, z}, colour, glow);
        }
}

void GrueCanvas::Dome(int y, float radius, const glm::vec4& colour) {
    for (int level = 0; level < static_cast<int>(std::ceil(radius)); ++level) {
        float h = static_cast<float>(level) + 0.5f;
        // Keeps the square root from going negative: radius 4.3 allows five levels, but the fifth
        // has h = 4.5.
        if (h > radius) break;
        Disc(y + level, std::sqrt(radius * radius - h * h) + 0.35f, colour);
    }
}

void GrueCanvas::Band(int y, const glm::vec4& colour) {
    std::vector<glm::ivec3> shell;
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            glm::ivec3 c{x, y, z};
            if (!Filled(c)) continue;
            for (glm::ivec3 d :
                 {glm::ivec3(1, 0, 0), glm::ivec3(-1, 0, 0), glm::ivec3(0, 0, 1), glm::ivec3(0, 0, -1)}) {
                // One empty neighbour at the side is enough; diagonals and the rows above and
                // below do not count.
                if (!Filled(c + d)) {
                    shell.push_back(c);
                    break;
                }
            }
        }
    for (glm::ivec3 c : shell) Paint(c, colour);
}

void GrueCanvas::Measure() {
    for (int x = 0; x < kSize.x; ++x) {
        for (int y = 0; y < kSize.y; ++y) {
            front_[x][y] = -1;
            for (int z = kSize.z - 1; z >= 0; --z) {
                if (Filled({x, y, z})) {
                    front_[x][y] = z;
                    break;
                }
            }
        }
        for (int z = 0; z < kSize.z; ++z) {
            top_[x][z] = -1;
            for (int y = kSize.y - 1; y >= 0; --y) {
                if (Filled({x, y, z})) {
                    top_[x][z] = y;
                    break;
                }
            }
        }
    }
    // Column (5, 5), next to the axis, stands for the crown. If it is empty, Top gives -1 and
    // headTop_ becomes 0.
    headTop_ = Top(5, 5) + 1;
    eyeY_ = static_cast<int>(std::floor(shape_.centreY));
}

int GrueCanvas::Front(int x, int y) const {
    if (x < 0 || x >= kSize.x || y < 0 || y >= kSize.y) return -1;
    return front_[x][y];
}

int GrueCanvas::FrontNow(int x, int y) const {
    for (int z = kSize.z - 1; z >= 0; --z) {
        if (Filled({x, y, z})) return z;
    }
    return -1;
}

int GrueCanvas::BackNow(int x, int y) const {
    for (int z = 0; z < kSize.z; ++z) {
        if (Filled({x, y, z})) return z;
    }
    return -1;
}

int GrueCanvas::Top(int x, int z) const {
    if (x < 0 || x >= kSize.x || z < 0 || z >= kSize.z) return -1;
    return top_[x][z];
}

}  // namespace grue
