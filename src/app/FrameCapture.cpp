/*
 * Joins the renderer's screen readback to the PNG writer and reduces the outcome to one bool.
 */
#include "app/FrameCapture.h"

#include <cstdio>

#include "platform/render/RenderSystem.h"

namespace grue {

bool WriteFrameCapture(RenderSystem& renderer, const std::filesystem::path& file) {
    if (renderer.CaptureScreen().WritePng(file)) return true;
    std::fprintf(stderr, "grue: cannot write the capture to %s\n", file.c_str());
    return false;
}

}  // namespace grue
