#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

enum class LogLevel { Message, Warning };

struct LogLine {
    LogLevel level;
    std::string text;
};

// One logger for the whole game. The game's log texts are part of its behaviour, so tests capture
// the lines exactly. The network time request logs from its worker thread, hence the mutex.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);

    // Console echo for the window and headless runs; off in tests.
    static void SetEcho(bool echo);
    // Extra sink (for example a report file); replaces any previous one.
    static void SetSink(Sink sink);

    // Lines kept in memory: the report shows the count and the most recent ones.
    static std::size_t LineCount();
    static std::vector<LogLine> Recent(std::size_t count);
    static std::vector<std::string> RecentTexts(std::size_t count);
    static void Clear();

private:
    static void Write(LogLevel level, std::string_view text);
};

// Captures every line written while it lives; tests read `texts()`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> texts() const;
    std::vector<LogLine> lines() const;
    bool Contains(std::string_view text) const;
    void Reset();

private:
    std::size_t start_;
};

}  // namespace grue
