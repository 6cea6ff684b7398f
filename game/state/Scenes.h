#pragma once

#include <cstdint>

namespace game {

// The game's scenes by position in the build order (content/Content.cpp holds the list). The
// start-up chain takes positions 0 to 3 (the splash panel's next scene is position 1, the ad
// start-up scene's next is position 2), so the menus sit after the gameplay scene, which is
// loaded by the name "Gameplay1" and recognised by its position 4.
enum class Scenes : std::int32_t {
    splashScene = 0,
    GamePlay = 4,
    menu = 6,
    LevelSelection = 7,
    CharSelection = 8,
};

}  // namespace game
