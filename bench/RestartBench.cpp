// What a player waits between runs: from the press on the death menu's restart to the first frame
// in which a touch starts the next run, on the real clock at 60 frames per second. The scene's
// build and the loader's transition both count; drawing does not (it runs headless).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "BenchGame.h"
#include "BenchStats.h"
#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "content/scenes/PlayScene.h"
#include "platform/app/FrameLimiter.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "player/PlaySceneUIManager.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxFrames = 60 * 20;

// Fully faded in, as a player sees it.
bool DeathMenuShown() {
    const PlaySceneUIManager* screen = PlaySceneUIManager::Instance;
    return screen && screen->deathMenuCanvas && screen->deathMenuCanvas->alpha >= 1.0f;
}

class PacedGame {
public:
    PacedGame() : engine_(MakeEngine()), host_(*engine_, Options(), false) {}

    Engine& engine() { return *engine_; }
    UISystem& ui() { return host_.ui(); }

    void Step() {
        engine_->Step();
        limiter_.Wait();
    }
    template <class Condition>
    bool StepUntil(Condition condition) {
        for (int i = 0; i < kMaxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return false;
    }
    // A one-frame touch at the point.
    void Tap(glm::vec2 at) {
        engine_->input().FingerDown(0, at);
        Step();
        engine_->input().FingerUp(0, at);
    }
    Button* ShownButton(std::string_view name) {
        for (Button* button : engine_->FindObjectsOfType<Button>()) {
            if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy())
                return button;
        }
        return nullptr;
    }
    // A touch on the game now would start the run: home, playable, and nothing of the interface
    // in the way of the finger.
    bool TouchWouldStartARun(glm::vec2 at) {
        return PlayerStatus::playStatus == PlayStatus::Home && PlayerStatus::playable &&
               engine_->FindObjectOfType<Player>() && !ui().IsPointerOverInteractable(at);
    }
    glm::vec2 GamePoint() const {
        return {static_cast<float>(engine_->screenWidth()) * 0.5f,
                static_cast<float>(engine_->screenHeight()) * 0.3f};
    }

private:
    static std::unique_ptr<Engine> MakeEngine() {
        ResetGlobals();
        StayOffline();
        EngineConfig config;
        config.clock = std::make_unique<RealClock>();
        config.store = std::make_unique<MemoryStore>();
        config.seed = 3;
        auto engine = std::make_unique<Engine>(std::move(config));
        SaveReturningPlayer();
        return engine;
    }
    static LaunchOptions Options() {
        LaunchOptions options;
        options.headless = true;
        return options;
    }

    std::unique_ptr<Engine> engine_;
    GameHost host_;
    FrameLimiter limiter_{60.0};
};

void BM_RestartPressToPlayable(benchmark::State& state) {
    PacedGame game;
    game.engine().scenes().LoadScene(kPlaySceneName);
    const glm::vec2 at = game.GamePoint();
    if (!game.StepUntil([&] { return game.TouchWouldStartARun(at); })) {
        state.SkipWithError("the home screen never took touches");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        // A run that ends at once: started by a tap, ended by a car.
        game.Tap(at);
        game.Step();
        game.engine().FindObjectOfType<Player>()->Die(CauseOfDeath::Accident);
        game.StepUntil([&] { return DeathMenuShown(); });
        Button* restart = game.ShownButton("RestartButton");
        if (!restart) restart = game.ShownButton("SpRestartButton");
        if (!restart) {
            state.SkipWithError("no restart button");
            return;
        }
        glm::vec2 press = restart->GetComponent<UIRect>()->screenRect().center();
        game.engine().input().FingerDown(0, press);
        game.Step();
        game.engine().input().FingerUp(0, press);
        auto start = Clock::now();
        if (!game.StepUntil([&] { return game.TouchWouldStartARun(at); })) {
            state.SkipWithError("the next run never became playable");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_RestartPressToPlayable)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grue
