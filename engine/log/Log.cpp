/*
 * Keeps the newest log lines in a bounded deque for later queries and forwards each accepted line
 * to the sink.
 */
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::string_view levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Logger::write(LogLevel level, std::string text) {
    if (!enabled_) return;
    lines_.push_back({level, std::move(text)});
    // Each call adds one line, so dropping one from the front is enough to hold the limit, and
    // back() is still the new line for the sink.
    if (lines_.size() > kKeptLines) lines_.pop_front();
    if (sink_) sink_(lines_.back());
}

std::vector<LogLine> Logger::last(std::size_t n) const {
    // Asking for more lines than are kept returns them all, oldest first.
    const std::size_t count = std::min(n, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(count), lines_.end()};
}

bool Logger::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace engine
