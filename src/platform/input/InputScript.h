#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Input.h"

namespace grue {

class Engine;

// A scripted player for headless runs: one event per line, "FRAME verb args", e.g.
//   30 down 540 400      # first finger down (pixels, origin bottom-left, y up)
//   31 move 540 900
//   32 up 540 900
//   90 axis Vertical 1
//   120 pause | resume | focus 0 | focus 1 | quit
//   200 text "12#3"      # typed text, in double quotes (\" and \\ inside)
//   201 key Backspace    # an editing key pressed and let go: Backspace Delete Enter Left Right Home End Tab
class InputScript {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Axis, Pause, Resume, Focus, Quit, Text, Key };
        Kind kind;
        glm::vec2 position{0.0f};
        std::string axis;
        float value = 0.0f;
        std::string text;
        EditKey key = EditKey::Enter;
    };

    // Throws std::runtime_error naming the line that cannot be read.
    static InputScript Parse(const std::string& text);
    static InputScript Load(const std::filesystem::path& file);

    // Feeds the events of this frame into the engine: touches and axes go to the input,
    // application events to the components. Returns false once a quit was played.
    bool Apply(std::int64_t frame, Engine& engine) const;

    std::size_t eventCount() const;
    std::int64_t lastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

private:
    std::map<std::int64_t, std::vector<Event>> events_;
};

}  // namespace grue
