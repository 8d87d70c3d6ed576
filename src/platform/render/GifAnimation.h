#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Image.h"

namespace grue {

// An animated GIF as a viewer shows it: every frame already composited onto the full canvas.
// giflib decodes the frames but leaves the disposal rules to the caller; they are applied here.
class GifAnimation {
public:
    struct Frame {
        std::shared_ptr<const Image> image;
        float duration = 0.1f;  // seconds
    };

    // A frame for Encode: one palette index per canvas pixel, rows top-down.
    struct IndexedFrame {
        std::vector<std::uint8_t> indices;
        int delayCentiseconds = 10;
        // Pixels of this index show what lies beneath; -1 for none.
        int transparentIndex = -1;
        // Clears the canvas before the next frame; otherwise the next frame's transparent pixels
        // keep this frame's colours.
        bool clearAfter = false;
    };

    // Throws std::runtime_error when the bytes are not a readable GIF or hold no frame.
    static GifAnimation Decode(std::span<const std::uint8_t> bytes);
    // A looping GIF of full-canvas frames. The palette holds at most 256 colours.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<glm::u8vec3>& palette,
                                            const std::vector<IndexedFrame>& frames);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Frame>& frames() const { return frames_; }
    float loopDuration() const;
    // The frame shown `seconds` after the start of a looping playback.
    std::size_t FrameAt(double seconds) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace grue
