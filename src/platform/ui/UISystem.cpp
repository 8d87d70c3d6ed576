#include "platform/ui/UISystem.h"

#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/ImGuiPanel.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

UISystem* current = nullptr;

// The backend's shaders in the form GL 3.3 core (and GL ES 3 later) accepts.
constexpr const char* kGlslVersion = "#version 330 core";

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {
    if (current) throw std::logic_error("Only one interface may run at a time");
    current = this;
    engine_.AddSystem(this);
    SetLanguageFont(Localization::SelectedLocale());
    localeSubscription_ =
        Localization::SubscribeLocaleChanged([this](const std::string& locale) { SetLanguageFont(locale); });
}

UISystem::~UISystem() {
    Localization::UnsubscribeLocaleChanged(localeSubscription_);
    ShutdownRendering();
    if (context_) ImGui::DestroyContext(context_);
    engine_.RemoveSystem(this);
    current = nullptr;
}

UISystem& UISystem::Current() {
    if (!current) throw std::logic_error("No interface is running");
    return *current;
}

bool UISystem::HasCurrent() {
    return current != nullptr;
}

void UISystem::Render() {
    if (ImGuiPanel::Enabled().empty()) {
        panelFrameBuilt_ = false;
        panelFingers_.clear();
        dispatcher_.Dispatch(engine_.input().touches());
        return;
    }
    EnsureContext();
    ImGui::SetCurrentContext(context_);
    FeedPanelInput();
    BuildDrawData({engine_.screenWidth(), engine_.screenHeight()}, pixelsPerPoint_);
    panelFrameBuilt_ = true;
    dispatcher_.Dispatch(TouchesOffPanels());
}

void UISystem::FeedPanelInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = engine_.input();
    const auto& touches = input.touches();
    io.MouseDown[0] = false;
    if (!touches.empty()) {
        const Touch& finger = touches.front();
        io.MousePos = ImVec2(finger.position.x, static_cast<float>(engine_.screenHeight()) - finger.position.y);
        io.MouseDown[0] = finger.phase != TouchPhase::Ended && finger.phase != TouchPhase::Canceled;
    }
    for (int key = 0; key < static_cast<int>(EditKey::Count); ++key) {
        io.KeysDown[key] = input.IsKeyDown(static_cast<EditKey>(key));
    }
    if (!input.typedText().empty()) io.AddInputCharactersUTF8(input.typedText().c_str());
}

std::vector<Touch> UISystem::TouchesOffPanels() {
    bool overPanel = ImGui::GetIO().WantCaptureMouse;
    std::vector<Touch> off;
    for (const Touch& touch : engine_.input().touches()) {
        auto owned = std::find(panelFingers_.begin(), panelFingers_.end(), touch.fingerId);
        if (touch.phase == TouchPhase::Began && overPanel && owned == panelFingers_.end()) {
            panelFingers_.push_back(touch.fingerId);
            continue;
        }
        if (owned == panelFingers_.end()) {
            off.push_back(touch);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            panelFingers_.erase(owned);
        }
    }
    return off;
}

bool UISystem::IsPointerOverInteractable(glm::vec2 screenPoint) {
    return UITree::Raycast(screenPoint) != nullptr;
}

FontAtlasStats UISystem::BuildFontAtlas(const std::vector<std::string>& allTexts) {
    AwaitFonts();
    FontAtlasStats stats = fonts_->Build(allTexts);
    fontTextureStale_ = glDrawn_;
    return stats;
}

void UISystem::SetLanguageFont(std::string_view languageCode) {
    languageFont_ = languageCode;
}

void UISystem::UseFontsWhenBuilt(std::future<std::unique_ptr<UIFonts>> fonts) {
    // The drawing context keeps the atlas it was made with.
    if (context_) throw std::logic_error("The interface's fonts are set before its first drawing");
    pendingFonts_ = std::move(fonts);
}

