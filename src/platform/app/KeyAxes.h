#pragma once

#include <array>

namespace grue {

// The raw keyboard axes from the arrow keys and W, A, S, D: "Vertical" is 1 while up or W is
// held, -1 for down or S, 0 for neither or both; "Horizontal" likewise with right/D and left/A.
class KeyAxes {
public:
    enum class Key { Up, Down, Left, Right, W, S, A, D };

    void Set(Key key, bool held) { held_[static_cast<int>(key)] = held; }
    void ReleaseAll() { held_.fill(false); }
    float vertical() const { return Axis(Key::Up, Key::W) - Axis(Key::Down, Key::S); }
    float horizontal() const { return Axis(Key::Right, Key::D) - Axis(Key::Left, Key::A); }

private:
    float Axis(Key arrow, Key letter) const {
        return held_[static_cast<int>(arrow)] || held_[static_cast<int>(letter)] ? 1.0f : 0.0f;
    }

    std::array<bool, 8> held_{};
};

}  // namespace grue
