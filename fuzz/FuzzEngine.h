#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryStore.h"

namespace grue::fuzz {

// One headless engine for the whole fuzzing run, with an in-memory store; each input starts from
// fresh global state and an empty log (a log that grows from input to input reads as a leak).
inline Engine& FuzzEngine() {
    static std::unique_ptr<Engine> engine = [] {
        EngineConfig config;
        config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
        config.store = std::make_unique<MemoryStore>();
        return std::make_unique<Engine>(std::move(config));
    }();
    ResetGlobals();
    Log::Clear();
    return *engine;
}

}  // namespace grue::fuzz
