/*
 * Passes each log line under one mutex through ValidUtf8, then in full to stderr (when echo is on)
 * and to the sink, and last, cut to size, into a history bounded by line count and total bytes.
 * LogCapture holds no lines of its own: it remembers the absolute line count at its start and asks
 * the history for what came after. That count keeps rising when old lines are pushed out and
 * starts again at zero on Clear.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Utf8.h"

namespace grue {
namespace {

// Enough history for tests and reports; a save logs its whole record, so the window stays modest.
constexpr std::size_t kKeptLines = 5000;
// A kept line holds a whole save record (about 24 KB at most) but not a megabyte-long string from
// an edited record; the history as a whole stays within kKeptBytes.
constexpr std::size_t kKeptLineBytes = 32 * 1024;
constexpr std::size_t kKeptBytes = 16 * 1024 * 1024;
constexpr std::string_view kCutMark = " [...]";

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::size_t dropped = 0;  // lines pushed out of `lines`, so counts stay absolute
    std::size_t keptBytes = 0;
    bool echo = false;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    LogLine line{level, ValidUtf8(text)};
    if (s.echo) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "warning: " : "", line.text.c_str());
    }
    // Runs with the mutex held, so a sink must not call back into Log: the mutex is not recursive.
    if (s.sink) s.sink(line);
    if (line.text.size() > kKeptLineBytes) {
        // Leaves room for the mark: 32768 - 6 = 32762 bytes of text at most, so the marked line
        // still fits kKeptLineBytes.
        line.text.resize(Utf8Prefix(line.text, kKeptLineBytes - kCutMark.size()).size());
        line.text += kCutMark;
    }
    s.keptBytes += line.text.size();
    s.lines.push_back(std::move(line));
    // Drops the oldest lines first. The line just added survives, since one line is far smaller
    // than kKeptBytes.
    while (s.lines.size() > kKeptLines || s.keptBytes > kKeptBytes) {
        s.keptBytes -= s.lines.front().text.size();
        s.lines.pop_front();
        ++s.dropped;
    }
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

std::size_t Log::LineCount() {
    std::lock_guard lock(State().mutex);
    // With 200 lines dropped and 5000 kept this gives 5200, so a start taken earlier still marks
    // the same place.
    return State().dropped + State().lines.size();
}

std::vector<LogLine> Log::Recent(std::size_t count) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::size_t n = std::min(count, s.lines.size());
    return {s.lines.end() - static_cast<std::ptrdiff_t>(n), s.lines.end()};
}

std::vector<std::string> Log::RecentTexts(std::size_t count) {
    std::vector<std::string> texts;
    for (auto& line : Recent(count)) texts.push_back(std::move(line.text));
    return texts;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.dropped = 0;
    s.keptBytes = 0;
}

LogCapture::LogCapture() : start_(Log::LineCount()) {}
LogCapture::~LogCapture() = default;

std::vector<LogLine> LogCapture::lines() const {
    std::size_t total = Log::LineCount();
    // A start of 120 and a total of 123 ask for the newest 3 lines. Lines already pushed out of
    // the history are not returned.
    return Log::Recent(total - start_);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> texts;
    for (auto& line : lines()) texts.push_back(std::move(line.text));
    return texts;
}

// Matches a whole line exactly, not a part of one.
bool LogCapture::Contains(std::string_view text) const {
    for (auto& line : lines()) {
        if (line.text == text) return true;
    }
    return false;
}

void LogCapture::Reset() { start_ = Log::LineCount(); }

}  // namespace grue
