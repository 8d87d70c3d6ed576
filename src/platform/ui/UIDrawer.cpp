#include "platform/ui/UIDrawer.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color32.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LineBreaker.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDissolve.h"
#include "platform/ui/UIRect.h"

namespace grue {
namespace {

// Lines of a text as they are shown: its own line breaks, and with wrapping on, breaks where a
// line would pass the width.
std::vector<std::string_view> BreakLines(ImFont& font, float size, std::string_view text, float wrapWidth) {
    return LineBreaker::Break(text, wrapWidth, [&](std::string_view piece) {
        return font.CalcTextSizeA(size, FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size()).x;
    });
}

bool Empty(const Rect& r) {
    return r.width <= 0.0f || r.height <= 0.0f;
}

// The dissolve begun at or above the object: it cuts the object's drawing into its cells.
UIDissolve* DissolveOver(SceneObject* object) {
    for (; object; object = object->parent()) {
        auto* dissolve = object->GetComponent<UIDissolve>();
        if (dissolve && dissolve->enabled() && dissolve->progress() > 0.0f) return dissolve;
    }
    return nullptr;
}

}  // namespace

void UIDrawer::Draw(const UINode& node) {
    if (node.alpha <= 0.0f || Empty(node.clip)) return;
    for (auto* button : node.object->GetComponents<Button>()) {
        if (button->enabled()) button->ApplyStateSprite();
    }
    auto graphics = node.object->GetComponents<Graphic>();
    if (graphics.empty()) return;
    UIDissolve* dissolve = DissolveOver(node.object);
    auto* area = dissolve ? dissolve->GetComponent<UIRect>() : nullptr;
    if (!area || dissolve->columns <= 0 || dissolve->rows <= 0) {
        DrawGraphics(graphics, node, node.clip, node.alpha);
        return;
    }
    // Each cell still shown is the node drawn again, clipped to the cell and faded with it.
    const Rect whole = area->screenRect();
    const glm::vec2 cell{whole.width / static_cast<float>(dissolve->columns),
                         whole.height / static_cast<float>(dissolve->rows)};
    for (int row = 0; row < dissolve->rows; ++row) {
        for (int column = 0; column < dissolve->columns; ++column) {
            float shown = dissolve->CellAlpha(column, row);
            if (shown <= 0.0f) continue;
            Rect piece{whole.x + cell.x * static_cast<float>(column),
                       whole.y + cell.y * static_cast<float>(row), cell.x, cell.y};
            Rect clip = Intersect(node.clip, piece);
            if (!Empty(clip)) DrawGraphics(graphics, node, clip, node.alpha * shown);
        }
    }
}

void UIDrawer::DrawGraphics(const std::vector<Graphic*>& graphics, const UINode& node, const Rect& clip,
                            float alpha) {
    list_.PushClipRect(ToImGui({clip.x, clip.y + clip.height}), ToImGui({clip.x + clip.width, clip.y}), true);
    for (auto* graphic : graphics) {
        if (!graphic->enabled()) continue;
        if (auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawText(*text, node, alpha);
        } else {
            DrawMesh(*graphic, node, alpha);
        }
    }
    list_.PopClipRect();
}

ImU32 UIDrawer::ColorOf(glm::u8vec4 color, float alpha) const {
    return IM_COL32(color.x, color.y, color.z, ToColorByte(color.w / 255.0f * alpha));
}

void UIDrawer::DrawMesh(Graphic& graphic, const UINode& node, float alpha) {
    VertexHelper vh;
    graphic.OnPopulateMesh(vh);
    if (vh.currentIndexCount() == 0) return;
    // A clear graphic (a glitch overlay at rest, a tap area) shows nothing, yet would blend
    // every pixel it covers.
    const auto& vertices = vh.vertices();
    if (std::all_of(vertices.begin(), vertices.end(), [&](const UIVertex& v) {
            return ((ColorOf(v.color, alpha) >> IM_COL32_A_SHIFT) & 0xFF) == 0;
        }))
        return;
    std::shared_ptr<Texture> texture = graphic.mainTexture();
    if (texture) {
        unsigned textureName = textures_ ? textures_(texture) : 0;
        if (textureName == 0) return;  // not on the GPU (yet): nothing sensible to show
        list_.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textureName)));
    }
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    list_.PrimReserve(vh.currentIndexCount(), vh.currentVertCount());
    auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (int index : vh.indices()) list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + index));
    for (const UIVertex& v : vertices) {
        glm::vec2 screen(node.toScreen * glm::vec4(v.position, 1.0f));
        // Pictures are uploaded top row first, so the picture's bottom (v = 0) is GL's t = 1.
        ImVec2 uv = texture ? ImVec2(v.uv0.x, 1.0f - v.uv0.y) : white;
        list_.PrimWriteVtx(ToImGui(screen), uv, ColorOf(v.color, alpha));
    }
    if (texture) list_.PopTextureID();
}

void UIDrawer::DrawText(const Text& text, const UINode& node, float alpha) {
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    if (text.text().empty() || !font) return;
    float size = text.fontSize * glm::length(glm::vec3(node.toScreen[1]));
    if (size <= 0.0f) return;
    Rect box = ScreenBounds(node.toScreen, node.rect);
    auto lines = BreakLines(*font, size, text.text(), text.wrap ? box.width : 0.0f);
    float height = size * static_cast<float>(lines.size());

    int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
    float top = row == 0 ? box.y + box.height : row == 1 ? box.center().y + height * 0.5f : box.y + height;
    ImU32 color = ColorOf(ToColor32(text.color), alpha);
    const float rim = text.outlineWidth * glm::length(glm::vec3(node.toScreen[1]));
    ImU32 rimColor = ColorOf(ToColor32(text.outlineColor), alpha);
    for (const auto& line : lines) {
        const char* begin = line.data();
        const char* end = line.data() + line.size();
        float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
        float left = column == 0   ? box.x
                     : column == 1 ? box.center().x - width * 0.5f
                                   : box.x + box.width - width;
        // The rim is the glyphs drawn around the place in eight directions, under the text.
        if (rim > 0.0f) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    glm::vec2 offset = glm::normalize(glm::vec2(dx, dy)) * rim;
                    list_.AddText(font, size, ToImGui({left + offset.x, top + offset.y}), rimColor, begin,
                                  end);
                }
            }
        }
        list_.AddText(font, size, ToImGui({left, top}), color, begin, end);
        top -= size;
    }
}

}  // namespace grue
