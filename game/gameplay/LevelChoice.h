#pragma once

#include <cstddef>
#include <string>

namespace game {

// Whether the gameplay scene can serve the choice the menus hand over: the stored mode
// ("playMode") is 1 (story) or 2 (checkpoint), and the level index (`CurrentLevel`) is one of
// that mode's levels. A level start checks it first, so that a choice it cannot serve is one
// clear error instead of an index out of range in every frame.
class LevelChoice {
  public:
    // Why the choice cannot be served, or empty when it can.
    static std::string problem(int mode, int level, std::size_t storyLevels,
                               std::size_t checkpointLevels);
    // The on-screen number of a level index (index + 1), for every index.
    static std::string number(int level);
};

}  // namespace game
