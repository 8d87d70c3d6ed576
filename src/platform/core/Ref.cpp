#include "platform/core/Ref.h"

namespace grue {

thread_local CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() { current_ = previous_; }

void CloneContext::RemapAll(const CloneMap& map) {
    // Remapping assigns refs, which must not register again.
    current_ = previous_;
    for (const auto& t : tracked_) t.remap(t.ref, map);
    current_ = this;
    tracked_.clear();
}

}  // namespace grue
