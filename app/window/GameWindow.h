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
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    std::string videoDriver() const;

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace app::window
