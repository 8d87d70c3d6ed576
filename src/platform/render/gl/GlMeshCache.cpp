/*
 * Keeps one vertex array with its vertex and index buffers per mesh, keyed by the mesh's address.
 * Bind uploads on first use and stamps the frame, BindInstances then aims the bound array at a
 * batch in the shared instance buffer, and Sweep uses the stamps to drop idle entries. The
 * instance buffer belongs to the caller and is not deleted here.
 */
#include "platform/render/gl/GlMeshCache.h"

#include <cstddef>

namespace grue {
namespace {

constexpr std::int64_t kUnusedFramesBeforeRelease = 300;
// 32 floats make 128 bytes, exactly the eight vec4 inputs set up below; the three constants must
// change together.
constexpr GLsizei kInstanceStride = GlMeshCache::kInstanceFloats * sizeof(float);
constexpr GLuint kFirstInstanceLocation = 4;
constexpr GLuint kInstanceVec4Count = 8;

void VertexInput(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

// Deletes GL objects, so the context must still be current.
GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_) Release(entry);
}

void GlMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh, std::int64_t frame) {
    // An unknown mesh gets an empty entry here, whose zero vertex array leads to the upload.
    Entry& entry = entries_[mesh.get()];
    // A new mesh may sit where a freed one was: the weak pointer tells them apart.
    if (entry.vertexArray == 0 || entry.mesh.lock() != mesh) {
        Release(entry);
        entry.mesh = mesh;
        Upload(entry, *mesh);
    }
    entry.lastFrame = frame;
    glBindVertexArray(entry.vertexArray);
}

void GlMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    VertexInput(0, 3, offsetof(Vertex, position));
    VertexInput(1, 3, offsetof(Vertex, normal));
    VertexInput(2, 4, offsetof(Vertex, colour));
    VertexInput(3, 2, offsetof(Vertex, uv));
    glGenBuffers(1, &entry.indexBuffer);
    // The vertex array records this binding, so it must be bound already; afterwards binding the
    // array alone brings the indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < kInstanceVec4Count; ++i) {
        glEnableVertexAttribArray(kFirstInstanceLocation + i);
        // A divisor of 1 advances the input once per instance instead of once per vertex.
        glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
    }
    BindInstances(0);
}

void GlMeshCache::BindInstances(std::size_t firstInstance) {
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this bind has to
    // precede the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Instance 10 starts at byte 1280, so its third vec4, at location 6, is read from byte 1312.
    std::size_t base = firstInstance * kInstanceStride;
    for (GLuint i = 0; i < kInstanceVec4Count; ++i) {
        glVertexAttribPointer(kFirstInstanceLocation + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
    }
}

void GlMeshCache::Sweep(std::int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A living mesh last bound in frame 100 is kept through frame 400 and released by a sweep
        // from 401 on.
        if (it->second.mesh.expired() || frame - it->second.lastFrame > kUnusedFramesBeforeRelease) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Release(Entry& entry) {
    // A fresh entry has nothing to delete; Bind relies on this when it releases before each
    // upload.
    if (entry.vertexArray == 0) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
}

}  // namespace grue
