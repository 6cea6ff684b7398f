/*
 * Scales each step by frame time: a 0.02 s frame moves the object 10 units.
 */
#include "game/scenes/loadlevelselection.h"

#include "engine/time/Time.h"

namespace game {

void loadlevelselection::update() {
    transform().setPosition(transform().position() +
                            glm::vec3(engine::Time::deltaTime() * 500.0f, 0.0f, 0.0f));
}

}  // namespace game
