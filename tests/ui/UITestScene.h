#pragma once

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "support/TestEngine.h"

namespace grue::testing {

// A headless engine with the interface running and one canvas whose units are screen pixels
// (reference resolution = the test screen), plus helpers to place widgets and move a finger.
class UITestScene : public ::testing::Test {
protected:
    UITestScene() : ui_(engine_.engine()) {
        canvasObject_ = engine_->CreateObject("Canvas");
        canvas_ = canvasObject_->AddComponent<Canvas>();
        canvas_->referenceResolution = {static_cast<float>(engine_->screenWidth()),
                                        static_cast<float>(engine_->screenHeight())};
    }

    // A widget whose lower-left corner is at (x, y) in its parent, of size w × h.
    SceneObject* Widget(const std::string& name, float x, float y, float w, float h,
                        SceneObject* parent = nullptr) {
        SceneObject* object = engine_->CreateObject(name, parent ? parent : canvasObject_);
        auto* rect = object->AddComponent<UIRect>();
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {w, h};
        return object;
    }

    // A button that counts its clicks in *clicks.
    Button* MakeButton(const std::string& name, float x, float y, float w, float h, int* clicks,
                       SceneObject* parent = nullptr) {
        SceneObject* object = Widget(name, x, y, w, h, parent);
        object->AddComponent<Picture>();
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // One frame for each step of the finger: down at the first point, moves, up at the last.
    void Swipe(const std::vector<glm::vec2>& path, int finger = 0) {
        Input& input = engine_->input();
        input.FingerDown(finger, path.front());
        engine_.Step();
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            input.FingerMove(finger, path[i]);
            engine_.Step();
        }
        input.FingerUp(finger, path.back());
        engine_.Step();
        engine_.Step();  // the finger leaves the list
    }
    void Tap(glm::vec2 point) { Swipe({point, point}); }

    TestEngine engine_;
    UISystem ui_;
    SceneObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace grue::testing
