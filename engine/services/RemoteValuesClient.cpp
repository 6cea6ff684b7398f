/*
 * Plays a remote flag service inside the process. Calls from the game post their answers to
 * deliveries_ with a delay, and afterFixedSteps() runs those that have come due. Flags move in
 * stages: fetch() copies the service's values to fetched_, activate() copies those to active_, and
 * getBoolean() reads active_ before defaults_. Latencies follow the engine's unscaled clock, while
 * cache age and throttling follow the platform's wall clock. Posted closures hold a bare pointer
 * to the client, so the client must outlive their delivery.
 */
#include "engine/services/RemoteValuesClient.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/services/ServicesApp.h"

namespace engine {

namespace {

// The service's values from one JSON document; throws EngineError naming what is wrong.
void readServer(const nlohmann::json& doc, RemoteFlags& values, int& fetches, double& window) {
    // Outputs are filled as the keys are met, so a throw can leave some already changed. server()
    // passes in locals that it discards in that case.
    if (!doc.is_object()) throw EngineError("expected an object");
    for (const auto& [key, value] : doc.items()) {
        if (key == "values") {
            if (!value.is_object()) throw EngineError("values: expected an object of flags");
            for (const auto& [flag, v] : value.items()) {
                // The strings "true" and "false" count as flags too; a number such as 1 is
                // refused.
                if (v.is_boolean()) {
                    values[flag] = v.get<bool>();
                } else if (v.is_string() && (v == "true" || v == "false")) {
                    values[flag] = v == "true";
                } else {
                    throw EngineError(fmt::format("values.{}: expected true or false", flag));
                }
            }
        } else if (key == "fetchesPerWindow") {
            // Read as the widest whole number first: one beyond 32 bits must not wrap.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
                value.get<std::int64_t>() > std::numeric_limits<int>::max())
                throw EngineError(
                    fmt::format("fetchesPerWindow: {} is not a whole number from 1 to {}",
                                value.dump(), std::numeric_limits<int>::max()));
            fetches = value.get<int>();
        } else if (key == "throttleWindowSeconds") {
            if (!value.is_number() || !(value.get<double>() > 0.0) ||
                value.get<double>() > RemoteValuesClient::kLongestWindowSeconds)
                throw EngineError(fmt::format(
                    "throttleWindowSeconds: {} is not a number of seconds above 0 and at most {}",
                    value.dump(), RemoteValuesClient::kLongestWindowSeconds));
            window = value.get<double>();
        } else {
            throw EngineError(fmt::format("{}: unknown key", key));
        }
    }
}

// Follows the map's key order, so the text does not depend on insertion order: b=false and a=true
// give "a=true, b=false".
std::string joined(const RemoteFlags& flags) {
    std::string out;
    for (const auto& [key, value] : flags) {
        if (!out.empty()) out += ", ";
        out += key + "=" + (value ? "true" : "false");
    }
    return out;
}

}  // namespace

RemoteValuesClient& RemoteValuesClient::of(Engine& engine) {
    if (auto* c = engine.module<RemoteValuesClient>()) return *c;
    return static_cast<RemoteValuesClient&>(
        engine.addModule(std::make_unique<RemoteValuesClient>(engine)));
}

Platform::WallClock::time_point RemoteValuesClient::now() const {
    return engine_.platform().now();
}

RemoteValuesClient::Server& RemoteValuesClient::server() {
    // The settings are read on first use and then kept, so later edits of the asset or the file
    // are not seen. server_ is set only after a complete read, which means a failed read is tried
    // again on the next call.
    if (server_) return *server_;
    Server s;
    // The game's own settings of the service; a broken asset is the asset store's error.
    if (engine_.assets().exists(kServerAsset)) {
        try {
            readServer(engine_.assets().json(kServerAsset), s.values, s.fetchesPerWindow,
                       s.windowSeconds);
        } catch (const EngineError& e) {
            throw EngineError(fmt::format("asset '{}': {}", kServerAsset, e.what()));
        }
    }
    if (!engine_.dataDir().empty()) {
        const std::filesystem::path file = engine_.dataDir() / kServerOverrideFile;
        if (std::filesystem::exists(file)) {
            // A separate map makes the file's flags replace the asset's as a whole instead of
            // merging with them. The quota settings are passed directly, so an asset's
            // fetchesPerWindow of 8 stays in force when the file does not mention that key.
            RemoteFlags values;
            // JSON parse errors are not EngineErrors; the wide catch turns them into the one type
            // answerFetch() handles.
            try {
                std::ifstream in(file);
                readServer(nlohmann::json::parse(in), values, s.fetchesPerWindow, s.windowSeconds);
            } catch (const std::exception& e) {
                throw EngineError(fmt::format("{}: {}", file.string(), e.what()));
            }
            s.values = std::move(values);
        }
    }
    server_ = std::move(s);
    return *server_;
}

void RemoteValuesClient::setDefaults(RemoteFlags defaults, std::function<void(TaskResult)> done) {
    requests_.push_back(fmt::format("setDefaults {} key(s)", defaults.size()));
    // The new defaults replace the old set and apply at once; only the callback waits. The request
    // above has to be logged first, since this move empties the parameter.
    defaults_ = std::move(defaults);
    deliveries_.post(engine_.clock().unscaledTime() + kTaskSeconds, [done = std::move(done)] {
        if (done) done({});
    });
}

