#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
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

glm::u8vec4 Image::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 colour) {
    std::memcpy(&pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels], &colour[0], kChannels);
}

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
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, kChannels);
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

}  // namespace grue
