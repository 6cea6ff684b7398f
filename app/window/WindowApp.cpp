/*
 * Runs the game in a window, either in real time or from a script, with both ways going through
 * the same step. A step drains SDL's queue into the window state and the input mapper, runs one
 * engine frame, then draws and presents it unless hidden, and updates the sound. Scripted keys and
 * mouse buttons join that same queue, so they take the path of real input. A successful open must
 * come first, since stepping uses the window, renderer, sound and input without checking them.
 */
#include "app/window/WindowApp.h"

#include "engine/physics/PhysicsWorld.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/Interruption.h"
#include "app/window/DeviceFacts.h"
#include "app/window/FpsOverlay.h"
#include "app/window/WindowPlacement.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/services/ShareClient.h"
#include "engine/ui/Pointer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace app::window {

namespace {
using Clock = std::chrono::steady_clock;

// The OpenGL driver (Mesa's shader compiler above all) keeps some of what it allocates for
// the life of the process. In sanitizer builds its allocations on this thread are left out
// of the leak check, so that the game's own leaks stand out.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        // The sanitizer counts these calls per thread, so each needs its matching enable; tying
        // them to a scope keeps them paired on early returns too.
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() {}
    ~DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

// Fractional milliseconds on the steady clock, which never runs backwards when the system time is
// adjusted.
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}
}  // namespace

// The session is held by reference and must outlive this object; the settings are copied. Nothing
// is opened until open is called.
WindowApp::WindowApp(Session& session, WindowSettings settings)
    : session_(session), settings_(settings) {}

WindowApp::~WindowApp() {
    // Declared first, so it is destroyed last and covers every reset below.
    const DriverAllocations driver;
    // The renderer's objects go with the context, before the window.
    pad_.reset();
    input_.reset();
    renderer_.reset();
    sound_.reset();
    window_.reset();
}

bool WindowApp::open(std::string* error) {
    const DriverAllocations driver;
    window_ = GameWindow::open(settings_, error);
    if (!window_) return false;
    renderer_ = std::make_unique<engine::gl::FrameRenderer>();
    if (!renderer_->init(error)) {
        // Released in the same order as in the destructor, renderer before window, so a failed
        // open leaves neither behind.
        renderer_.reset();
        window_.reset();
        return false;
    }
    engine::Engine& e = session_.engine();
    if (!renderer_->hasFont())
        e.log().write(engine::LogLevel::Warning,
                      "the interface font (DejaVu Sans) is not installed: texts are not drawn");
    sound_ = engine::audio::openSoundOutput();
    e.log().write(engine::LogLevel::Info, "sound: " + sound_->description());
    e.log().write(engine::LogLevel::Info, "drawing with " + renderer_->rendererName() + " (" +
                                              window_->videoDriver() + ")");
    input_ = std::make_unique<InputMapper>(e);
    // Comes after the renderer's init because the graphics memory figure is asked of the renderer.
    readDeviceFacts(e.device(), window_->sdl(), window_->drawableSize(),
                    renderer_->reportedGraphicsMemoryMB());
    if (session_.options().showFps) engine::GraphicsSettings::of(e).showFpsForThisRun();
    return true;
}

// The overlay is built the first time it is wanted, so a run that never shows it never creates it.
// After that it is only switched on and off, following the setting from frame to frame.
void WindowApp::showFrameCounter() {
    engine::Engine& e = session_.engine();
    const bool shown = engine::GraphicsSettings::of(e).showFps();
    if (!fpsOverlay_) {
        if (!shown) return;
        fpsOverlay_ = buildFpsOverlay(e);
    }
    if (fpsOverlay_->activeSelf() != shown) fpsOverlay_->setActive(shown);
}

void WindowApp::setHidden(bool hidden) {
    // Several events lead here with the same answer, such as repeated exposures, so the sound is
    // told only of real changes.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    sound_->suspend(hidden);
}

