#pragma once

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/storage/MemoryStore.h"

namespace grue::testing {

// A headless engine for tests: simulated clock (1/60 s frames), seeded randomness, an in-memory
// store and no data directory unless one is given. Global game state starts fresh.
class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1, DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0),
                        std::filesystem::path dataDirectory = {})
        : engine_(MakeConfig(seed, start, std::move(dataDirectory))) {}
    ~TestEngine() { ResetGlobals(); }

    Engine& engine() { return *engine_; }
    SimulatedClock& clock() { return *clock_; }
    MemoryStore& store() { return *store_; }
    Engine* operator->() { return engine_.get(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    // Enough frames for the simulated clock to pass the given time.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9))); }

private:
    std::unique_ptr<Engine> MakeConfig(std::uint64_t seed, DateTime start, std::filesystem::path dataDirectory) {
        ResetGlobals();
        EngineConfig config;
        auto clock = std::make_unique<SimulatedClock>(start);
        auto store = std::make_unique<MemoryStore>();
        clock_ = clock.get();
        store_ = store.get();
        config.clock = std::move(clock);
        config.store = std::move(store);
        config.seed = seed;
        config.dataDirectory = std::move(dataDirectory);
        return std::make_unique<Engine>(std::move(config));
    }

    SimulatedClock* clock_ = nullptr;
    MemoryStore* store_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace grue::testing
