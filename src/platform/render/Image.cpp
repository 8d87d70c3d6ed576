/*
 * Holds a picture as tightly packed RGBA bytes, row after row, and moves it to and from PNG
 * through stb. The file functions are thin layers over the in-memory ones, so checks and limits
 * sit in the latter. Reading reports failure with an empty optional, writing with an empty vector
 * or false. Shrinking averages blocks of source pixels.
 */
#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace grue {
namespace {

constexpr int kChannels = 4;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int width, int height, glm::u8vec4 fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * kChannels) {
    for (std::size_t i = 0; i < pixels_.size(); i += kChannels) std::memcpy(&pixels_[i], &fill[0], kChannels);
}

// The coordinates are not checked: x must lie in [0, width) and y in [0, height).
glm::u8vec4 Image::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 colour) {
    std::memcpy(&pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels], &colour[0], kChannels);
}

// Takes over the buffer without copying when the caller moves it in; the size must be exactly
// width × height × 4.
Image Image::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width) * height * kChannels) {
        throw std::invalid_argument("the pixels do not fill the picture");
    }
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_ = std::move(rgba);
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    // An empty result also stands for failure, which is how WritePng notices it.
    if (empty()) return out;
    stbi_write_png_to_func(&AppendBytes, &out, width_, height_, kChannels, pixels_.data(),
                           width_ * kChannels);
    return out;
}

bool Image::WritePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    // stb takes the length as an int.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    // Reads just the header, so a picture with too long a side is turned away before memory for
    // its pixels is allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) return std::nullopt;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    // The last argument asks for four channels whatever the file holds; `channels` receives the
    // file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, kChannels);
    if (!data) return std::nullopt;
    Image image;
    image.width_ = w;
    image.height_ = h;
    image.pixels_.assign(data, data + static_cast<std::size_t>(w) * h * kChannels);
    stbi_image_free(data);
    return image;
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

Image Image::FitWithin(glm::ivec2 size) const {
    // Never enlarges: a picture that already fits comes back as a copy.
    if (empty() || size.x <= 0 || size.y <= 0 || (width_ <= size.x && height_ <= size.y)) return *this;
    // The tighter side decides: 400 × 100 into 100 × 100 gives scale 0.25 and a result of 100 ×
    // 25.
    double scale = std::min(static_cast<double>(size.x) / width_, static_cast<double>(size.y) / height_);
    // A very thin picture could round down to nothing, so each side keeps at least one pixel.
    int w = std::max(1, static_cast<int>(width_ * scale));
    int h = std::max(1, static_cast<int>(height_ * scale));
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        // Each output row covers a run of source rows, without gaps or overlap when shrinking: 5
        // rows into 2 gives rows 0 to 1 and 2 to 4. The 64-bit product cannot overflow.
        int y0 = static_cast<int>(static_cast<std::int64_t>(y) * height_ / h);
        int y1 = std::max(y0 + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * height_ / h));
        for (int x = 0; x < w; ++x) {
            int x0 = static_cast<int>(static_cast<std::int64_t>(x) * width_ / w);
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * width_ / w));
            // Wider than the 8-bit channels, which would overflow after a few bright pixels.
            glm::u32vec4 sum(0);
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) sum += glm::u32vec4(At(sx, sy));
            }
            auto count = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
            // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3,
            // not 2.
            out.Set(x, y, glm::u8vec4((sum + count / 2) / count));
        }
    }
    return out;
}

}  // namespace grue
