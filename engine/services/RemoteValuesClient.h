#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/RemoteValues.h"
#include "engine/services/ServiceDeliveries.h"
#include "engine/services/ServiceTask.h"

namespace engine {

// The simulated remote-values (remote configuration) client. The game registers defaults,
// fetches the service's values, activates them and reads flags by key: an active fetched value,
// else a default, else false. Every answer comes on the main thread after a latency of real
// time, as the real client's would.
//
// The service ("server") is the asset "RemoteConfig" ({"values": {"key": true, ...},
// "fetchesPerWindow": 5, "throttleWindowSeconds": 3600}); a file remote_config.json of the same
// form in the data folder replaces its values. A fetch reaches the service only while the device
// has a network (DeviceInfo::reachability); offline it fails as the real client's does (the task
// faults, the last fetch status is a failure for an error). A fetch with a cache expiration of
// zero always asks the service (once the services' application is there: see ServicesApp); the
// service answers at most `fetchesPerWindow` fetches in any `throttleWindowSeconds` of the device's
// wall clock, and a fetch over that is throttled until the oldest of them leaves the window. Tests
// and the driver can set other outcomes, push updates, and read what the client was asked.
class RemoteValuesClient : public EngineModule {
  public:
    static constexpr double kFetchSeconds = 0.4;
    static constexpr double kTaskSeconds = 0.05;  // registering defaults, activating
    static constexpr double kPushSeconds = 0.1;
    static constexpr std::string_view kServerAsset = "RemoteConfig";
    static constexpr std::string_view kServerOverrideFile = "remote_config.json";
    // The longest throttling window the service's settings may give: a year, well inside what
    // the wall clock's durations hold.
    static constexpr double kLongestWindowSeconds = 365.0 * 24 * 3600;

    static RemoteValuesClient& of(Engine& engine);
    explicit RemoteValuesClient(Engine& engine) : engine_(engine) {}

    void setDefaults(RemoteFlags defaults, std::function<void(TaskResult)> done);
    void fetch(double cacheExpirationSeconds, std::function<void(TaskResult)> done);
    // Makes the last fetched values the active ones; tells whether anything changed.
    void activate(std::function<void(bool)> done);
    bool getBoolean(std::string_view key) const;
    const RemoteFetchInfo& info() const { return info_; }
    // Listeners of pushed updates; they hear of them on the main thread.
    int addUpdateListener(std::function<void(const ConfigUpdate&)> listener);
    void removeUpdateListener(int id);

    // --- outcomes tests and the driver set -----------------------------------------------
    // The next fetches end this way instead of asking the service (until cleared).
    std::optional<TaskOutcome> forcedFetchOutcome;
    // Sets the service's value of a key, as someone editing the console would.
    void setServerValue(const std::string& key, bool value);
    // Throttling: at most `fetches` in any `windowSeconds`.
    void setQuota(int fetches, double windowSeconds);
    // The service pushes `values` (the keys whose value changed are the update) or an error.
    void pushUpdate(const RemoteFlags& values);
    void pushError(std::string message);

    // --- what it was asked -----------------------------------------------------------------
    const std::vector<std::string>& requests() const { return requests_; }
    const RemoteFlags& activeValues() const { return active_; }

    void afterFixedSteps() override;

  private:
    struct Server {
        RemoteFlags values;
        int fetchesPerWindow = 5;
        double windowSeconds = 3600.0;
    };
    Server& server();
    Platform::WallClock::time_point now() const;
    TaskResult answerFetch(double cacheExpirationSeconds);
    void deliverUpdate(const ConfigUpdate& update);

    Engine& engine_;
    ServiceDeliveries deliveries_;
    std::optional<Server> server_;
    RemoteFlags defaults_;
    RemoteFlags fetched_;
    RemoteFlags active_;
    bool haveFetched_ = false;
    RemoteFetchInfo info_;
    std::deque<Platform::WallClock::time_point> serverFetches_;
    std::vector<std::pair<int, std::function<void(const ConfigUpdate&)>>> listeners_;
    int nextListener_ = 1;
    std::vector<std::string> requests_;
};

}  // namespace engine
