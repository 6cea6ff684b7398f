#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/Session.h"
#include "app/window/GameWindow.h"
#include "app/window/InputMapper.h"
#include "app/window/VirtualGamepad.h"
#include "app/window/WindowModeSync.h"
#include "engine/audio/output/SoundOutput.h"
#include "engine/core/Handle.h"
#include "engine/render/gl/FrameRenderer.h"

namespace app::window {

// Where a frame's time went, in milliseconds: the engine's frame (game logic), the drawing
// calls, when measured the wait for the driver to finish rasterising them (glFinish), and
// showing the frame (the copy to the window and the swap, which waits for vsync).
struct FrameTimes {
    double logicMs = 0.0;
    double submitMs = 0.0;
    double rasterMs = 0.0;
    double presentMs = 0.0;
};

// The game in its window: each frame takes the window's events (input, resizing, hiding),
// runs the engine's frame, draws it, updates the sound and shows the picture. While the
// window is hidden nothing is drawn and the sound holds. F11 toggles fullscreen. The frame
// counter (FpsOverlay) shows while the graphics settings ask for it.
class WindowApp {
  public:
    explicit WindowApp(Session& session, WindowSettings settings = {});
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // The window, its OpenGL context, the renderer and the sound; the reason when it fails.
    bool open(std::string* error);
    // One frame of `dt` seconds.
    void step(double dt);
    // Real-time frames until the window is closed or the game quits; opens the links the
    // game asks for in the browser.
    int runInteractive();
    // The automation driver, in fixed frames of --frame-dt (as headless), drawn as they run,
    // with the window's own commands:
    //   screenshot FILE.png   writes the frame just drawn
    //   key NAME down|up      a key event (SDL's key names: Left, Space, Escape, A, F11)
    //                         through the window's event queue, seen by the next frame
    //   pad BUTTON down|up    a button of a virtual game controller (SDL's names: a, b,
    //   pad AXIS VALUE        start, dpup, ...; leftx, lefty, ... from -1 to 1), seen as a
    //                         controller plugged in
    int runScript(std::istream& script, std::ostream& out);
    void addWindowCommands(Driver& driver);

    // A key event through SDL's queue; false (with why) for an unknown key name.
    bool pushKey(const std::string& name, bool down, std::string* error);
    // A press or release of the left mouse button at a point of the window (its own points,
    // from the top left), through SDL's queue.
    void pushMouseButton(glm::vec2 point, bool down);
    bool closed() const { return closed_; }
    bool hidden() const { return hidden_; }
    void measureRaster(bool on) { measureRaster_ = on; }
    const FrameTimes& lastFrame() const { return times_; }

    engine::gl::FrameRenderer& renderer() { return *renderer_; }
    engine::audio::SoundOutput& sound() { return *sound_; }
    GameWindow& window() { return *window_; }

  private:
    void handle(const union SDL_Event& event);
    // Keeps the window's size and fullscreen state in the save, when the settings ask for it.
    void rememberPlacement();
    void setHidden(bool hidden);
    void showFrameCounter();

    Session& session_;
    WindowSettings settings_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<engine::gl::FrameRenderer> renderer_;
    std::unique_ptr<engine::audio::SoundOutput> sound_;
    std::unique_ptr<InputMapper> input_;
    engine::Handle<engine::GameObject> fpsOverlay_;
    std::unique_ptr<VirtualGamepad> pad_;  // attached by the first `pad` command
    WindowModeSync modeSync_;
    FrameTimes times_;
    bool closed_ = false;
    bool hidden_ = false;
    bool measureRaster_ = false;
};

}  // namespace app::window