// Window events and quitting end here; everything else goes on to the input mapper, apart from the
// F11 press that toggles fullscreen.
void WindowApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setHidden(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_EXPOSED:
                    setHidden(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateScreenFacts(session_.engine().device(), window_->drawableSize());
                    rememberPlacement();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    break;
                default:
                    break;
            }
            return;
        case SDL_KEYDOWN:
            // Ignoring repeats makes a held F11 toggle once. Its repeats and its release still
            // reach the input mapper.
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                window_->toggleFullscreen();
                rememberPlacement();
                return;
            }
            break;
        default:
            break;
    }
    input_->handle(e, window_->windowSize(), window_->drawableSize());
}

void WindowApp::rememberPlacement() {
    if (!settings_.remember) return;
    WindowPlacement::remember(session_.engine().store(), window_->windowedSize(),
                              window_->fullscreen());
}

void WindowApp::step(double dt) {
    engine::Engine& e = session_.engine();
    // Comes before the size is read, so a mode change made here can show in this frame's size.
    // That one reading serves both the pointer and the drawing, which therefore agree within the
    // frame.
    modeSync_.sync(*window_, e.platform());
    const glm::ivec2 drawable = window_->drawableSize();
    engine::Pointer::of(e).setScreenSize(glm::vec2(drawable));
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (interruption()) closed_ = true;  // SIGINT or SIGTERM: as if the window were closed
    // Must follow the whole queue, so that the frame's mouse movement is summed, and precede the
    // engine's frame, so that the game logic sees it in this same step.
    input_->flush();
    showFrameCounter();

    const auto start = Clock::now();
    e.frame(dt);
    times_.logicMs = msSince(start);
    // Closing takes effect between steps: this frame is still drawn and heard before the
    // interactive loop ends.
    if (e.platform().quitRequested()) closed_ = true;

    // Cleared first, so a hidden frame does not report the times of the last drawn one. The raster
    // time also stays 0 when it is not measured.
    times_.submitMs = times_.rasterMs = times_.presentMs = 0.0;
    if (!hidden_) {
        const DriverAllocations driver;
        const auto drawStart = Clock::now();
        renderer_->render(e, drawable, static_cast<float>(e.clock().deltaTime()));
        times_.submitMs = msSince(drawStart);
        if (measureRaster_) {
            const auto finishStart = Clock::now();
            // Blocks until the driver has carried out the commands issued so far. Without it
            // submitMs covers only issuing them, and the remaining wait may fall into presentMs.
            glFinish();
            times_.rasterMs = msSince(finishStart);
        }
        const auto presentStart = Clock::now();
        renderer_->present();
        window_->present();
        times_.presentMs = msSince(presentStart);
    }
    // Runs for hidden frames too, and takes the unscaled time where the drawing takes the clock's
    // deltaTime.
    sound_->update(e, static_cast<float>(e.clock().unscaledDeltaTime()));
}

int WindowApp::runInteractive() {
    engine::Engine& e = session_.engine();
    // Played frames come at the display's rate; bodies step at 50 Hz: draw them in between.
    // (Scripted runs keep the step poses, as headless ones do.)
    engine::PhysicsWorld::of(e).setInterpolation(true);
    // No screenshots in play: frames go straight to the window.
    renderer_->keepFrames(false);
    // Starting from the present counts means that only links and shares added during this loop are
    // acted on, each once.
    std::size_t urlsOpened = e.platform().openedUrls().size();
    // The desktop's stand-in for a share sheet: what the game shares goes on the clipboard.
    std::size_t shared = engine::ShareClient::of(e).shares().size();
    auto last = Clock::now();
    // Without vsync (or while hidden) frames are capped so as not to spin.
    constexpr auto kShortestFrame = std::chrono::microseconds(1000000 / 144);
    while (!closed_) {
        const auto now = Clock::now();
        // Measured from one frame's start to the next, so it includes the sleep at the end of the
        // loop. The first value is close to zero.
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        step(dt);
        const auto& urls = e.platform().openedUrls();
        for (; urlsOpened < urls.size(); ++urlsOpened) SDL_OpenURL(urls[urlsOpened].c_str());
        const auto& shares = engine::ShareClient::of(e).shares();
        // Each share replaces the clipboard's text, so of several made in one frame the last
        // remains.
        for (; shared < shares.size(); ++shared) SDL_SetClipboardText(shares[shared].text.c_str());
        const auto shortest = hidden_ ? std::chrono::microseconds(50000) : kShortestFrame;
        // The limit is 6944 microseconds when visible: a frame that took 3 ms sleeps for about 3.9
        // ms, and a longer one than the limit does not sleep. Hidden frames are held to 50 ms,
        // about 20 a second.
        if (Clock::now() - now < shortest) std::this_thread::sleep_until(now + shortest);
    }
    return 0;
}

