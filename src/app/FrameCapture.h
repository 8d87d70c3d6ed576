#pragma once

#include <filesystem>

namespace grue {

class RenderSystem;

// Writes the picture of the frame just drawn as PNG; on failure says so on stderr.
bool WriteFrameCapture(RenderSystem& renderer, const std::filesystem::path& file);

}  // namespace grue
