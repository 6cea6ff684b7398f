#pragma once

#include <string_view>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace engine {

// The engine's own analytics service: a custom event with a dictionary of parameters.
// Fire-and-forget, like the other clients.
struct EngineAnalytics {
    static void customEvent(std::string_view name, AnalyticsParameters parameters = {});
    // What this service was asked to send in the running engine, in order.
    static std::vector<AnalyticsEvent> sent();
};

}  // namespace engine
