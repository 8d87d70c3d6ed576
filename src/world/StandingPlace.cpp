/*
 * Hands blocked cells back to the strip; clearing the list makes repeat calls no-ops.
 */
#include "world/StandingPlace.h"

#include "world/TerrainGenerator.h"

namespace grue {

void StandingPlace::Leave() {
    if (TerrainGenerator::Instance) TerrainGenerator::Instance->FreeCells(cells);
    cells.clear();
}

}  // namespace grue
