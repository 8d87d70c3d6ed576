#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace grue {

// A tool window made of ImGui's own widgets (the debug panel), drawn over the game's widgets
// while its component is enabled. While any is open the interface runs ImGui's frame in its
// render step, headless too, feeding it the first finger as the mouse and the typed text and
// editing keys; a finger that goes down on a panel stays the panel's and reaches no widget.
class ImGuiPanel : public Component {
public:
    // Inside ImGui's frame: Begin, widgets, End.
    virtual void DrawPanel() = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled panels, in the order they were enabled.
    static const std::vector<ImGuiPanel*>& Enabled();
};

}  // namespace grue
