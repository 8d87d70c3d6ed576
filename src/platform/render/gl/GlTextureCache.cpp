/*
 * Keeps a GL texture for each Texture drawn, keyed by the object's address. Name finds or creates
 * the entry, uploads the pixels if they are new or changed, and stamps the frame; Sweep uses that
 * stamp to release textures no longer drawn. Entries hold weak pointers, so the cache does not
 * keep a Texture alive.
 */
#include "platform/render/gl/GlTextureCache.h"

namespace grue {
namespace {

constexpr std::int64_t kUnusedFramesBeforeRelease = 300;

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter needs mipmaps; with this single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

void GlTextureCache::Bind(const std::shared_ptr<Texture>& texture, std::int64_t frame) {
    // The name comes first, since an upload changes the active unit and its binding.
    GLuint name = Name(texture, frame);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
}

GLuint GlTextureCache::Name(const std::shared_ptr<Texture>& texture, std::int64_t frame) {
    if (!texture || texture->image().empty()) return white_;
    Entry& entry = entries_[texture.get()];
    // A new Texture can be given the address of a dead one. The expired weak pointer then differs
    // from it, so the pixels are uploaded whatever the version, into the GL name already there.
    if (entry.id == 0 || entry.texture.lock() != texture) {
        if (entry.id == 0) glGenTextures(1, &entry.id);
        entry.texture = texture;
        Upload(entry, *texture);
    } else if (entry.version != texture->version()) {
        Upload(entry, *texture);
    }
    entry.lastFrame = frame;
    return entry.id;
}

void GlTextureCache::Upload(Entry& entry, const Texture& texture) {
    const Image& image = texture.image();
    // Unit 0 is the materials' own: the shadow map on unit 1 stays bound.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    GLint filter = texture.smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.version = texture.version();
}

void GlTextureCache::Sweep(std::int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 100 survives the sweep of frame 400 and goes in that of 401.
        // A live texture released this way is uploaded again at its next use.
        if (it->second.texture.expired() || frame - it->second.lastFrame > kUnusedFramesBeforeRelease) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace grue
