#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace grue {

class SceneObject;
class Selectable;

// One object of a canvas as the interface sees it in this frame's layout.
struct UINode {
    SceneObject* object = nullptr;
    Rect rect;                   // its rectangle in its own space (canvas units)
    glm::mat4 toScreen{1.0f};    // its own space to screen pixels
    float alpha = 1.0f;          // product of the transparency groups on it and above
    bool catchesTouches = true;  // its canvas takes touches and no hidden group blocks them
    Rect clip;                   // screen pixels: only what lies inside is drawn and touched
};

// The widgets of every enabled canvas, laid out and walked in drawing order: canvases by sort
// order (then in the order they were enabled), within a canvas parents before children and earlier
// siblings first, so that later nodes lie on top. Canvases inside another canvas are walked with it.
class UITree {
public:
    static void Visit(const std::function<void(const UINode&)>& visit);
    // Lays out every widget (the visit does it as it goes).
    static void Layout();
    // The topmost object under the point that catches touches: a widget that takes touches or a
    // graphic that is a raycast target. Null over the bare game.
    static SceneObject* Raycast(glm::vec2 screenPoint);
    // The nearest enabled widget at or above the object that takes presses or drags.
    static Selectable* PressHandlerOf(SceneObject* object);
    static Selectable* DragHandlerOf(SceneObject* object);
};

}  // namespace grue
