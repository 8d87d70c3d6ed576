/*
 * Keeps sprites in one map keyed by name; registering a name again replaces its sprite.
 */
#include "platform/ui/SpriteLibrary.h"

#include <map>

#include "platform/core/Globals.h"

namespace grue {
namespace {

std::map<std::string, Sprite, std::less<>>& Sprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

const GlobalReset reset([] { SpriteLibrary::Clear(); });

}  // namespace

void SpriteLibrary::Register(Sprite sprite) {
    // Copied out first, because the call below moves the sprite and its name in the same argument
    // list.
    std::string name = sprite.name;
    Sprites().insert_or_assign(std::move(name), std::move(sprite));
}

Sprite SpriteLibrary::Find(std::string_view name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? Sprite{} : it->second;
}

void SpriteLibrary::Clear() {
    Sprites().clear();
}

}  // namespace grue
