/*
 * Moves the object each frame by a world-space step whose direction comes from its heading and
 * whose kind comes from an animator flag.
 */
#include "game/world/PassengerWalk.h"

#include <glm/geometric.hpp>

#include "engine/render/Components.h"
#include "engine/time/Time.h"

namespace game {

void PassengerWalk::inspect(engine::Inspector<PassengerWalk>& t) {
    t.field("walkSpeed", &PassengerWalk::walkSpeed).field("climbSpeed", &PassengerWalk::climbSpeed);
}

void PassengerWalk::update() {
    const engine::Animator* anim = getComponent<engine::Animator>();
    if (!anim) return;
    glm::vec3 ahead = transform().forward();
    ahead.y = 0.0f;
    // Facing straight up or down leaves no level direction, and normalizing a zero vector would
    // give invalid numbers.
    if (glm::dot(ahead, ahead) <= 0.0f) return;
    ahead = glm::normalize(ahead);
    const float dt = engine::Time::deltaTime();
    const glm::vec3 step = anim->getBool("walking")
                               ? ahead * walkSpeed * dt
                               : (ahead + glm::vec3(0.0f, 1.0f, 0.0f)) * climbSpeed * dt;
    transform().translate(step, engine::Transform::Space::World);
}

}  // namespace game
