#pragma once

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

namespace grue {

// The invisible spot on the play screen that opens the debug panel when held long enough, in
// debug builds only. Its button's press start and end are bound to PressStart and PressEnd.
class HiddenDebugButton : public Cloneable<HiddenDebugButton> {
public:
    float openTime = 3.0f;  // seconds the press must last (a setting)
    DateTime pressStartTime;
    bool mouseDown = false;

    void PressStart();
    void PressEnd() { mouseDown = false; }
    void Update() override;
};

}  // namespace grue
