/*
 * Converts float colours to bytes, applying the same rounding to alpha as to the colour channels.
 */
#include "platform/ui/Color32.h"

#include <algorithm>
#include <cmath>

namespace grue {

unsigned char ToColorByte(float channel) {
    float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    float down = std::floor(scaled);
    float fraction = scaled - down;
    float rounded = down;
    // A channel of 0.5 scales to 127.5; 127 is odd, so the half goes up to 128.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(down, 2.0f) != 0.0f)) rounded = down + 1.0f;
    return static_cast<unsigned char>(rounded);
}

glm::u8vec4 ToColor32(const glm::vec4& color) {
    return {ToColorByte(color.x), ToColorByte(color.y), ToColorByte(color.z), ToColorByte(color.w)};
}

}  // namespace grue
