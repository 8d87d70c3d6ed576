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
    // No screen the game draws on is wider or taller: a file that claims more is not one of its
    // pictures, and decoding it could take gigabytes.
    static constexpr int kMaxSide = 8192;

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
    // Nothing when the bytes are not a picture stb_image can read, or when its header gives a
    // side larger than kMaxSide (checked before anything is decoded).
    static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
    static std::optional<Image> ReadPng(const std::filesystem::path& file);

    // The picture shrunk to fit within the size, keeping its proportions (each new pixel the
    // average of those it covers); as it is when it already fits.
    Image FitWithin(glm::ivec2 size) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace grue
