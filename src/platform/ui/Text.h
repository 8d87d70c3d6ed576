#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace grue {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

// A text in the widget's rectangle, in the font of the selected language.
class Text : public Cloneable<Text, Graphic> {
public:
    // Canvas units from one line to the next.
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // On: lines break at the rectangle's width; off: they run past it.
    bool wrap = false;
    // A rim around every glyph, so the text reads over any picture; none while the width is 0.
    // The width is in canvas units, like the font size.
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Texts are laid out glyph by glyph when drawn; as a mesh they have nothing of their own.
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

private:
    std::string text_;
};

}  // namespace grue
