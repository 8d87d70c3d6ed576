#pragma once

#include <memory>
#include <utility>

#include "platform/core/Globals.h"

namespace grue {

// The one implementation of a platform seam that the process uses, from activation on (null
// before; a global reset clears it). Each seam derives from it.
template <class Seam>
class ActiveService {
public:
    static void Activate(std::shared_ptr<Seam> service) {
        // Registered with the first activation: before it there is nothing to clear.
        static const GlobalReset reset([] { active_.reset(); });
        active_ = std::move(service);
    }
    static Seam* Active() { return active_.get(); }

private:
    static inline std::shared_ptr<Seam> active_;
};

}  // namespace grue
