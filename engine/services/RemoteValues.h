#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {

// The values the remote-values client works with: flags by key.
using RemoteFlags = std::map<std::string, bool, std::less<>>;

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

// What the client knows of its last fetch.
struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // pending: none has ended yet
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    Platform::WallClock::time_point fetchTime{};         // of the last successful fetch
    Platform::WallClock::time_point throttledEndTime{};  // when a throttled client may fetch again
};

// New values pushed by the remote-values service to the listening client, or why listening
// failed.
struct ConfigUpdate {
    std::optional<std::string> error;
    std::vector<std::string> updatedKeys;
};

}  // namespace engine
