#pragma once

#include <memory>
#include <vector>

namespace grue {

struct TerrainPattern;

// Every terrain theme, freshly built (meadow, desert, snow). Skins share these instances, so a
// change the strip makes to a theme's templates lasts as long as the skins that carry it.
std::vector<std::shared_ptr<TerrainPattern>> AllTerrainPatterns();

}  // namespace grue
