#include "platform/render/Mesh.h"

#include <stdexcept>

namespace grue {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    for (std::uint32_t i : indices_) {
        if (i >= vertices_.size()) throw std::out_of_range("Mesh index past its vertices");
    }
    subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
    ComputeBounds();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (const SubMesh& s : subMeshes) {
        if (s.firstIndex + s.indexCount > indices_.size())
            throw std::out_of_range("Sub-mesh past the indices");
    }
    subMeshes_ = std::move(subMeshes);
    if (subMeshes_.empty()) subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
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
