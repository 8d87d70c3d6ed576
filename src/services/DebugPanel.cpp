/*
 * Draws the debug window afresh each frame and passes its clicks to DebugButton. The shared text
 * goes into a fixed buffer and back before the buttons are drawn, so an action pressed in this
 * frame reads what was just typed. Remember follows each widget and stores its centre for
 * WidgetCenter.
 */
#include "services/DebugPanel.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "state/PlayerStatus.h"

namespace grue {
namespace {

// The panel is laid out for the reference portrait screen and scaled to the real one.
constexpr float kReferenceHeight = 2340.0f;
constexpr float kFontScale = 1.0f;          // of the atlas's 48-pixel faces at the reference height
constexpr glm::vec2 kOrigin{0.05f, 0.18f};  // fractions of the screen, from the top left
constexpr float kWidth = 0.9f;

// Keeps at most 63 bytes, leaving room for the terminator.
void CopyInto(std::array<char, 64>& buffer, const std::string& text) {
    std::size_t n = std::min(text.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

void DebugPanel::Start() {
    debugButton.Start();
}

void DebugPanel::DrawPanel() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float scale = screen.y / kReferenceHeight;
    ImGui::SetNextWindowPos({screen.x * kOrigin.x, screen.y * kOrigin.y});
    // A height of 0 lets ImGui fit the window to its contents.
    ImGui::SetNextWindowSize({screen.x * kWidth, 0.0f});
    // The three pushes are undone by PopStyleVar(3), so the counts must agree. On a screen 1170
    // pixels high the scale is 0.5 and this padding becomes 12 by 9.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {24.0f * scale, 18.0f * scale});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {24.0f * scale, 24.0f * scale});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {30.0f * scale, 30.0f * scale});
    ImGui::Begin("Debug", nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(kFontScale * scale);

    CopyInto(buffer_, debugButton.inputText);
    ImGui::SetNextItemWidth(-1.0f);
    if (ImGui::InputText(kInputLabel, buffer_.data(), buffer_.size())) debugButton.inputText = buffer_.data();
    Remember(kInputLabel);

    // Two buttons and one gap fill a row: 1000 pixels with a gap of 24 give 488 each.
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
    const auto& bindings = DebugButton::Bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (i % 2 == 1) ImGui::SameLine();
        if (ImGui::Button(bindings[i].label, {half, 0.0f})) debugButton.Press(bindings[i].action);
        Remember(bindings[i].label);
    }
    // While playable is false a click changes nothing.
    if (ImGui::Button(kCloseLabel, {-1.0f, 0.0f}) && PlayerStatus::playable) {
        PlayerStatus::playStatus = PlayStatus::Home;
    }
    Remember(kCloseLabel);
    ImGui::End();
    ImGui::PopStyleVar(3);
}

// Call it right after the widget, because ImGui reports the rectangle of the last item. The y axis
// is flipped: 100 to 200 from the top of a 2340-pixel screen becomes 2190.
void DebugPanel::Remember(const char* label) {
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    float height = ImGui::GetIO().DisplaySize.y;
    centers_[label] = {(min.x + max.x) * 0.5f, height - (min.y + max.y) * 0.5f};
}

std::optional<glm::vec2> DebugPanel::WidgetCenter(std::string_view label) const {
    auto it = centers_.find(label);
    if (it == centers_.end()) return std::nullopt;
    return it->second;
}

}  // namespace grue