// The name gives a physical key, and the current keyboard layout then gives its key code. Queueing
// the event does not change SDL's own record of which keys are held.
bool WindowApp::pushKey(const std::string& name, bool down, std::string* error) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) {
        if (error) *error = "'" + name + "' is not a key name";
        return false;
    }
    // Zeroed, so the repeat flag is 0 and each "down" counts as a fresh press; a scripted F11
    // therefore toggles fullscreen.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.windowID = SDL_GetWindowID(window_->sdl());
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    if (SDL_PushEvent(&e) < 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

// Sends one half of a click, so the caller must send the release as well. Fractions of a point are
// dropped: 10.9 becomes 10.
void WindowApp::pushMouseButton(glm::vec2 point, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_->sdl());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(point.x);
    e.button.y = static_cast<Sint32>(point.y);
    SDL_PushEvent(&e);
}

// The commands capture this object, so it must outlive the driver they are added to. Failures are
// thrown as DriverError with the reason.
void WindowApp::addWindowCommands(Driver& driver) {
    driver.addCommand("screenshot", [this](Driver&, const std::vector<std::string>& args) {
        if (args.size() != 1) throw DriverError("usage: screenshot FILE.png");
        std::string why;
        if (!renderer_->screenshot(args[0], &why)) throw DriverError(why);
    });
    driver.addCommand("key", [this](Driver&, const std::vector<std::string>& args) {
        if (args.size() != 2 || (args[1] != "down" && args[1] != "up"))
            throw DriverError("usage: key NAME down|up");
        std::string why;
        if (!pushKey(args[0], args[1] == "down", &why)) throw DriverError(why);
    });
    driver.addCommand("pad", [this](Driver&, const std::vector<std::string>& args) {
        if (args.size() != 2) throw DriverError("usage: pad BUTTON down|up | pad AXIS VALUE");
        std::string why;
        bool ok = false;
        if (!pad_) {
            pad_ = std::make_unique<VirtualGamepad>();
            // Plugged in and opened by the game before its first button or axis moves, as a
            // real controller is, so that the first change is an event the game hears.
            if (!pad_->attach(&why)) throw DriverError(why);
            // This drains the whole queue, so a key queued by an earlier command is also handled
            // here rather than in the next step.
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
        }
        // The second word decides: "a down" is a button, while "leftx 0.5" is an axis.
        if (args[1] == "down" || args[1] == "up") {
            ok = pad_->setButton(args[0], args[1] == "down", &why);
        } else {
            char* end = nullptr;
            const float value = std::strtof(args[1].c_str(), &end);
            // The whole word must be a number: "0.5x" stops at the x and is refused, as is an
            // empty word. "nan" does parse, and setAxis then turns it down.
            if (end == args[1].c_str() || *end != '\0')
                throw DriverError("usage: pad BUTTON down|up | pad AXIS VALUE");
            ok = pad_->setAxis(args[0], value, &why);
        }
        if (!ok) throw DriverError(why);
    });
}

int WindowApp::runScript(std::istream& script, std::ostream& out) {
    const double dt = session_.options().frameDt;
    Driver driver(
        session_.engine(), dt,
        [this, dt] {
            // Checked ahead of each frame, because step answers an interruption only by setting
            // closed_.
            stopIfInterrupted();
            step(dt);
        },
        out);
    addWindowCommands(driver);
    return driver.run(script);
}

}  // namespace app::window
