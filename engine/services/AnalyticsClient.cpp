/*
 * Forwards each call to the running engine's journal under the Analytics service, so the client
 * holds no state of its own and reads back only what the journal still keeps.
 */
#include "engine/services/AnalyticsClient.h"

#include "engine/services/AnalyticsJournal.h"

namespace engine {

void AnalyticsClient::logEvent(std::string_view name) {
    AnalyticsJournal::of(Engine::current()).record(AnalyticsService::Analytics, name);
}

void AnalyticsClient::logEvent(std::string_view name, std::string_view parameter, int value) {
    AnalyticsParameters parameters;
    // The value is stored as the variant's int, so it reaches the JSON line as a number, not as
    // text.
    parameters.emplace(std::string(parameter), value);
    AnalyticsJournal::of(Engine::current())
        .record(AnalyticsService::Analytics, name, std::move(parameters));
}

std::vector<AnalyticsEvent> AnalyticsClient::sent() {
    return AnalyticsJournal::of(Engine::current()).sentTo(AnalyticsService::Analytics);
}

}  // namespace engine
