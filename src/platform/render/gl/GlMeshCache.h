#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace grue {

// The GL copies of the meshes being drawn. Each mesh gets a vertex array whose per-instance
// inputs (locations 4-11) read the shared instance buffer; `BindInstances` points them at a
// batch. Meshes no longer drawn are released after a while.
class GlMeshCache {
public:
    static constexpr int kInstanceFloats = 32;

    explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array, uploading the mesh first if needed.
    void Bind(const std::shared_ptr<const Mesh>& mesh, std::int64_t frame);
    // Per-instance inputs of the bound vertex array start at this instance of the buffer.
    void BindInstances(std::size_t firstInstance);
    // Frees meshes unused for a while or no longer alive.
    void Sweep(std::int64_t frame);

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        std::int64_t lastFrame = 0;
    };
    void Upload(Entry& entry, const Mesh& mesh);
    static void Release(Entry& entry);

    GLuint instanceBuffer_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace grue