// Decides a fetch in a fixed order: forced outcome, cache, services' application, network,
// readable settings, quota. A failure at one of these updates info_ but leaves fetched_ and
// fetchTime alone, so earlier values can still be activated.
TaskResult RemoteValuesClient::answerFetch(double cacheExpirationSeconds) {
    if (forcedFetchOutcome && *forcedFetchOutcome != TaskOutcome::Completed) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return {*forcedFetchOutcome, *forcedFetchOutcome == TaskOutcome::Canceled
                                         ? "the fetch was cancelled"
                                         : "the service could not be reached"};
    }
    const auto t = now();
    // Values fetched recently enough come from the cache, without asking the service.
    if (haveFetched_ && cacheExpirationSeconds > 0.0 &&
        t - info_.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds)) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        return {};
    }
    // Without the services' application (its dependencies never found available) the client
    // cannot reach the service.
    if (auto* app = engine_.module<ServicesApp>(); !app || !app->defaultInstance()) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return {TaskOutcome::Faulted, "the services are not set up"};
    }
    if (engine_.device().reachability == NetworkReachability::NotReachable) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return {TaskOutcome::Faulted, "no network connection"};
    }
    Server* s = nullptr;
    try {
        s = &server();
    } catch (const EngineError& e) {
        engine_.log().write(
            LogLevel::Error,
            fmt::format("remote values: the service's values cannot be read: {}", e.what()));
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return {TaskOutcome::Faulted, "the service's answer could not be read"};
    }
    // The window has to be in the wall clock's own ticks, because it is added to a time point for
    // throttledEndTime below.
    const auto window = std::chrono::duration_cast<Platform::WallClock::duration>(
        std::chrono::duration<double>(s->windowSeconds));
    // Times are appended as fetches succeed, so the oldest is in front. With 5 fetches per 3600
    // seconds, made at 0, 10, 20, 30 and 40, a sixth at 100 is throttled until 3600, when the
    // first one leaves the window.
    while (!serverFetches_.empty() && t - serverFetches_.front() >= window)
        serverFetches_.pop_front();
    if (static_cast<int>(serverFetches_.size()) >= s->fetchesPerWindow) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = serverFetches_.front() + window;
        return {TaskOutcome::Faulted, "fetch throttled"};
    }
    // Only granted fetches are recorded, so retrying while throttled does not lengthen the wait.
    serverFetches_.push_back(t);
    fetched_ = s->values;
    haveFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = t;
    return {};
}

void RemoteValuesClient::fetch(double cacheExpirationSeconds,
                               std::function<void(TaskResult)> done) {
    requests_.push_back(fmt::format("fetch cacheExpiration={}", cacheExpirationSeconds));
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The outcome is worked out at delivery, not at the call, so a network lost or an outcome
    // forced during the delay still counts.
    deliveries_.post(engine_.clock().unscaledTime() + kFetchSeconds,
                     [this, cacheExpirationSeconds, done = std::move(done)] {
                         const TaskResult result = answerFetch(cacheExpirationSeconds);
                         if (done) done(result);
                     });
}

void RemoteValuesClient::activate(std::function<void(bool)> done) {
    requests_.push_back("activate");
    deliveries_.post(engine_.clock().unscaledTime() + kTaskSeconds, [this, done = std::move(done)] {
        // Compared before active_ is overwritten below. With nothing fetched yet, the active
        // values stay as they are and the callback hears false.
        const bool changed = haveFetched_ && fetched_ != active_;
        if (haveFetched_) active_ = fetched_;
        if (done) done(changed);
    });
}

// An active false wins over a default of true, since the defaults are asked only for keys missing
// from active_.
bool RemoteValuesClient::getBoolean(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return false;
}

int RemoteValuesClient::addUpdateListener(std::function<void(const ConfigUpdate&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // The counter only goes up, so the id of a removed listener is not given to a later one.
    return nextListener_++;
}

void RemoteValuesClient::removeUpdateListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void RemoteValuesClient::setServerValue(const std::string& key, bool value) {
    // Changes the service's side only; the game sees the value after another fetch that reaches
    // the service and an activation.
    server().values[key] = value;
}

void RemoteValuesClient::setQuota(int fetches, double windowSeconds) {
    Server& s = server();
    s.fetchesPerWindow = fetches;
    s.windowSeconds = windowSeconds;
}

void RemoteValuesClient::pushUpdate(const RemoteFlags& values) {
    requests_.push_back("pushed " + joined(values));
    Server& s = server();
    ConfigUpdate update;
    for (const auto& [key, value] : values) {
        s.values[key] = value;
        auto it = active_.find(key);
        // The comparison is with the active values, not the service's previous ones. A key already
        // active with the pushed value is left out, and a key that is not active is listed even
        // when it is pushed as false.
        if (it == active_.end() || it->second != value) update.updatedKeys.push_back(key);
    }
    // The pushed values are fetched ones: an activation makes them active.
    fetched_ = active_;
    // Laid over a copy of the active values, so keys that were not pushed keep their active value
    // at the next activation. This happens before the delivery is posted, so a listener can call
    // activate() as soon as it hears of the update.
    for (const auto& [key, value] : values) fetched_[key] = value;
    haveFetched_ = true;
    deliveries_.post(engine_.clock().unscaledTime() + kPushSeconds,
                     [this, update] { deliverUpdate(update); });
}

void RemoteValuesClient::pushError(std::string message) {
    // An error carries no keys and leaves the flags untouched.
    ConfigUpdate update;
    update.error = std::move(message);
    deliveries_.post(engine_.clock().unscaledTime() + kPushSeconds,
                     [this, update] { deliverUpdate(update); });
}

void RemoteValuesClient::deliverUpdate(const ConfigUpdate& update) {
    // Iterates over a copy, so a listener may add or remove listeners while it runs. One removed
    // during the round still hears this update, and one added waits for the next.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(update);
}

void RemoteValuesClient::afterFixedSteps() {
    deliveries_.deliverDue(engine_.clock().unscaledTime());
}

}  // namespace engine
