/*
 * Files custom events in the running engine's journal under the Engine service, and asks the same
 * journal for that service's events.
 */
#include "engine/services/EngineAnalytics.h"

#include "engine/services/AnalyticsJournal.h"

namespace engine {

void EngineAnalytics::customEvent(std::string_view name, AnalyticsParameters parameters) {
    AnalyticsJournal::of(Engine::current())
        .record(AnalyticsService::Engine, name, std::move(parameters));
}

std::vector<AnalyticsEvent> EngineAnalytics::sent() {
    return AnalyticsJournal::of(Engine::current()).sentTo(AnalyticsService::Engine);
}

}  // namespace engine
