#pragma once

#include <string_view>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace engine {

// The simulated analytics client, as game code calls it: an event name with at most one named
// integer parameter. Sending is fire-and-forget; the client reports no outcome.
struct AnalyticsClient {
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, std::string_view parameter, int value);
    // What this client was asked to send in the running engine, in order.
    static std::vector<AnalyticsEvent> sent();
};

}  // namespace engine
