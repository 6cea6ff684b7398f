/*
 * Scrolls a material by accumulating texture offsets, so a speed change alters the pace without a
 * jump in the picture.
 */
#include "game/world/AnimatedUVs.h"

#include "engine/render/Components.h"
#include "engine/time/Time.h"
#include "game/world/SiblingParts.h"

namespace game {

void AnimatedUVs::inspect(engine::Inspector<AnimatedUVs>& t) {
    t.field("speedx", &AnimatedUVs::speedx)
        .field("speedY", &AnimatedUVs::speedY)
        .field("offsetx", &AnimatedUVs::offsetx)
        .field("offsety", &AnimatedUVs::offsety);
}

void AnimatedUVs::update() {
    // Scaled by frame time: at the default speedY of 0.5, a 0.02 s frame adds 0.01.
    offsetx += engine::Time::deltaTime() * speedx;
    offsety += engine::Time::deltaTime() * speedY;
    firstMaterial(*this).mainTextureOffset = {offsetx, offsety};
}

}  // namespace game
