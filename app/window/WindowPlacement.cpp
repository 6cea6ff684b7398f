/*
 * Shrinks a wanted window size to suit the display, and moves the windowed size and fullscreen
 * flag to and from the key-value store. Reading falls back to defaults for unusable entries, while
 * writing leaves equal values untouched.
 */
#include "app/window/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace app::window {

namespace {

// Larger than any display: a stored size beyond it is not one a window had.
constexpr int kLargestSide = 16384;

void setIfChanged(engine::KeyValueStore& store, const char* key, int value) {
    // The type is tested before the value is read, so an entry of another type is replaced by an
    // int.
    if (!store.hasKey(key) || store.typeOf(key) != engine::KeyValueStore::Type::Int ||
        store.getInt(key) != value)
        store.setInt(key, value);
}

}  // namespace

glm::ivec2 WindowPlacement::fit(glm::ivec2 wanted, glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0) return wanted;
    const glm::vec2 room = glm::vec2(usable) * 0.9f;
    const glm::vec2 size(wanted);
    // The 1.0 cap means a window is never enlarged. 1280 x 720 wanted on a 1280 x 720 area gives
    // 0.9, hence 1152 x 648.
    const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    glm::ivec2 fitted(static_cast<int>(std::floor(size.x * scale)),
                      static_cast<int>(std::floor(size.y * scale)));
    // Not below the smallest playable window, but never beyond the display.
    fitted = glm::max(fitted, glm::min(kSmallestSize, usable));
    return glm::min(fitted, usable);
}

glm::ivec2 WindowPlacement::rememberedSize(const engine::KeyValueStore& store) {
    // Both sides must be ints; one alone discards the pair.
    if (store.typeOf(kWidthKey) != engine::KeyValueStore::Type::Int ||
        store.typeOf(kHeightKey) != engine::KeyValueStore::Type::Int)
        return kDefaultSize;
    const glm::ivec2 size(store.getInt(kWidthKey), store.getInt(kHeightKey));
    if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide)
        return kDefaultSize;
    return size;
}

bool WindowPlacement::rememberedFullscreen(const engine::KeyValueStore& store) {
    return store.getInt(kFullscreenKey, 0) == 1;
}

void WindowPlacement::remember(engine::KeyValueStore& store, glm::ivec2 windowedSize,
                               bool fullscreen) {
    // An unusable size keeps the stored one, yet the fullscreen flag is still written.
    if (windowedSize.x > 0 && windowedSize.y > 0) {
        setIfChanged(store, kWidthKey, windowedSize.x);
        setIfChanged(store, kHeightKey, windowedSize.y);
    }
    setIfChanged(store, kFullscreenKey, fullscreen ? 1 : 0);
}

}  // namespace app::window
