/*
 * Adds a scaled copy of world gravity to the sibling rigid body from the frame update, not the
 * physics step.
 */
#include "game/world/decreasegravity.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/SiblingParts.h"

namespace game {

void decreasegravity::inspect(engine::Inspector<decreasegravity>&) {}

void decreasegravity::update() {
    sibling<engine::Rigidbody>(*this).addForce(engine::Physics::gravity() * kShare);
}

}  // namespace game
