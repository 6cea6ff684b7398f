/*
 * Passes named events to the running engine's journal under the Attribution service and reads that
 * service's kept events back from it.
 */
#include "engine/services/AttributionClient.h"

#include "engine/services/AnalyticsJournal.h"

namespace engine {

void AttributionClient::sendEvent(std::string_view name) {
    AnalyticsJournal::of(Engine::current()).record(AnalyticsService::Attribution, name);
}

std::vector<AnalyticsEvent> AttributionClient::sent() {
    return AnalyticsJournal::of(Engine::current()).sentTo(AnalyticsService::Attribution);
}

}  // namespace engine
