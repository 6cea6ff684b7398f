#pragma once

#include <cstdint>

namespace game {

// The game's scenes by position in the build order. The gameplay scene is loaded by the name
// "Gameplay1" and recognised by its position 4.
enum class Scenes : std::int32_t {
    splashScene = 0,
    menu = 1,
    CharSelection = 2,
    LevelSelection = 3,
    GamePlay = 4,
};

}  // namespace game
