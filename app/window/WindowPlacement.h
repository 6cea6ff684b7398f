#pragma once

#include <glm/vec2.hpp>

#include "engine/store/KeyValueStore.h"

namespace app::window {

// The size the game's window opens at, and what of it the save keeps between runs: the last
// size of the window while it was not fullscreen ("windowWidth", "windowHeight": ints, in the
// window system's points) and whether it was fullscreen ("windowFullscreen": 1 or 0).
//
// A window opens at the size it had last, or at 1280 x 720 the first time, made smaller
// (keeping its shape) until it fits in nine tenths of the display's usable area (the desktop
// without its panels), which leaves room for the window's frame; never below 480 x 270 unless
// the display itself is smaller.
class WindowPlacement {
  public:
    static constexpr const char* kWidthKey = "windowWidth";
    static constexpr const char* kHeightKey = "windowHeight";
    static constexpr const char* kFullscreenKey = "windowFullscreen";
    static constexpr glm::ivec2 kDefaultSize{1280, 720};
    static constexpr glm::ivec2 kSmallestSize{480, 270};

    // `wanted` made to fit a display whose usable area is `usable` (points; a zero side means
    // the display is not known, and `wanted` is kept).
    static glm::ivec2 fit(glm::ivec2 wanted, glm::ivec2 usable);

    // The windowed size kept in the save, or the default when none is (or what is there is
    // not a size a window can have).
    static glm::ivec2 rememberedSize(const engine::KeyValueStore& store);
    static bool rememberedFullscreen(const engine::KeyValueStore& store);
    // Keeps the windowed size and the fullscreen state; writes only what changed.
    static void remember(engine::KeyValueStore& store, glm::ivec2 windowedSize, bool fullscreen);
};

}  // namespace app::window
