#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

namespace grue {

// An RGBA picture, 8 bits a channel, rows from the top down (the way PNG files and people read
// them). Screen captures, textures and the frames of animated pictures all travel as this.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 255});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);

    // Takes over width × height pixels, rows from the top down.
    static Image FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    std::vector<std::uint8_t> EncodePng() const;
    // False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
    // Nothing when the bytes are not a picture stb_image can read.
    static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
    static std::optional<Image> ReadPng(const std::filesystem::path& file);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace grue
