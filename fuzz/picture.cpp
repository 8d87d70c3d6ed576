// A picture file from the album folder, as the game decodes it.
#include <cstdint>
#include <span>

#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grue::Image::DecodePng(std::span<const std::uint8_t>(data, size));
    return 0;
}
