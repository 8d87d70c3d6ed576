/*
 * Keeps one shared list of panels, which each panel joins when enabled and leaves when disabled.
 */
#include "platform/ui/ImGuiPanel.h"

#include <algorithm>

namespace grue {
namespace {

std::vector<ImGuiPanel*>& EnabledPanels() {
    // Holds plain pointers and owns none of the panels.
    static std::vector<ImGuiPanel*> panels;
    return panels;
}

}  // namespace

void ImGuiPanel::OnEnable() {
    EnabledPanels().push_back(this);
}

void ImGuiPanel::OnDisable() {
    auto& panels = EnabledPanels();
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
}

const std::vector<ImGuiPanel*>& ImGuiPanel::Enabled() {
    return EnabledPanels();
}

}  // namespace grue
