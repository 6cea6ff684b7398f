/*
 * Checks a mode and level index against level counts supplied by the caller and words the first
 * mismatch; the mode goes first because it decides which count applies.
 */
#include "game/gameplay/LevelChoice.h"

#include <fmt/format.h>

namespace game {

std::string LevelChoice::problem(int mode, int level, std::size_t storyLevels,
                                 std::size_t checkpointLevels) {
    if (mode != 1 && mode != 2)
        return fmt::format("the stored mode (\"playMode\") is {}; the modes are 1 and 2", mode);
    const std::size_t count = mode == 1 ? storyLevels : checkpointLevels;
    // With 16 levels, index 15 passes and 16 is refused; a count of 0 refuses every index.
    if (level < 0 || static_cast<std::size_t>(level) >= count)
        return fmt::format("level index {} is not one of the {} levels of mode {}", level, count,
                           mode);
    return {};
}

std::string LevelChoice::number(int level) {
    // Widened before the addition, so the largest int does not overflow.
    return std::to_string(static_cast<long long>(level) + 1);
}

}  // namespace game
