/*
 * Runs the loading screen as two coroutines in a row: a short delay, then the load with its
 * percentage. LoadingRoutine first follows the real progress; once the load is done it waits for
 * loginBonusInitialized, which LoginBonus sets through Instance, and counts up slowly meanwhile.
 * The object destroys itself at the end, after showing 100%.
 */
#include "scenes/StartScript.h"

#include <charconv>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "options/LocalizationUtil.h"
#include "scenes/SceneNames.h"

namespace grue {

StartScript* StartScript::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { StartScript::Instance = nullptr; });

constexpr const char* kProgressCode = "loading_progress";

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void StartScript::Awake() {
    Instance = this;
    // The play scene replaces the start scene, and this object with its coroutines has to outlive
    // that change.
    Engine::Current().DontDestroyOnLoad(gameObject());
    ShowPercent(0.0f);
    StartCoroutine(StartAfterDelay());
}

void StartScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Routine StartScript::StartAfterDelay() {
    co_await Wait::Seconds(kStartDelay);
    StartGame();
}

void StartScript::StartGame() {
    StartCoroutine(LoadingRoutine());
}

// LoginBonus calls this when its answer is in, with or without a usable time, so a failed request
// also ends the wait.
void StartScript::LoginBonusInitialized() {
    loginBonusInitialized = true;
    Log::Message("LoginBonusInitialized");
}

Routine StartScript::LoadingRoutine() {
    Engine& engine = Engine::Current();
    asyncOperation = engine.scenes().LoadSceneAsync(kPlayScene);
    float percent = 0.0f;
    while (!asyncOperation->isDone) {
        percent = asyncOperation->progress * 100.0f;
        ShowPercent(percent);
        co_await Wait::Frame();
    }

    // The load is done; the login bonus check may still be asking for the network time.
    double lastStepTime = engine.clock().time();
    for (;;) {
        // The flag may have been set during the load; the first pass then finishes without
        // counting up.
        if (loginBonusInitialized) {
            ShowPercent(100.0f);
            engine.Destroy(gameObject(), kFinishedScreenSec);
            co_return;
        }
        const float interval = static_cast<float>(engine.clock().time() - lastStepTime);
        Log::Message("Interval Seconds:" + FloatText(interval));
        // percent goes on from the last progress shown. From 90 it takes nine steps of over 0.3
        // seconds to reach 99 and stops there. A fraction may pass the limit, as 98.5 becomes
        // 99.5, but ShowPercent cuts that to 99.
        if (interval > fakeCountUpIntervalTime && percent < kCountUpLimit) {
            lastStepTime = engine.clock().time();
            percent += 1.0f;
            ShowPercent(percent);
        }
        co_await Wait::Frame();
    }
}

void StartScript::ShowPercent(float percent) {
    // "Loading... 88%" in the player's language.
    if (text) text->SetText(FormatLocalized(LocalizationUtil::GetLocalizationString(kProgressCode),
                                            {static_cast<int>(percent)}));
}

}  // namespace grue
