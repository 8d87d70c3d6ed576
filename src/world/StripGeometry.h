#pragma once

namespace grue::strip {

// The strip's layout, shared by everything that places, reads or crosses its rows. Rows lie one
// unit apart along x; across a row the lateral cells, one unit wide, run along z from -kEdgeCell
// to kEdgeCell with the centre line at 0. Just off the strip, at ±kWallCell, every row is walled.
inline constexpr float kCellSize = 1.0f;
inline constexpr int kEdgeCell = 10;
inline constexpr int kWallCell = kEdgeCell + 1;
inline constexpr int kCellCount = 2 * kEdgeCell + 1;
// The lateral distance from the centre line to the outer side of the edge cells.
inline constexpr float kHalfWidth = static_cast<float>(kEdgeCell) + 0.5f * kCellSize;

// A log carries its rider no farther out than the middle of the edge cells; a sideways hop with the
// flow is refused half a cell before, where the ride would carry the glide past that.
inline constexpr float kLogRideEdge = static_cast<float>(kEdgeCell);
inline constexpr float kLogHopEdge = kLogRideEdge - 0.5f * kCellSize;

}  // namespace grue::strip
