#pragma once

namespace game {

// The plane index last picked in the fixed-price hangar. Written there; nothing reads it.
struct ActivePlayer {
    static inline int charNum = 0;
};

}  // namespace game
