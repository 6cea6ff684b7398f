#pragma once

#include "engine/core/Engine.h"

namespace content {

// The menu's remote-values object "RemoteConfig": `RemoteConfig` (reached as
// `game::RemoteConfig::instance`; the main menu calls its `FetchDataAsync` when it starts), the
// `fireBaseSetup` it switches on, and the crash-reporting component that one switches on three
// seconds later. For the menu scene's builder.
void buildRemoteConfigObject(engine::Engine& e);

}  // namespace content
