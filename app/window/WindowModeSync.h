#pragma once

#include "engine/platform/Application.h"

namespace app::window {

class GameWindow;

// Keeps the game's idea of the window (engine::Platform's window mode) and the window itself in
// step, once a frame: a mode the game asked for (the settings panel) is carried out, and the
// window as it then is (after F11 or a drag of its edge too) is reported back. While the
// window is fullscreen the size reported is the one it comes back to, and a size chosen then
// is the one it comes back at, whether fullscreen is left from the panel or with F11.
class WindowModeSync {
  public:
    void sync(GameWindow& window, engine::Platform& platform);

  private:
    static void apply(GameWindow& window, const engine::WindowMode& wanted);
};

}  // namespace app::window
