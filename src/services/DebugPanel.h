#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ImGuiPanel.h"
#include "services/DebugButton.h"

namespace grue {

// The cheat panel of debug builds, an ImGui window shown while the play screen's debug canvas is:
// the shared input text, one button per debug action, and a close button back to the home screen.
class DebugPanel : public Cloneable<DebugPanel, ImGuiPanel> {
public:
    static constexpr const char* kCloseLabel = "Close";
    static constexpr const char* kInputLabel = "##input";

    DebugButton debugButton;

    void Start() override;
    void DrawPanel() override;

    // Where the last frame drew a widget (by its label), in screen pixels (origin lower left):
    // for scripts and tests that press it. Nothing before the panel's first frame.
    std::optional<glm::vec2> WidgetCenter(std::string_view label) const;

private:
    void Remember(const char* label);
    // The text box edits a fixed buffer; the shared text is copied in and out around it.
    std::array<char, 64> buffer_{};
    std::map<std::string, glm::vec2, std::less<>> centers_;
};

}  // namespace grue
