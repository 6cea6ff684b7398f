/*
 * Scales each turn by frame time: at -20 degrees per second, a 0.05 s frame turns it by -1 degree.
 */
#include "game/scenes/myfill.h"

#include "engine/time/Time.h"

namespace game {

void myfill::inspect(engine::Inspector<myfill>& t) {
    t.field("degreesPerSecond", &myfill::degreesPerSecond);
}

void myfill::update() {
    transform().rotate({0.0f, 0.0f, degreesPerSecond * engine::Time::deltaTime()});
}

}  // namespace game
