#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Text.h"

namespace grue {

// The start of the game: loads the play scene behind a loading screen that shows a percentage,
// and keeps the screen up until the login bonus check has ended. Runs once per process.
class StartScript : public Cloneable<StartScript> {
public:
    static StartScript* Instance;

    // Lets the start scene's own objects wake before the play scene starts building.
    static constexpr float kStartDelay = 0.01f;
    // How long "Loading... 100%" stays before the loading screen goes.
    static constexpr float kFinishedScreenSec = 0.5f;
    // The waiting count-up never claims the load is complete.
    static constexpr int kCountUpLimit = 99;

    std::shared_ptr<AsyncLoad> asyncOperation;
    Ref<Text> text;
    bool loginBonusInitialized = false;
    // Seconds per step of the count-up while the login bonus check runs.
    float fakeCountUpIntervalTime = 0.3f;

    void Awake() override;
    void OnDestroy() override;

    void StartGame();
    // The login bonus check has ended: the loading screen may go.
    void LoginBonusInitialized();

private:
    Routine StartAfterDelay();
    Routine LoadingRoutine();
    void ShowPercent(float percent);
};

}  // namespace grue
