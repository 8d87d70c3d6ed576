#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace grue {

class SceneObject;
class Text;

// Tells the player, once for each time saving starts to fail, that progress cannot be saved and
// why; the game goes on meanwhile and saves again as soon as the store takes writes.
class SaveProblemNotice : public Cloneable<SaveProblemNotice> {
public:
    // The line's panel (shown and hidden) and its words.
    SceneObject* panel = nullptr;
    Text* text = nullptr;
    // Seconds the line stays while the player can see the game (loading screens do not count).
    float showSec = 6.0f;

    void Update() override;

private:
    float shownFor_ = 0.0f;
};

// A small dimmed panel with the line under the top of the play screen, above every other canvas,
// hidden until needed.
std::shared_ptr<SceneObject> BuildSaveProblemNotice();

}  // namespace grue
