/*
 * Deactivates "Box" objects on exit instead of destroying them, so they can be activated again.
 */
#include "game/world/Boxcollect.h"

namespace game {

void Boxcollect::inspect(engine::Inspector<Boxcollect>&) {}

void Boxcollect::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Box")) other.gameObject().setActive(false);
}

}  // namespace game
