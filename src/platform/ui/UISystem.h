#pragma once

#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIDrawer.h"
#include "platform/ui/UIFonts.h"

namespace grue {

// The interface: lays out the widgets of every canvas, hands the frame's touches to them and
// draws them over the 3D picture. One runs at a time and registers itself with the engine.
//
// Touches are dispatched in the engine's render step, so a click fires in the frame whose touch
// list shows the finger's Ended phase, after that frame's Update. Drawing happens when the
// renderer calls DrawOverlay after the 3D pass; headless runs never draw and need no GL. While an
// ImGuiPanel is open, ImGui's frame is made in the render step instead (so the panel hears its
// input headless too) and the next drawing shows that frame.
class UISystem final : public EngineSystem, public OverlayPass {
public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Current();
    static bool HasCurrent();

    // The render step: this frame's touches go to the widgets.
    void Render() override;
    // Draws the widgets into the bound framebuffer (the game's screen) through ImGui's GL backend.
    void DrawOverlay(glm::ivec2 screenSize, glm::ivec2 pixelSize) override;

    // "Is this touch over an interface element": true over any widget that catches touches (a
    // button, even a disabled one, a slider, a carousel, a picture marked as raycast target).
    bool IsPointerOverInteractable(glm::vec2 screenPoint);

    // Rebuilds the font atlas for these texts (every text of the tables); digits and the Latin
    // set are always in. Drawing builds it from the localization tables if nobody did before.
    FontAtlasStats BuildFontAtlas(const std::vector<std::string>& allTexts);
    // Takes an atlas that is being built elsewhere (the window's start-up builds it beside its
    // other work); the first drawing waits for it. Only before anything has been drawn. When it
    // holds one language's face, the first drawing sets a worker on the full atlas, which the
    // drawing takes as soon as it is built; until then every language draws with that face.
    void UseFontsWhenBuilt(std::future<std::unique_ptr<UIFonts>> fonts);
    // The face that texts use from now on: "JPN", "ENG", "CHS" or "CHT". Follows the selected
    // locale by itself.
    void SetLanguageFont(std::string_view languageCode);
    const std::string& languageFont() const { return languageFont_; }
    const UIFonts& fonts();

    // How pictures reach the GPU; without it only untextured graphics and texts are drawn.
    void SetTextureResolver(TextureResolver resolver) { textures_ = std::move(resolver); }
    // The frame's widgets as ImGui draw data, without GL (the overlay draws this; tests read it).
    ImDrawData* BuildDrawData(glm::ivec2 screenSize, glm::vec2 pixelsPerPoint = glm::vec2(1.0f));
    // Frees the GL objects while the GL context still exists.
    void ShutdownRendering();

private:
    void EnsureContext();
    void AwaitFonts();
    // Starts the full atlas after a partial one, and swaps it in once built.
    void CompleteFonts();
    // The first finger as ImGui's mouse, the frame's typed text and editing keys as its keyboard.
    void FeedPanelInput();
    // The frame's touches less the fingers that went down on a panel.
    std::vector<Touch> TouchesOffPanels();

    Engine& engine_;
    PointerDispatcher dispatcher_;
    std::unique_ptr<UIFonts> fonts_ = std::make_unique<UIFonts>();
    std::future<std::unique_ptr<UIFonts>> pendingFonts_;
    std::future<std::unique_ptr<UIFonts>> fullFonts_;
    std::string languageFont_ = Localization::kFallbackLocale;
    Localization::LocaleNotice::Id localeSubscription_ = 0;
    TextureResolver textures_;
    ImGuiContext* context_ = nullptr;
    bool glReady_ = false;  // the GL backend is initialised
    bool glDrawn_ = false;  // and has made its objects
    bool fontTextureStale_ = false;
    glm::vec2 pixelsPerPoint_{1.0f};  // window pixels per interface point, as last drawn
    bool panelFrameBuilt_ = false;  // the render step made ImGui's frame with the panels
    std::vector<int> panelFingers_;
};

}  // namespace grue
