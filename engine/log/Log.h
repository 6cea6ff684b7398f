#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

std::string_view levelName(LogLevel level);

// The engine's log: info, warning and error lines. It keeps the last lines in memory (for
// tests and the driver) and passes each line to an optional sink (the terminal or a file).
// It can be switched off for the run, as the game does at start-up.
class Logger {
  public:
    // The tail kept for tests and the driver (a level writes about twenty lines); the sink
    // (propwash.log) gets every line. Small, so that a long run's memory levels off early.
    static constexpr std::size_t kKeptLines = 500;

    void write(LogLevel level, std::string text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const std::deque<LogLine>& lines() const { return lines_; }
    std::vector<LogLine> last(std::size_t n) const;
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }
    void setSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }

  private:
    bool enabled_ = true;
    std::deque<LogLine> lines_;
    std::function<void(const LogLine&)> sink_;
};

// Static access to the running engine's log, for game code.
struct Log {
    static void info(std::string text);
    static void warning(std::string text);
    static void error(std::string text);
    static bool enabled();
    static void setEnabled(bool enabled);
};

}  // namespace engine
