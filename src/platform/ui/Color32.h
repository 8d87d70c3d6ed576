#pragma once

#include <glm/glm.hpp>

namespace grue {

// A colour channel in 0..1 as an 8-bit value: clamped, times 255 (in single precision), rounded
// half to even, so a channel landing on 2.5 gives 2 and one landing on 3.5 gives 4.
unsigned char ToColorByte(float channel);
glm::u8vec4 ToColor32(const glm::vec4& color);

}  // namespace grue
