#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace grue {

// Interface pictures by name, so that tables (the localized pictures) can name a sprite that
// content made. Cleared by the global reset.
class SpriteLibrary {
public:
    static void Register(Sprite sprite);
    // The sprite of that name; an empty sprite for a name nobody registered.
    static Sprite Find(std::string_view name);
    static void Clear();
};

}  // namespace grue
