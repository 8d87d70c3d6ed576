#pragma once

#include <cstdint>
#include <vector>

namespace grue {

// The RedavIvo's glitch: a looping GIF of torn colour bands and static over a see-through ground,
// a fifth of the portrait screen's size (shown stretched, its pixels big and hard). It is drawn
// here in code, so the game carries no picture files.
std::vector<std::uint8_t> MakeGlitchGif();

}  // namespace grue
