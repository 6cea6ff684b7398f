/*
 * Switches the engine log off in `awake` when `disable` is set; otherwise the log keeps whatever
 * state it had.
 */
#include "game/audio/DisableLogs.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace game {

void DisableLogs::inspect(engine::Inspector<DisableLogs>& t) {
    t.field("disable", &DisableLogs::disable);
}

void DisableLogs::awake() {
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
    if (disable) engine::Log::setEnabled(false);
}

}  // namespace game
