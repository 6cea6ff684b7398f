#include "app/window/WindowModeSync.h"

#include <SDL2/SDL.h>

#include "app/window/GameWindow.h"

namespace app::window {

void WindowModeSync::apply(GameWindow& window, const engine::WindowMode& wanted) {
    const glm::ivec2 size(wanted.width, wanted.height);
    if (window.fullscreen()) {
        // Kept for the way back, which toggling out of fullscreen takes.
        window.setWindowedSize(size);
        if (!wanted.fullscreen) window.toggleFullscreen();
        return;
    }
    // The windowed size first, so that leaving fullscreen later comes back to it.
    if (window.windowSize() != size) SDL_SetWindowSize(window.sdl(), size.x, size.y);
    if (!wanted.fullscreen) return;
    window.toggleFullscreen();
    window.setWindowedSize(size);  // not the size the window system may not have taken yet
}

void WindowModeSync::sync(GameWindow& window, engine::Platform& platform) {
    if (const auto request = platform.takeWindowRequest()) apply(window, *request);
    const glm::ivec2 windowed = window.windowedSize();
    const engine::WindowMode now{window.fullscreen(), windowed.x, windowed.y};
    if (!(now == platform.windowMode())) platform.reportWindowMode(now);
}

}  // namespace app::window
