#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/Image.h"

namespace grue {

// Reads the game's picture back without holding up a frame: the GL copies it into a buffer of
// its own behind the frame's drawing, the buffer is opened only once the GL reports the copy
// done, and its rows come over into the picture a stripe a frame, turned top-down on the way
// (GL rows run from the bottom up). One read at a time.
class GlScreenReader {
public:
    GlScreenReader() = default;
    ~GlScreenReader();
    GlScreenReader(const GlScreenReader&) = delete;
    GlScreenReader& operator=(const GlScreenReader&) = delete;

    // Sizes the buffer for pictures of this size while no read is pending. A fresh store of a
    // full screen costs the software renderer about a frame's time, which the frame of a capture
    // must not pay.
    void Reserve(glm::ivec2 size);
    // Queues the read of the framebuffer's colour; a read still pending is dropped.
    void Start(GLuint framebuffer, glm::ivec2 size, std::int64_t frame);
    // The picture once it is whole: nothing before that, in the frame of Start or without a read.
    // An empty picture when the GL lost it.
    std::optional<Image> TryTake(std::int64_t frame);
    // The picture of the read started, waiting for it; empty without a read.
    Image Take();

private:
    bool CopyDone() const;
    void Allocate(glm::ivec2 size);
    bool Map();
    // True once the picture is whole.
    bool CopyRows(int rows);
    Image Finish();
    void Drop();

    GLuint buffer_ = 0;
    glm::ivec2 size_{0};
    bool reading_ = false;
    GLsync fence_ = nullptr;
    // Of the read, then of the last stripe copied.
    std::int64_t frame_ = 0;
    const std::uint8_t* mapped_ = nullptr;
    std::vector<std::uint8_t> rows_;  // the picture so far, from the top
};

}  // namespace grue
