#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace grue {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};  // multiplied with the material colour: voxel models colour their faces here
    glm::vec2 uv{0.0f};
};

// A range of the index list drawn with one material of the renderer.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A part of a wide mesh by place: its own stretch of the index list and its own bounds, so a view
// draws only the parts it sees.
struct MeshPiece {
    SubMesh range;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

// The faces of a mesh that look one way, as a voxel model's do: a stretch of the index list (and
// of the vertices) whose triangles all face `normal`. `plane` is the least dot(normal, p) over
// its vertices: a viewer short of it, along the normal, sees none of them.
struct FacingRun {
    SubMesh range;
    glm::vec3 normal{0.0f};
    float plane = 0.0f;
};

// Triangles in the object's own space. Meshes are shared by every object that shows them (a row
// of identical cubes shares one), and are never changed once a renderer draws them.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // At least one: the whole index list when the mesh was not split.
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    // Splits the triangles into parts drawn with different materials (a body and its eyes).
    void SetSubMeshes(std::vector<SubMesh> subMeshes);

    // A floor runs far past the view's sides, and the software renderer lights every vertex it is
    // given before it can drop a triangle off screen. Sorts the triangles, by their centres, into
    // pieces of `size` (metres along x and z) that views cull on their own; the triangles drawn
    // stay the same. For a mesh of one material only.
    void SplitIntoPieces(glm::vec2 size);
    // Empty when the mesh is drawn whole.
    const std::vector<MeshPiece>& pieces() const { return pieces_; }

    // Gives a mesh of one material its runs of faces by facing, which must follow one another
    // through the whole index list; each run's plane is measured here. The software renderer
    // lights every vertex of a draw before it drops the faces turned away, so views draw only the
    // stretch of runs that face them. Splitting into pieces regroups the faces and drops the runs.
    void SetFacingRuns(std::vector<FacingRun> runs);
    // Empty when the mesh has none.
    const std::vector<FacingRun>& facingRuns() const { return facingRuns_; }
    // The shortest stretch of the index list that holds every run facing `viewer`, in the mesh's
    // own space: a point (w = 1), or the direction toward a viewer at infinity (w = 0), as a
    // sun's view. The whole list when the mesh has no runs; empty when no run faces the viewer.
    SubMesh FacingStretch(const glm::vec4& viewer) const;

    // The same solid in fewer triangles, without colours or shading, which the shadow map draws in
    // this mesh's place; none: the shadow map draws the mesh itself.
    const std::shared_ptr<const Mesh>& casterShape() const { return casterShape_; }
    void SetCasterShape(std::shared_ptr<const Mesh> shape) { casterShape_ = std::move(shape); }

    // Axis-aligned bounds of the vertices, for culling and sorting.
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

private:
    void ComputeBounds();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    std::vector<MeshPiece> pieces_;
    std::vector<FacingRun> facingRuns_;
    std::shared_ptr<const Mesh> casterShape_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace grue
