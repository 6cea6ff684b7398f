#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsEvent.h"

namespace engine {

// What the simulated analytics services were asked to send, in the order they were asked,
// across all three of them. Each event is also appended as one JSON line to analytics.jsonl in
// the engine's data folder (not when the engine has none, as in unit tests). Sending is
// fire-and-forget: a line that cannot be written costs one warning in the log and nothing else.
class AnalyticsJournal : public EngineModule {
  public:
    // Enough for what a test or a script reads between two looks (a level sends about ten);
    // analytics.jsonl keeps every event, so memory levels off within the first levels of a long
    // run instead of growing for hours.
    static constexpr std::size_t kKeptEvents = 256;
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The engine's journal, added on first use.
    static AnalyticsJournal& of(Engine& engine);
    explicit AnalyticsJournal(Engine& engine) : engine_(engine) {}

    void record(AnalyticsService service, std::string_view name,
                AnalyticsParameters parameters = {});

    // The last kKeptEvents events, oldest first.
    const std::deque<AnalyticsEvent>& events() const { return events_; }
    std::vector<AnalyticsEvent> sentTo(AnalyticsService service) const;
    std::uint64_t count() const { return count_; }
    // The events recorded since the previous call (for the driver's `print events`).
    std::vector<AnalyticsEvent> takeUnread();
    // Where events are appended; empty when the engine has no data folder.
    std::filesystem::path file() const;

  private:
    void append(const AnalyticsEvent& event);

    Engine& engine_;
    std::deque<AnalyticsEvent> events_;
    std::uint64_t count_ = 0;
    std::uint64_t unreadFrom_ = 0;
};

}  // namespace engine
