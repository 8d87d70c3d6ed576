/*
 * Turns script text into events grouped by frame number and plays them into a running engine.
 * `Load` reads a file and hands its text to `Parse`, which checks each line in full before storing
 * its event, so a bad script fails at load time and not in the middle of a run. `Apply` then looks
 * up one frame and sends its events on in the order they were written. It keeps no record of what
 * was played, so the caller must ask for each frame once.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace grue {
namespace {

// The headless player has one finger, like the mouse in the window.
constexpr int kFinger = 0;

// Quotes the line as written, comment included, so it can be found by eye in the script.
[[noreturn]] void Bad(int lineNumber, const std::string& line) {
    throw std::runtime_error("script line " + std::to_string(lineNumber) + " not understood: " + line);
}

constexpr std::pair<const char*, EditKey> kKeyNames[] = {
    {"Backspace", EditKey::Backspace}, {"Delete", EditKey::Delete}, {"Enter", EditKey::Enter},
    {"Left", EditKey::Left},           {"Right", EditKey::Right},   {"Home", EditKey::Home},
    {"End", EditKey::End},             {"Tab", EditKey::Tab},
};

// The line without its comment: a "#" inside a quoted text is part of the text.
std::string WithoutComment(const std::string& line) {
    // Tracks whether the scan is inside quotes; a quote that never closes keeps the rest of the
    // line, and `ReadQuoted` then rejects it.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '\\') {
            // Steps over the escaped character. In "a\"#b" the inner quote would otherwise end the
            // quoted part and the "#" would cut the text short.
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

// A double-quoted text with \" and \\ escapes; false when the quotes do not close.
bool ReadQuoted(std::istream& in, std::string& text) {
    char c;
    // `>>` skips the blanks before the opening quote, while `get` below keeps the blanks inside
    // the text.
    if (!(in >> c) || c != '"') return false;
    while (in.get(c)) {
        if (c == '"') return true;
        // The character after a backslash is taken as it is, so \n yields a plain n; a backslash
        // at the end of the line fails.
        if (c == '\\' && !in.get(c)) return false;
        text += c;
    }
    return false;
}

}  // namespace

// Reads one event per line: "30 down 540 400" becomes a Down event at (540, 400) under frame 30.
// Lines need not be in frame order because the map sorts them, and several lines may share a
// frame.
InputScript InputScript::Parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so the number in an error matches the line in
        // the text.
        ++lineNumber;
        std::string content = WithoutComment(line);
        std::istringstream in(content);
        std::int64_t frame;
        std::string verb;
        if (!(in >> frame)) {
            // Without a frame number the line must be blank once its comment is gone; "\r" counts
            // as blank so that files with Windows line ends parse too.
            if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
            Bad(lineNumber, line);
        }
        if (!(in >> verb) || frame < 0) Bad(lineNumber, line);
        Event e{};
        if (verb == "down" || verb == "move" || verb == "up") {
            e.kind = verb == "down" ? Event::Kind::Down : verb == "move" ? Event::Kind::Move : Event::Kind::Up;
            if (!(in >> e.position.x >> e.position.y)) Bad(lineNumber, line);
        } else if (verb == "axis") {
            e.kind = Event::Kind::Axis;
            // Exact float comparison works here because -1, 0 and 1 have exact float forms; 0.5 is
            // refused.
            if (!(in >> e.axis >> e.value) || (e.axis != "Vertical" && e.axis != "Horizontal") ||
                (e.value != -1.0f && e.value != 0.0f && e.value != 1.0f)) {
                Bad(lineNumber, line);
            }
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            e.kind = verb == "pause" ? Event::Kind::Pause : verb == "resume" ? Event::Kind::Resume : Event::Kind::Quit;
        } else if (verb == "focus") {
            e.kind = Event::Kind::Focus;
            if (!(in >> e.value) || (e.value != 0.0f && e.value != 1.0f)) Bad(lineNumber, line);
        } else if (verb == "text") {
            e.kind = Event::Kind::Text;
            if (!ReadQuoted(in, e.text)) Bad(lineNumber, line);
        } else if (verb == "key") {
            e.kind = Event::Kind::Key;
            std::string name;
            in >> name;
            // A missing name leaves the string empty, which matches no entry and so is refused as
            // well.
            auto* known = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                       [&](const auto& k) { return name == k.first; });
            if (known == std::end(kKeyNames)) Bad(lineNumber, line);
            e.key = known->second;
        } else {
            Bad(lineNumber, line);
        }
        std::string rest;
        // Anything left after the arguments is an error, so "30 pause now" is not taken for a
        // plain pause.
        if (in >> rest) Bad(lineNumber, line);
        script.events_[frame].push_back(std::move(e));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read script " + file.string());
    std::stringstream text;
    // An empty file puts nothing in the stream, and parsing the empty text gives a script without
    // events.
    text << in.rdbuf();
    return Parse(text.str());
}

bool InputScript::Apply(std::int64_t frame, Engine& engine) const {
    auto it = events_.find(frame);
    if (it == events_.end()) return true;
    Input& input = engine.input();
    for (const Event& e : it->second) {
        switch (e.kind) {
            case Event::Kind::Down: input.FingerDown(kFinger, e.position); break;
            case Event::Kind::Move: input.FingerMove(kFinger, e.position); break;
            case Event::Kind::Up: input.FingerUp(kFinger, e.position); break;
            case Event::Kind::Axis: input.SetAxis(e.axis, e.value); break;
            case Event::Kind::Pause: engine.SendApplicationPause(true); break;
            case Event::Kind::Resume: engine.SendApplicationPause(false); break;
            case Event::Kind::Focus: engine.SendApplicationFocus(e.value != 0.0f); break;
            case Event::Kind::Text: input.TypeText(e.text); break;
            case Event::Kind::Key:
                // Both halves go in together; `Input` still shows the key as down for one frame.
                input.KeyDown(e.key);
                input.KeyUp(e.key);
                break;
            // Events written after a quit in the same frame are not played.
            case Event::Kind::Quit: return false;
        }
    }
    return true;
}

std::size_t InputScript::eventCount() const {
    std::size_t n = 0;
    for (const auto& [frame, events] : events_) n += events.size();
    return n;
}

}  // namespace grue
