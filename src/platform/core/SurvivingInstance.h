#pragma once

#include "platform/core/Engine.h"

namespace grue {

// The creation step of a manager that outlives scenes: its object survives loads, and the copy a
// reloaded scene brings destroys itself. True when `self` is (now) the instance.
template <class T>
bool ClaimSurvivingInstance(T& self, T*& instance) {
    Engine& engine = Engine::Current();
    engine.DontDestroyOnLoad(self.gameObject());
    if (instance && instance != &self) {
        engine.Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

// From OnDestroy: only the instance itself clears the pointer.
template <class T>
void ReleaseInstance(T& self, T*& instance) {
    if (instance == &self) instance = nullptr;
}

}  // namespace grue
