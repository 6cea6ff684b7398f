/*
 * Derives the offset from total time instead of adding to it: at the default speed, 3 seconds give
 * 1.5.
 */
#include "game/world/texturesoffset.h"

#include "engine/render/Components.h"
#include "engine/time/Time.h"
#include "game/world/SiblingParts.h"

namespace game {

void texturesoffset::inspect(engine::Inspector<texturesoffset>& t) {
    t.field("scrollSpeed", &texturesoffset::scrollSpeed);
}

void texturesoffset::update() {
    firstMaterial(*this).mainTextureOffset = {engine::Time::time() * scrollSpeed, 0.0f};
}

}  // namespace game
