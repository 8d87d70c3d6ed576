#pragma once

#include <chrono>

namespace grue {

class Engine;

// How long a player waits at start-up, logged once each: for the first picture, and for a home
// screen in which a touch starts a run. Counted from the program's start.
class StartupMarks {
public:
    // After each drawn frame.
    void AfterFrame(Engine& engine);

private:
    bool firstFrameLogged_ = false;
    bool homeLogged_ = false;
};

}  // namespace grue
