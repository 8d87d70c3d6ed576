#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Text;
class SceneObject;

// One Grue of a gallery carousel: its skin code, its place in the kind, and whether it is locked.
struct SkinCarouselItem {
    std::string name;
    int index = 0;
    bool locked = false;
};

// The face of a carousel cell: the Grue's name, and the lock over a Grue not yet unlocked.
class SkinCell : public Cloneable<SkinCell> {
public:
    Ref<Text> label;
    Ref<SceneObject> lockMark;
    SkinCarouselItem item;

    void Show(const SkinCarouselItem& shown);
};

}  // namespace grue
