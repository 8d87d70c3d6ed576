#pragma once

#include <cstdint>
#include <vector>

namespace grue {

// The movie of the loading overlay: a looping GIF, seen from above, of a Grue hopping up the
// strip over grass, roads and rivers while the world scrolls after it. Drawn here in code, at a
// twelfth of the portrait screen (shown stretched), a few seconds longer than the stretch a
// movie load shows.
std::vector<std::uint8_t> MakeLoadingMovieGif();

}  // namespace grue
