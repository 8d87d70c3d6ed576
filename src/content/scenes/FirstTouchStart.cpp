/*
 * Takes the shared play status from Init to Home when the scene starts, then from Home to Playing
 * on a new touch or an axis key, as long as PlayerStatus::playable is set. A status other than
 * Init survives the start unchanged.
 */
#include "content/scenes/FirstTouchStart.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"
#include "state/PlayerStatus.h"

namespace grue {

void FirstTouchStart::Start() {
    if (PlayerStatus::playStatus == PlayStatus::Init) PlayerStatus::playStatus = PlayStatus::Home;
}

void FirstTouchStart::Update() {
    if (PlayerStatus::playStatus != PlayStatus::Home || !PlayerStatus::playable) return;
    const Input& input = Engine::Current().input();
    bool keyPressed = input.GetAxisRaw("Vertical") != 0.0f || input.GetAxisRaw("Horizontal") != 0.0f;
    bool touched = false;
    for (const Touch& touch : input.touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        // A touch on an interactable widget doesn't count, so pressing a button at Home doesn't
        // start the run.
        if (UISystem::HasCurrent() && UISystem::Current().IsPointerOverInteractable(touch.position)) continue;
        touched = true;
    }
    if (touched || keyPressed) PlayerStatus::playStatus = PlayStatus::Playing;
}

}  // namespace grue
