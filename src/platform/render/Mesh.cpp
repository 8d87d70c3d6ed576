/*
 * Holds a mesh's geometry and the ways its index list can be divided: by material, by place or by
 * facing. The constructor checks the indices and measures the bounds; the other setters then rely
 * on both. Dividing by place or by facing needs a single material, and splitting into pieces
 * rewrites vertices and indices, so facing runs have to be set after it to survive.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace grue {

// Every index is checked once here, so the later methods can look up vertices without testing
// again.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    for (std::uint32_t i : indices_) {
        if (i >= vertices_.size()) throw std::out_of_range("Mesh index past its vertices");
    }
    subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
    ComputeBounds();
}

// All checks come before the assignment, so a throw leaves the old ranges in place. An empty list
// brings back one range over the whole mesh.
void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (const SubMesh& s : subMeshes) {
        if (s.firstIndex + s.indexCount > indices_.size())
            throw std::out_of_range("Sub-mesh past the indices");
    }
    if (!pieces_.empty()) throw std::logic_error("A mesh split into pieces keeps one material");
    if (!facingRuns_.empty()) throw std::logic_error("A mesh in facing runs keeps one material");
    subMeshes_ = std::move(subMeshes);
    if (subMeshes_.empty()) subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
}

void Mesh::SplitIntoPieces(glm::vec2 size) {
    if (subMeshes_.size() != 1) throw std::logic_error("Only a mesh of one material splits into pieces");
    if (size.x <= 0.0f || size.y <= 0.0f) throw std::invalid_argument("Mesh pieces need a positive size");
    // Triangles by the cell of their centre, in x-then-z cell order; a cell is centred on the
    // origin, which is the middle of a floor.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> cells;
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        glm::vec3 centre = (vertices_[indices_[t]].position + vertices_[indices_[t + 1]].position +
                            vertices_[indices_[t + 2]].position) /
                           3.0f;
        // Rounding to the nearest cell centres cell 0 on the origin: with a size of 10, a centre
        // at x = 4 gives 0 and one at x = 6 gives 1, so cell 0 reaches from -5 to 5.
        auto& cell = cells[{static_cast<int>(std::lround(centre.x / size.x)),
                            static_cast<int>(std::lround(centre.z / size.y))}];
        cell.insert(cell.end(), indices_.begin() + static_cast<std::ptrdiff_t>(t),
                    indices_.begin() + static_cast<std::ptrdiff_t>(t) + 3);
    }
    // Each piece gets its own run of vertices as well: the software renderer lights every vertex
    // between the lowest and the highest index a draw names.
    std::vector<Vertex> vertices;
    // The cells hold copies of the old indices, so the list can be refilled now; the old vertices
    // are still read until the swap after the loop.
    indices_.clear();
    pieces_.clear();
    for (const auto& [cell, triangles] : cells) {
        // Bounds start at a real vertex, since starting at zero would stretch them to the origin.
        MeshPiece piece{
            {static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(triangles.size())},
            vertices_[triangles.front()].position,
            vertices_[triangles.front()].position};
        // Numbering starts afresh for each piece, so a vertex used by two pieces is copied into
        // both. With 20 vertices already written, old indices 7, 9, 7 become 20, 21, 20.
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
        for (std::uint32_t i : triangles) {
            auto [at, fresh] = renumbered.try_emplace(i, static_cast<std::uint32_t>(vertices.size()));
            if (fresh) vertices.push_back(vertices_[i]);
            indices_.push_back(at->second);
            piece.boundsMin = glm::min(piece.boundsMin, vertices_[i].position);
            piece.boundsMax = glm::max(piece.boundsMax, vertices_[i].position);
        }
        pieces_.push_back(piece);
    }
    vertices_ = std::move(vertices);
    subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
    facingRuns_.clear();
}

void Mesh::SetFacingRuns(std::vector<FacingRun> runs) {
    if (subMeshes_.size() != 1) throw std::logic_error("Only a mesh of one material has facing runs");
    std::uint32_t next = 0;
    // `next` is where the following run must start: runs of 6 and 12 indices begin at 0 and 6 and
    // fit a mesh of 18. The runs are stored only after the last check, so a throw keeps the
    // previous ones.
    for (FacingRun& run : runs) {
        if (run.range.firstIndex != next || run.range.indexCount == 0)
            throw std::invalid_argument("Facing runs must follow one another without gaps");
        next += run.range.indexCount;
        if (next > indices_.size()) throw std::out_of_range("Facing run past the indices");
        run.plane = glm::dot(run.normal, vertices_[indices_[run.range.firstIndex]].position);
        for (std::uint32_t i = run.range.firstIndex; i < next; ++i)
            run.plane = std::min(run.plane, glm::dot(run.normal, vertices_[indices_[i]].position));
    }
    if (next != indices_.size()) throw std::invalid_argument("Facing runs must cover the whole mesh");
    facingRuns_ = std::move(runs);
}

SubMesh Mesh::FacingStretch(const glm::vec4& viewer) const {
    // No viewer to speak of (a view that cannot be inverted): everything, as a draw without runs.
    bool known = viewer != glm::vec4(0.0f) && !glm::any(glm::isnan(viewer)) && !glm::any(glm::isinf(viewer));
    if (facingRuns_.empty() || !known) return subMeshes_.front();
    // Kept a hair short of edge-on, so rounding never drops a face the rasteriser would draw.
    constexpr float kTolerance = 1e-4f;
    bool atInfinity = std::abs(viewer.w) <= 1e-6f;
    // A viewer at infinity is only a direction, and its distance outweighs any plane offset, so
    // the test below compares with 0 instead of the run's plane.
    glm::vec3 from = atInfinity ? glm::normalize(glm::vec3(viewer)) : glm::vec3(viewer) / viewer.w;
    auto faces = [&](const FacingRun& run) {
        return glm::dot(run.normal, from) > (atInfinity ? 0.0f : run.plane) - kTolerance;
    };
    auto first = std::find_if(facingRuns_.begin(), facingRuns_.end(), faces);
    if (first == facingRuns_.end()) return SubMesh{0, 0};
    // Runs turned away between the first and last facing ones are included, as one draw needs one
    // unbroken range. With four runs of 6 indices where the second and fourth face the viewer, the
    // result starts at 6 and counts 18.
    auto last = std::find_if(facingRuns_.rbegin(), facingRuns_.rend(), faces);
    std::uint32_t end = last->range.firstIndex + last->range.indexCount;
    return SubMesh{first->range.firstIndex, end - first->range.firstIndex};
}

void Mesh::ComputeBounds() {
    if (vertices_.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    boundsMin_ = boundsMax_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
}

}  // namespace grue
