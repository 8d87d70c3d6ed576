#pragma once

#include "platform/core/Component.h"

namespace grue {

// The death menu's headline: how far the run went and the death message chosen for it, in the
// selected language. Written when the menu opens.
class DeathMenuMessage : public Cloneable<DeathMenuMessage> {
public:
    void OnEnable() override;
};

}  // namespace grue
