/*
 * Derives the texture offset from the running time instead of adding to it, so the scroll speed
 * doesn't depend on frame rate.
 */
#include "game/world/MovingArrow.h"

#include "engine/render/Components.h"
#include "engine/time/Time.h"
#include "game/world/SiblingParts.h"

namespace game {

void MovingArrow::inspect(engine::Inspector<MovingArrow>& t) {
    t.field("scrollSpeed", &MovingArrow::scrollSpeed);
}

void MovingArrow::update() {
    firstMaterial(*this).mainTextureOffset = {-engine::Time::time() * scrollSpeed, 0.0f};
}

}  // namespace game
