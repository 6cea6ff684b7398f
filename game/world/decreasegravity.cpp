#include "game/world/decreasegravity.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void decreasegravity::inspect(engine::Inspector<decreasegravity>&) {}

void decreasegravity::update() {
    getComponent<engine::Rigidbody>()->addForce(engine::Physics::gravity() * kShare);
}

}  // namespace game
