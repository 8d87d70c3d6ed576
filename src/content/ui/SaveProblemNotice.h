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
    Text* text = nullptr;
    float showSec = 6.0f;

    void Update() override;

private:
    float shownFor_ = 0.0f;
};

// A small line near the bottom of the play screen, above every other canvas, hidden until needed.
std::shared_ptr<SceneObject> BuildSaveProblemNotice();

}  // namespace grue
