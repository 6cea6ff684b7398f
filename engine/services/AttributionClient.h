#pragma once

#include <string_view>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace engine {

// The simulated attribution client: a named event without parameters. Fire-and-forget.
struct AttributionClient {
    static void sendEvent(std::string_view name);
    // What this client was asked to send in the running engine, in order.
    static std::vector<AnalyticsEvent> sent();
};

}  // namespace engine
