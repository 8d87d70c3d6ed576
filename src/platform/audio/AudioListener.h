#pragma once

namespace grue {

// The master volume every sound passes through (the option screen's volume slider sets it).
class AudioListener {
public:
    // 0 to 1; starts at 1.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace grue
