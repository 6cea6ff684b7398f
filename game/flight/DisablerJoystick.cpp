/*
 * Switches a level's controls over to the race slider, once, in start. All six handles must be
 * set, as each is used without a check.
 */
#include "game/flight/DisablerJoystick.h"

namespace game {

void DisablerJoystick::inspect(engine::Inspector<DisablerJoystick>& t) {
    using D = DisablerJoystick;
    t.field("Up", &D::Up)
        .field("Down", &D::Down)
        .field("Right", &D::Right)
        .field("Left", &D::Left)
        .field("Joystick", &D::Joystick)
        .field("RaceSlider", &D::RaceSlider);
}

void DisablerJoystick::start() {
    Up->setActive(false);
    Down->setActive(false);
    Right->setActive(false);
    Left->setActive(false);
    Joystick->setActive(false);
    RaceSlider->setActive(true);
}

}  // namespace game
