#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace app::window {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;  // opens fullscreen on the desktop
    // Made smaller to fit the display's usable area (see WindowPlacement). SDL's offscreen
    // driver draws into memory and has no screen to fit, so it keeps the size asked for.
    bool fitToDisplay = false;
    // The window's size and fullscreen state go into the save as they change (WindowPlacement).
    bool remember = false;
};

// The game's window: SDL2, titled "Propwash", resizable, with an OpenGL 3.3 core context made
// current on the calling thread. SDL's video driver is the system's choice (X11, Wayland), or
// $SDL_VIDEODRIVER ("offscreen" draws with EGL and no display at all).
class GameWindow {
  public:
    // Null with the reason when no window or no OpenGL 3.3 context can be had.
    static std::unique_ptr<GameWindow> open(const WindowSettings& settings, std::string* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    glm::ivec2 drawableSize() const;  // pixels
    glm::ivec2 windowSize() const;    // the window system's points
    void present();
    // Fullscreen on the desktop and back; back in a window, it has the size it had before.
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The window's size when it is not fullscreen (while it is, the size it will come back to).
    glm::ivec2 windowedSize() const;
    // While fullscreen: the size to come back to, by whatever means fullscreen is left.
    void setWindowedSize(glm::ivec2 size) {
        if (fullscreen_) windowed_ = size;
    }
    std::string videoDriver() const;

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    glm::ivec2 windowed_{0, 0};  // the size before going fullscreen
};

}  // namespace app::window
