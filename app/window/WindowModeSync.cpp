#include "app/window/WindowModeSync.h"

#include <SDL2/SDL.h>

#include "app/window/GameWindow.h"

namespace app::window {

void WindowModeSync::apply(GameWindow& window, const engine::WindowMode& wanted) {
    const glm::ivec2 size(wanted.width, wanted.height);
    if (wanted.fullscreen) {
        // The windowed size first, so that leaving fullscreen later comes back to it.
        if (!window.fullscreen()) {
            if (window.windowSize() != size) SDL_SetWindowSize(window.sdl(), size.x, size.y);
            window.toggleFullscreen();
        }
        windowed_ = size;
        return;
    }
    if (window.fullscreen()) window.toggleFullscreen();
    if (window.windowSize() != size) SDL_SetWindowSize(window.sdl(), size.x, size.y);
    windowed_ = size;
}

void WindowModeSync::sync(GameWindow& window, engine::Platform& platform) {
    if (const auto request = platform.takeWindowRequest()) apply(window, *request);
    if (!window.fullscreen()) windowed_ = window.windowSize();
    const engine::WindowMode now{window.fullscreen(), windowed_.x, windowed_.y};
    if (!(now == platform.windowMode())) platform.reportWindowMode(now);
}

}  // namespace app::window
