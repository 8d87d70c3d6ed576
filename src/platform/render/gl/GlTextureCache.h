#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace grue {

// The GL copies of the textures being drawn, re-uploaded when a texture's picture changes (the
// frames of an animated GIF). A null texture binds plain white.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds to texture unit 0.
    void Bind(const std::shared_ptr<Texture>& texture, std::int64_t frame);
    // The GL name, uploading the picture first when it is new or changed.
    GLuint Name(const std::shared_ptr<Texture>& texture, std::int64_t frame);
    void Sweep(std::int64_t frame);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        GLuint id = 0;
        std::uint64_t version = 0;
        std::int64_t lastFrame = 0;
    };
    static void Upload(Entry& entry, const Texture& texture);

    GLuint white_ = 0;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace grue
