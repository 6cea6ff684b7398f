/*
 * Shifts an object along world z whatever way it faces; a negative speed reverses it.
 */
#include "game/world/CarsMoveMent.h"

namespace game {

void CarsMoveMent::inspect(engine::Inspector<CarsMoveMent>& t) {
    t.field("speed", &CarsMoveMent::speed);
}

void CarsMoveMent::update() {
    transform().translate({0.0f, 0.0f, speed}, engine::Transform::Space::World);
}

}  // namespace game
