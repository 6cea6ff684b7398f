#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/Application.h"

namespace app::window {

class GameWindow;

// Keeps the game's idea of the window (engine::Platform's window mode) and the window itself in
// step, once a frame: a mode the game asked for (the settings panel) is carried out, and the
// window as it then is (after F11 or a drag of its edge too) is reported back. A size chosen
// while fullscreen brings the window back at that size.
class WindowModeSync {
  public:
    void sync(GameWindow& window, engine::Platform& platform);

  private:
    void apply(GameWindow& window, const engine::WindowMode& wanted);
    glm::ivec2 windowed_{0, 0};  // the last size out of fullscreen
};

}  // namespace app::window
