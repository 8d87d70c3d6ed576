#pragma once

#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/UITree.h"

namespace grue {

class Graphic;
class Text;

// Gives the GL name of a texture, uploading it first if need be; 0 when it cannot.
using TextureResolver = std::function<unsigned(const std::shared_ptr<Texture>&)>;

// Emits the graphics of laid-out nodes into an ImGui draw list: our screen pixels (origin lower
// left, y up) become ImGui's (origin upper left, y down), textures are sampled the way the
// renderer uploads pictures (top row first), and each vertex's alpha is multiplied by its groups'.
class UIDrawer {
public:
    UIDrawer(ImDrawList& list, float screenHeight, ImFont* font, const TextureResolver& textures)
        : list_(list), screenHeight_(screenHeight), font_(font), textures_(textures) {}

    void Draw(const UINode& node);

private:
    // The node's graphics inside clip, at alpha.
    void DrawGraphics(const std::vector<Graphic*>& graphics, const UINode& node, const Rect& clip, float alpha);
    void DrawMesh(Graphic& graphic, const UINode& node, float alpha);
    void DrawText(const Text& text, const UINode& node, float alpha);
    ImVec2 ToImGui(glm::vec2 screen) const { return {screen.x, screenHeight_ - screen.y}; }
    ImU32 ColorOf(glm::u8vec4 color, float alpha) const;

    ImDrawList& list_;
    float screenHeight_;
    ImFont* font_;
    const TextureResolver& textures_;
};

}  // namespace grue
