// What a big coin payout costs a frame: 300 Idea Ridadazuv icons scattering around the bonus
// button, fading in and flying to the counter, each frame's game step and its widgets' draw lists
// built as the window would draw them (headless: no GL).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchStats.h"
#include "content/ui/BonusPayouts.h"
#include "content/ui/UIPalette.h"
#include "content/ui/UIWidgets.h"
#include "gacha/BonusButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

constexpr int kIcons = 300;
const glm::ivec2 kScreen{1080, 2340};

using Clock = std::chrono::steady_clock;

// A fresh bonus button on the menu, paying kIcons coins when pressed.
BonusButton* NewPayout(SceneObject& menu, SceneObject& icon, glm::vec3 counter) {
    using namespace UIWidgets;
    Button* button = AddLabelledButton(menu, "BonusButton", {0.5f, 0.4f}, {0.0f, 0.0f}, {520.0f, 150.0f},
                                       UIPalette::kMintButton, "btn_bonus", 56.0f);
    BonusPayouts::Attach(*button, BonusPayouts::Kind::Advertisement, icon);
    auto* bonus = button->GetComponent<BonusButton>();
    bonus->bonusAmount = kIcons;
    bonus->ridadazuvIconPos = counter;
    return bonus;
}

void BM_BonusPayout300Icons(benchmark::State& state) {
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    config.store = std::make_unique<MemoryStore>();
    Engine engine(std::move(config));
    UISystem ui(engine);
    // Every picture counts as on the GPU, so its quads are emitted as the window's would be.
    ui.SetTextureResolver([](const std::shared_ptr<Texture>&) { return 1u; });
    PlayerStatus::InitializeData();
    SceneObject* canvas = engine.Adopt(UIWidgets::MakeCanvas("PlayCanvas", 0));
    SceneObject* menu = UIWidgets::AddFill(*canvas, "DeathMenu");
    SceneObject* icon = BonusPayouts::AddCoinIconTemplate(*menu);
    SceneObject* counter = UIWidgets::AddWidget(*canvas, "IdeaRidadazuvImage", {0.1f, 0.95f}, {0.0f, 0.0f},
                                                {90.0f, 90.0f});
    engine.Step();
    ui.BuildDrawData(kScreen);

    BonusButton* bonus = nullptr;
    std::vector<double> micros;
    std::size_t most = 0;
    int payouts = 0;
    for (auto _ : state) {
        if (!bonus || bonus->ridadazuvs.empty()) {
            // The last payout has landed: press a new button, outside the timing.
            state.PauseTiming();
            if (bonus) engine.Destroy(bonus->gameObject());
            bonus = NewPayout(*menu, *icon, counter->position());
            engine.Step();
            bonus->OnClick();
            ++payouts;
            state.ResumeTiming();
        }
        auto start = Clock::now();
        engine.Step();
        benchmark::DoNotOptimize(ui.BuildDrawData(kScreen));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        most = std::max(most, bonus->ridadazuvs.size());
    }
    ReportPercentiles(state, micros);
    state.counters["icons"] = static_cast<double>(most);
    state.counters["payouts"] = payouts;
}
BENCHMARK(BM_BonusPayout300Icons)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue
