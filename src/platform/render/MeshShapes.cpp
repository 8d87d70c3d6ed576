/*
 * Builds simple meshes out of quads and triangle fans. Each shape works out its corners and
 * outward normals, and AddTriangle settles the winding, so callers only need to list corners in
 * order round the edge. Vertices are not shared between faces, which gives each face its own
 * normal and texture coordinates.
 */
#include "platform/render/MeshShapes.h"

#include <cmath>

namespace grue::MeshShapes {
namespace {

constexpr float kPi = 3.14159265358979f;

// Outward facing: the triangle's cross product points along the normal.
void AddTriangle(std::vector<std::uint32_t>& indices, const std::vector<Vertex>& vertices, std::uint32_t a,
                 std::uint32_t b, std::uint32_t c, const glm::vec3& normal) {
    glm::vec3 n =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // A negative dot product means the triangle winds the wrong way for its normal; swapping two
    // corners reverses it.
    if (glm::dot(n, normal) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace

void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
             const glm::vec3 (&corners)[4], const glm::vec3& normal, const glm::vec4 (&colours)[4]) {
    // Corners 0 and 1 take the bottom of the texture and 2 and 3 the top, so the order of corners
    // decides which way up a picture appears.
    static const glm::vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], normal, colours[i], kUvs[i]});
    // Split along the diagonal whose ends are lighter, so shading across the quad stays even.
    auto brightness = [&](int i) { return colours[i].r + colours[i].g + colours[i].b; };
    float diagonal02 = brightness(0) + brightness(2);
    float diagonal13 = brightness(1) + brightness(3);
    // Corner brightnesses of 3, 1, 3, 1 give 6 against 2 and split along 0-2. A tie also takes
    // 0-2, so evenly coloured quads split alike.
    if (diagonal02 >= diagonal13) {
        AddTriangle(indices, vertices, base, base + 1, base + 2, normal);
        AddTriangle(indices, vertices, base, base + 2, base + 3, normal);
    } else {
        AddTriangle(indices, vertices, base + 1, base + 2, base + 3, normal);
        AddTriangle(indices, vertices, base + 1, base + 3, base, normal);
    }
}

std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec4& colour) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::vec3 h = size * 0.5f;
    const glm::vec4 colours[4] = {colour, colour, colour, colour};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes span the face: for axis 1 (y) these are 2 (z) and 0 (x).
        int u = (axis + 1) % 3;
        int w = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = side;
            glm::vec3 corners[4];
            // The signs walk round the edge; a crossing order would make the two triangles
            // overlap.
            const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = side * h[axis];
                corners[i][u] = signs[i][0] * h[u];
                corners[i][w] = signs[i][1] * h[w];
            }
            AddQuad(vertices, indices, corners, normal, colours);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& colour) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::vec2 h = size * 0.5f;
    // The edge at -z comes first and so takes v = 1, leaving v = 0 for the edge at +z.
    const glm::vec3 corners[4] = {{-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}};
    const glm::vec4 colours[4] = {colour, colour, colour, colour};
    AddQuad(vertices, indices, corners, glm::vec3(0, 1, 0), colours);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

// Needs at least three segments: with two, the rim points lie opposite each other and their
// midpoint has no direction to normalise.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, const glm::vec4& colour) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float top = height * 0.5f;
    auto rim = [&](int i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec2(std::cos(a), std::sin(a)) * radius;
    };
    const glm::vec4 colours[4] = {colour, colour, colour, colour};
    for (int i = 0; i < segments; ++i) {
        glm::vec2 p = rim(i), q = rim(i + 1);
        // One normal through the middle of the facet serves all four corners, which keeps the side
        // flat-shaded.
        glm::vec2 mid = glm::normalize((p + q) * 0.5f);
        const glm::vec3 side[4] = {{p.x, -top, p.y}, {q.x, -top, q.y}, {q.x, top, q.y}, {p.x, top, p.y}};
        AddQuad(vertices, indices, side, glm::vec3(mid.x, 0.0f, mid.y), colours);
    }
    for (float y : {-top, top}) {
        glm::vec3 normal(0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f);
        auto centre = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({glm::vec3(0, y, 0), normal, colour, glm::vec2(0.5f)});
        // The first rim point is repeated at the end, so the fan needs no wrap-around: with 8
        // segments, the last triangle uses centre + 8 and centre + 9.
        for (int i = 0; i <= segments; ++i) {
            glm::vec2 p = rim(i);
            // Maps the disc onto the texture: -radius becomes 0, the centre 0.5 and +radius 1, so
            // the radius must not be zero.
            vertices.push_back({glm::vec3(p.x, y, p.y), normal, colour, p / (2.0f * radius) + 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            AddTriangle(indices, vertices, centre, centre + 1 + i, centre + 2 + i, normal);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace grue::MeshShapes
