/*
 * Plays a grid of tiles by shifting the texture offset. Waking sets the tile scale and a random
 * starting tile; each update derives the current tile from the running time, so slow frames skip
 * tiles without slowing playback.
 */
#include "game/world/TileAnimation.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/world/SiblingParts.h"

namespace game {

namespace {
constexpr const char* kTilingOffset = "TilingOffset";
}  // namespace

void TileAnimation::inspect(engine::Inspector<TileAnimation>& t) {
    using A = TileAnimation;
    t.field("xFrames", &A::xFrames)
        .field("yFrames", &A::yFrames)
        .field("speed", &A::speed)
        .field("useURPProps", &A::useURPProps)
        .field("billboard", &A::billboard)
        .field("camera", &A::camera)
        .field("randomStart", &A::randomStart)
        .field("frame", &A::frame);
}

void TileAnimation::awake() {
    const glm::vec2 tile(1.0f / static_cast<float>(xFrames), 1.0f / static_cast<float>(yFrames));
    engine::Material& m = firstMaterial(*this);
    if (useURPProps) {
        m.setVector(kTilingOffset, {tile.x, tile.y, 1.0f, 1.0f});
    } else {
        m.mainTextureScale = tile;
    }
    if (billboard && !camera) camera = engine::Camera::main();
    // On a 4 x 4 grid, a random value of 0.5 starts at tile 8.
    randomStart = static_cast<int>(engine::Random::value() * static_cast<float>(xFrames * yFrames));
}

void TileAnimation::update() {
    const int tiles = xFrames * yFrames;
    // From tile 8 at speed 10, 1.25 seconds gives 8 + 12 = 20, which wraps to tile 4.
    frame = (randomStart + static_cast<int>(engine::Time::time() * speed)) % tiles;
    const int column = frame % xFrames;
    const int row = frame / xFrames;
    // Tile 4 of a 4 x 4 grid is column 0, row 1: offset (0, 0.5).
    const glm::vec2 offset(static_cast<float>(column) / static_cast<float>(xFrames),
                           1.0f - static_cast<float>(row + 1) / static_cast<float>(yFrames));
    engine::Material& m = firstMaterial(*this);
    if (useURPProps) {
        // Scale and offset share one vector, so both are written each time.
        m.setVector(kTilingOffset, {1.0f / static_cast<float>(xFrames),
                                    1.0f / static_cast<float>(yFrames), offset.x, offset.y});
    } else {
        m.mainTextureOffset = offset;
    }
    if (billboard) {
        const engine::Transform& view = camera->transform();
        // Aiming along the camera's view, not at the camera, keeps the quad parallel to the
        // screen.
        transform().lookAt(transform().position() + view.forward(), view.up());
    }
}

}  // namespace game
