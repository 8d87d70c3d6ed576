#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Image.h"

namespace grue {

// A picture that materials and overlays show. It holds only the pixels; the GL renderer uploads
// them when it first draws the texture and again whenever the picture is replaced, so textures
// exist (and can be tested) without a GPU.
class Texture {
public:
    explicit Texture(std::shared_ptr<const Image> image, bool smooth = true)
        : image_(std::move(image)), smooth_(smooth) {}

    const Image& image() const { return *image_; }
    const std::shared_ptr<const Image>& shared() const { return image_; }
    void SetImage(std::shared_ptr<const Image> image) {
        image_ = std::move(image);
        ++version_;
    }
    // Changes each time the picture is replaced.
    std::uint64_t version() const { return version_; }
    // Linear filtering; false keeps hard pixel edges.
    bool smooth() const { return smooth_; }

private:
    std::shared_ptr<const Image> image_;
    std::uint64_t version_ = 0;
    bool smooth_;
};

}  // namespace grue
