#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace grue {

// Ground that only draws, laid flush against the strip's ends: ahead of the newest row, where the
// view reaches a few rows past what the strip keeps ready, and behind the oldest, which the home
// screen looks back over. It follows the rows each frame and never touches what plays.
class StripBackdrop : public Cloneable<StripBackdrop> {
public:
    // Rows the slab covers; its mesh shades them as the strip's own rows are shaded.
    static constexpr int kRows = 16;

    bool ahead = true;  // past the newest row, or behind the oldest
    // The slab's mesh with its first row even, and with it odd, so its board of rows runs on
    // from the strip's.
    std::shared_ptr<const Mesh> evenFirst;
    std::shared_ptr<const Mesh> oddFirst;

    void LateUpdate() override;
};

}  // namespace grue
