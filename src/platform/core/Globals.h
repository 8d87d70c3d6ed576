#pragma once

#include <functional>

namespace grue {

// Process-wide game state (the status store's fields, managers' static Instance pointers)
// registers its reset here, so each test can start from a fresh process-like state.
void RegisterGlobalReset(std::function<void()> reset);
void ResetGlobals();

// Registers at static initialisation: `static const GlobalReset reset([] { Instance = nullptr; });`
struct GlobalReset {
    explicit GlobalReset(std::function<void()> reset) { RegisterGlobalReset(std::move(reset)); }
};

}  // namespace grue
