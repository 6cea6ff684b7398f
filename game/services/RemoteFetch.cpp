/*
 * Runs a fetch for a component and turns its end into log lines and, on success, an activation.
 * fetchNow hands the result to the caller's function, which RemoteConfig passes on to
 * completeFetch. There the task's outcome only picks a log line, while the client's own last fetch
 * status decides whether values are activated.
 */
#include "game/services/RemoteFetch.h"

#include <ctime>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/services/RemoteValuesClient.h"

namespace game::remote {

std::string formatDate(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    // gmtime_r fills the local `utc` rather than a buffer shared between threads.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

void fetchNow(engine::Handle<engine::Behaviour> owner,
              void (*complete)(engine::Behaviour&, const engine::TaskResult&)) {
    engine::Log::info("Fetching data...");
    engine::RemoteValuesClient::of(engine::Engine::current())
        .fetch(0.0, [owner, complete](engine::TaskResult task) {
            // `complete` needs a live component, so a result that arrives after the owner is gone
            // is dropped without a log line.
            if (engine::Behaviour* b = owner.get()) complete(*b, task);
        });
}

void completeFetch(const engine::TaskResult& task) {
    switch (task.outcome) {
        case engine::TaskOutcome::Canceled:
            engine::Log::info("Fetch canceled.");
            break;
        case engine::TaskOutcome::Faulted:
            engine::Log::info("Fetch encountered an error.");
            break;
        case engine::TaskOutcome::Completed:
            engine::Log::info("Fetch completed successfully!");
            break;
    }
    engine::RemoteValuesClient& client = engine::RemoteValuesClient::of(engine::Engine::current());
    const engine::RemoteFetchInfo& info = client.info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            // The client is captured by reference and must outlive the activation. Its info is
            // read again inside, so the line shows the fetch time as it stands when the activation
            // reports back.
            client.activate([&client](bool) {
                engine::Log::info("Remote data loaded and ready (last fetch time " +
                                  formatDate(client.info().fetchTime) + ").");
            });
            break;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Log::info("Fetch throttled until " + formatDate(info.throttledEndTime));
            else
                engine::Log::info("Fetch failed for unknown reason");
            break;
        case engine::LastFetchStatus::Pending:
            engine::Log::info("Latest Fetch call still pending.");
            break;
    }
}

}  // namespace game::remote
