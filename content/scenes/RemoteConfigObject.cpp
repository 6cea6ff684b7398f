#include "content/scenes/RemoteConfigObject.h"

#include "engine/services/CrashReporting.h"
#include "game/services/RemoteConfig.h"
#include "game/services/fireBaseSetup.h"

namespace content {

void buildRemoteConfigObject(engine::Engine& e) {
    engine::GameObject& go = e.createObject("RemoteConfig");
    go.addComponent<game::RemoteConfig>();
    go.addComponent<game::fireBaseSetup>().setEnabled(false);
    go.addComponent<engine::CrashReporting>().setEnabled(false);
}

}  // namespace content
