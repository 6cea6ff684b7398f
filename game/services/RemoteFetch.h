#pragma once

#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/services/ServiceTask.h"

namespace game::remote {

// The fetch of the remote values that FirebaseInitializer and RemoteConfig share: it logs
// "Fetching data...", fetches with a cache expiration of zero (always from the service) and
// continues on the main thread with `complete`, unless the component is gone by then.
void fetchNow(engine::Handle<engine::Behaviour> owner,
              void (*complete)(engine::Behaviour&, const engine::TaskResult&));

// What the fetch's end logs: the task's outcome, then by the client's last fetch status the
// activation (and "Remote data loaded and ready (last fetch time ...)." when it is done), the
// end of a throttling, an unknown failure or a fetch still pending.
void completeFetch(const engine::TaskResult& task);

// A wall-clock date as the log lines show it: "2027-01-04 09:00:02" (UTC).
std::string formatDate(std::chrono::system_clock::time_point t);

}  // namespace game::remote
