#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace grue {

// The root of a screen of widgets. Its widgets are authored in canvas units for a reference
// screen; the canvas scales them to the engine's screen size, so that the interface keeps its
// proportions at every render resolution. The canvas object sits at the screen's lower-left
// corner with that scale, which makes the world positions of its widgets screen pixels.
class Canvas : public Cloneable<Canvas> {
public:
    enum class ScaleMode {
        // By the width ratio, the height ratio, or a blend of the two (matchWidthOrHeight).
        MatchWidthOrHeight,
        // By the smaller of the two ratios: the whole reference screen fits, and a screen of
        // another shape gets more canvas on its longer side, so widgets anchored to the edges
        // move out to them instead of growing over the middle.
        Expand,
    };

    glm::vec2 referenceResolution{1080.0f, 2340.0f};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    // 0 scales by the width ratio, 1 by the height ratio, between blends the two.
    float matchWidthOrHeight = 0.0f;
    // Canvases are drawn in ascending order; higher ones lie on top and get touches first.
    int sortOrder = 0;
    // Off: touches pass through every widget of this canvas.
    bool pointerInputEnabled = true;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units, from the origin.
    Rect rect() const;
    // Puts the canvas object at the screen origin with the scale (done before each layout).
    void ApplyTransform();

    void Awake() override { ApplyTransform(); }
    void OnEnable() override;
    void OnDisable() override;

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
};

}  // namespace grue
