/*
 * Layout, drawing order and hit testing all come from one depth-first walk that starts at the
 * enabled canvases with no enabled canvas above them. On the way down, each object gets a node
 * derived from its parent's, and its layout is written before the callback sees it. A raycast is
 * such a walk too, so it also refreshes the layout. The handler searches go the other way,
 * climbing from an object through its parents.
 */
#include "platform/ui/UITree.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIRect.h"

namespace grue {
namespace {

// Scale applies first, then rotation, then translation, so a widget turns and grows about its
// pivot, the origin of its rectangle.
glm::mat4 LocalMatrix(const SceneObject& object) {
    return glm::translate(glm::mat4(1.0f), object.localPosition) * glm::mat4_cast(object.localRotation) *
           glm::scale(glm::mat4(1.0f), object.localScale);
}

template <class F>
void Walk(SceneObject& object, const UINode& parent, const F& visit) {
    if (object.destroyed() || !object.activeSelf()) return;
    UINode node = parent;
    node.object = &object;
    auto* canvas = object.GetComponent<Canvas>();
    auto* rect = object.GetComponent<UIRect>();
    // An enabled canvas takes precedence over a UIRect on the same object. It replaces the
    // inherited matrix instead of multiplying it, while alpha and clip still come from above.
    if (canvas && canvas->enabled()) {
        canvas->ApplyTransform();
        node.rect = canvas->rect();
        node.toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(canvas->scaleFactor()));
        node.catchesTouches = parent.catchesTouches && canvas->pointerInputEnabled;
    } else if (rect && rect->enabled()) {
        rect->Layout(parent.rect);
        node.rect = rect->rect();
        node.toScreen = parent.toScreen * LocalMatrix(object);
    } else {
        node.rect = parent.rect;
        node.rect.x -= object.localPosition.x;
        node.rect.y -= object.localPosition.y;
        node.toScreen = parent.toScreen * LocalMatrix(object);
    }
    for (auto* group : object.GetComponents<TransparencyGroup>()) {
        if (!group->enabled()) continue;
        node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        // Tests the accumulated alpha, so a group at 1 under one at 0 blocks as well. Children
        // copy the node, so nothing below can turn touches back on, not even a nested canvas.
        if (group->blocksRaycasts && node.alpha <= 0.0f) node.catchesTouches = false;
    }
    visit(node);
    UINode childParent = node;
    // Only the children's clip narrows; the widget itself keeps the one it inherited. A rotated
    // viewport clips to its upright screen bounds, which are larger than its own shape.
    if (rect && rect->enabled() && rect->clipChildren) {
        childParent.clip = Intersect(node.clip, ScreenBounds(node.toScreen, node.rect));
    }
    // A callback may change the children; walk a copy.
    auto children = object.children();
    for (auto& child : children) Walk(*child, childParent, visit);
}

bool HasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) return true;
    }
    return false;
}

bool CatchesTouches(const SceneObject& object) {
    for (auto* selectable : object.GetComponents<Selectable>()) {
        if (selectable->enabled()) return true;
    }
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled() && graphic->raycastTarget) return true;
    }
    return false;
}

// The clip is tested in screen pixels but the rectangle in the node's own space, so a rotated
// widget is hit by its real shape.
bool Contains(const UINode& node, glm::vec2 screenPoint) {
    if (!node.clip.Contains(screenPoint)) return false;
    glm::vec4 local = glm::inverse(node.toScreen) * glm::vec4(screenPoint, 0.0f, 1.0f);
    return node.rect.Contains(glm::vec2(local));
}

}  // namespace

void UITree::Visit(const std::function<void(const UINode&)>& visit) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::Enabled()) {
        if (!HasCanvasAbove(*canvas->gameObject())) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    Engine& engine = Engine::Current();
    UINode screen;
    screen.clip = {0.0f, 0.0f, static_cast<float>(engine.screenWidth()),
                   static_cast<float>(engine.screenHeight())};
    for (Canvas* canvas : roots) Walk(*canvas->gameObject(), screen, visit);
}

void UITree::Layout() {
    Visit([](const UINode&) {});
}

SceneObject* UITree::Raycast(glm::vec2 screenPoint) {
    SceneObject* top = nullptr;
    Visit([&](const UINode& node) {
        // Later nodes lie on top, so each hit overwrites the one before and the walk must run to
        // its end.
        if (node.catchesTouches && CatchesTouches(*node.object) && Contains(node, screenPoint))
            top = node.object;
    });
    return top;
}

Selectable* UITree::PressHandlerOf(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (auto* selectable : o->GetComponents<Selectable>()) {
            if (selectable->enabled()) return selectable;
        }
    }
    return nullptr;
}

// Passes over selectables that don't handle drags, so a press and a drag begun on the same object
// may reach different widgets.
Selectable* UITree::DragHandlerOf(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (auto* selectable : o->GetComponents<Selectable>()) {
            if (selectable->enabled() && selectable->HandlesDrag()) return selectable;
        }
    }
    return nullptr;
}

}  // namespace grue
