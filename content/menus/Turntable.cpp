/*
 * Advances an angle each frame and writes it as the object's rotation.
 */
#include "content/menus/Turntable.h"

#include <cmath>

#include "engine/time/Time.h"

namespace content {

void Turntable::inspect(engine::Inspector<Turntable>& t) {
    t.field("degreesPerSecond", &Turntable::degreesPerSecond).field("angle", &Turntable::angle);
}

void Turntable::update() {
    // Wrapped to stay small: 359.9 plus 0.3 becomes 0.2.
    angle = std::fmod(angle + degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f);
    transform().setLocalEulerAngles({0.0f, angle, 0.0f});
}

}  // namespace content
