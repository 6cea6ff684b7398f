/*
 * Stamps each event with a sequence number, the engine's unscaled time and the wall time, appends
 * it to the file and then puts it in a bounded queue. sentTo() and takeUnread() read only that
 * queue, so events already dropped from it are missing from their results.
 */
#include "engine/services/AnalyticsJournal.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace engine {

namespace {

std::string isoUtc(Platform::WallClock::time_point t) {
    using namespace std::chrono;
    // 1500 ms after the epoch splits into second 1 and a remainder of 500, giving
    // 1970-01-01T00:00:01.500Z.
    const auto millis = duration_cast<milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", date, millis % 1000);
}

}  // namespace

AnalyticsJournal& AnalyticsJournal::of(Engine& engine) {
    if (auto* j = engine.module<AnalyticsJournal>()) return *j;
    return static_cast<AnalyticsJournal&>(
        engine.addModule(std::make_unique<AnalyticsJournal>(engine)));
}

void AnalyticsJournal::record(AnalyticsService service, std::string_view name,
                              AnalyticsParameters parameters) {
    AnalyticsEvent event;
    // The count does not fall when old events are dropped, so sequence numbers stay unique within
    // the journal.
    event.sequence = count_++;
    event.time = engine_.clock().unscaledTime();
    event.wallTime = isoUtc(engine_.platform().now());
    event.service = service;
    event.name = std::string(name);
    event.parameters = std::move(parameters);
    // Must come before the push below, which moves the event's strings and parameters away.
    append(event);
    events_.push_back(std::move(event));
    // A call adds one event, so removing one is enough: the 257th event pushes out sequence 0.
    if (events_.size() > kKeptEvents) events_.pop_front();
}

std::vector<AnalyticsEvent> AnalyticsJournal::sentTo(AnalyticsService service) const {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : events_)
        if (e.service == service) out.push_back(e);
    return out;
}

std::vector<AnalyticsEvent> AnalyticsJournal::takeUnread() {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : events_)
        if (e.sequence >= unreadFrom_) out.push_back(e);
    // Once events 0 to 2 are taken this is 3, so the next call starts at the fourth event.
    unreadFrom_ = count_;
    return out;
}

std::filesystem::path AnalyticsJournal::file() const {
    if (engine_.dataDir().empty()) return {};
    return engine_.dataDir() / kFileName;
}

void AnalyticsJournal::append(const AnalyticsEvent& event) {
    const std::filesystem::path path = file();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::app);
    if (out) {
        out << eventJsonLine(event) << '\n';
        out.flush();
    }
    // The stream tests false after a failed open as well as a failed write or flush, so one check
    // covers them all.
    if (!out)
        engine_.log().write(LogLevel::Warning,
                            fmt::format("analytics: could not append the event '{}' to {}",
                                        event.name, path.string()));
}

}  // namespace engine
