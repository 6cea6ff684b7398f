/*
 * On waking, asks the engine to keep this component's object across scene loads.
 */
#include "game/state/DataHolder.h"

#include "engine/core/Engine.h"

namespace game {

void DataHolder::awake() {
    engine().dontDestroyOnLoad(gameObject());
}

}  // namespace game
