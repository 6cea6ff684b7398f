#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The three simulated outside services that take analytics events.
enum class AnalyticsService {
    Analytics,    // the analytics client: a name and at most one named integer parameter
    Engine,       // the engine's own analytics service: a custom event with a dictionary
    Attribution,  // the attribution client: a named event
};

// "analytics", "engine" or "attribution": how the driver and analytics.jsonl name the service.
std::string_view serviceName(AnalyticsService service);

using AnalyticsValue = std::variant<int, double, std::string>;
// Parameters by name; kept sorted by name, as the driver prints them.
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

// One event as a client was asked to send it.
struct AnalyticsEvent {
    std::uint64_t sequence = 0;  // 0 for the first event of the run, then counting up
    double time = 0.0;           // unscaled seconds since the engine started
    std::string wallTime;        // the device's date and time, ISO 8601 in UTC
    AnalyticsService service = AnalyticsService::Analytics;
    std::string name;
    AnalyticsParameters parameters;
};

// The driver's line for an event: "event analytics NAME", "event analytics NAME P=3",
// "event engine NAME A=1 B=2" (parameters by name), "event attribution NAME".
std::string formatEventLine(const AnalyticsEvent& event);

// The event as one line of analytics.jsonl, without a line break: a JSON object with "time"
// (the wall time), "client", "name" and "parameters" (an object, empty when there are none).
std::string eventJsonLine(const AnalyticsEvent& event);

}  // namespace engine