void UISystem::AwaitFonts() {
    if (!pendingFonts_.valid()) return;
    fonts_ = pendingFonts_.get();
    fontTextureStale_ = glDrawn_;
}

void UISystem::CompleteFonts() {
    if (!fonts_->partial()) return;
    if (!fullFonts_.valid()) {
        fullFonts_ = UIFonts::BuildInBackground(AllLocalizedTexts());
        return;
    }
    if (fullFonts_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    fonts_ = fullFonts_.get();
    // The context draws with whatever atlas it is pointed at between frames; the old one goes now.
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().Fonts = &fonts_->atlas();
    fontTextureStale_ = glDrawn_;
}

const UIFonts& UISystem::fonts() {
    AwaitFonts();
    return *fonts_;
}

void UISystem::EnsureContext() {
    AwaitFonts();
    if (!fonts_->built()) BuildFontAtlas(AllLocalizedTexts());
    if (context_) return;
    context_ = ImGui::CreateContext(&fonts_->atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;
    constexpr std::pair<ImGuiKey_, EditKey> kKeys[] = {
        {ImGuiKey_Backspace, EditKey::Backspace}, {ImGuiKey_Delete, EditKey::Delete},
        {ImGuiKey_Enter, EditKey::Enter},         {ImGuiKey_LeftArrow, EditKey::Left},
        {ImGuiKey_RightArrow, EditKey::Right},    {ImGuiKey_Home, EditKey::Home},
        {ImGuiKey_End, EditKey::End},             {ImGuiKey_Tab, EditKey::Tab},
    };
    for (const auto& [imguiKey, key] : kKeys) io.KeyMap[imguiKey] = static_cast<int>(key);
}

ImDrawData* UISystem::BuildDrawData(glm::ivec2 screenSize, glm::vec2 pixelsPerPoint) {
    EnsureContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    // The backend scales the geometry up to the window's pixels: glyphs are sampled from the
    // atlas at the size they show, not shrunk and then blown up with the 3D picture.
    io.DisplayFramebufferScale = ImVec2(pixelsPerPoint.x, pixelsPerPoint.y);
    io.DeltaTime = std::max(engine_.clock().deltaTime(), 1e-4f);
    ImGui::NewFrame();
    UIDrawer drawer(*ImGui::GetBackgroundDrawList(), static_cast<float>(screenSize.y),
                    fonts_->FontFor(languageFont_), textures_);
    UITree::Visit([&](const UINode& node) { drawer.Draw(node); });
    auto panels = ImGuiPanel::Enabled();  // a panel may close itself
    for (ImGuiPanel* panel : panels) Guarded([&] { panel->DrawPanel(); });
    ImGui::Render();
    return ImGui::GetDrawData();
}

void UISystem::DrawOverlay(glm::ivec2 screenSize, glm::ivec2 pixelSize) {
    EnsureContext();
    ImGui::SetCurrentContext(context_);
    if (!glReady_) {
        glReady_ = ImGui_ImplOpenGL3_Init(kGlslVersion);
        if (!glReady_) {
            Log::Warning("UI renderer could not start");
            return;
        }
    }
    // From the second frame on, so the first one shares the machine with no font work.
    if (glDrawn_) CompleteFonts();
    if (fontTextureStale_) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        fontTextureStale_ = false;
    }
    // The first call makes the backend's objects, the font texture among them.
    ImGui_ImplOpenGL3_NewFrame();
    glDrawn_ = true;
    // The interface draws at the window's own pixels whatever the 3D view's scale.
    pixelsPerPoint_ = glm::vec2(pixelSize) / glm::vec2(screenSize);
    // With a panel open the frame was made in the last render step, with its input.
    ImGui_ImplOpenGL3_RenderDrawData(panelFrameBuilt_ ? ImGui::GetDrawData() : BuildDrawData(screenSize, pixelsPerPoint_));
}

void UISystem::ShutdownRendering() {
    if (!glReady_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    glReady_ = false;
    glDrawn_ = false;
}

}  // namespace grue
