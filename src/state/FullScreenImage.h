#pragma once

#include "platform/core/Component.h"

namespace grue {

// The click target of the album's full-screen picture: a tap anywhere puts it away.
class FullScreenImage : public Cloneable<FullScreenImage> {
public:
    void OnClick();
};

}  // namespace grue
