/*
 * Turns an object parallel to the main camera's view, leaving its position alone.
 */
#include "game/world/BillBoard.h"

#include "engine/render/Components.h"

namespace game {

void BillBoard::inspect(engine::Inspector<BillBoard>&) {}

void BillBoard::update() {
    // Without a main camera the last rotation stays.
    if (engine::Camera* camera = engine::Camera::main())
        transform().setRotation(camera->transform().rotation());
}

}  // namespace game
