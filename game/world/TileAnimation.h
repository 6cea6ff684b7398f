#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace game {

// A flip-book on a texture of `xFrames` x `yFrames` tiles, played at `speed` tiles per second
// from a random first tile (fire, smoke, flags). When it is created it sets its first material's
// tile scale to one tile (as the vector property "TilingOffset" with `useURPProps`, otherwise as
// the main texture scale), picks the first tile and, with `billboard`, takes the main camera
// unless one is given. Every frame it shows the tile of the current time (rows count from the
// top of the texture) and, with `billboard`, faces the same way as the camera, with the camera's
// up.
class TileAnimation : public engine::Script<TileAnimation> {
  public:
    static constexpr std::string_view typeName = "TileAnimation";
    static void inspect(engine::Inspector<TileAnimation>& t);

    int xFrames = 4;
    int yFrames = 4;
    float speed = 10.0f;
    bool useURPProps = true;
    bool billboard = true;
    engine::Handle<engine::Camera> camera;  // (scene) optional: the main camera when empty
    int randomStart = 0;
    int frame = 0;

    void awake() override;
    void update() override;
};

}  // namespace game
