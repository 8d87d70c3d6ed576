#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"

namespace grue {

// A picture for the interface: a texture (or part of one) with the name content gave it. The
// name is what tells sprites apart where no texture exists yet (headless runs, tests).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in fractions of its size, origin at the picture's lower left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    bool empty() const { return name.empty() && !texture; }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace grue
