#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game window as the player's settings have it: fullscreen or not, and the size of the
// window when it is not fullscreen (window-system points).
struct WindowMode {
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool operator==(const WindowMode&) const = default;
};

// Requests the game makes of the operating system, and the device's wall-clock date. The
// requests are recorded; the desktop app carries them out (opens the link in the browser,
// ends the loop), headless runs only record them.
class Platform {
  public:
    using WallClock = std::chrono::system_clock;

    void openUrl(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The wall clock is separate from game time (daily rewards read it). It is virtual unless
    // the app switches it to the machine's clock: then it starts at a fixed date and moves
    // with the frames, so headless runs repeat exactly.
    WallClock::time_point now() const;
    void useMachineClock() { virtual_ = false; }
    void setVirtualDate(WallClock::time_point start) {
        virtualStart_ = start;
        virtualElapsed_ = {};
    }
    void advanceVirtual(double seconds);
    // Moves the date forward (or back) by `d`, as a player changing the device's clock would.
    void shiftWallClock(std::chrono::microseconds d) { offset_ += d; }
    // How far the device's time zone is ahead of UTC at `at`: the machine's zone in the
    // window, none for the virtual clock (its date reads the same on every machine).
    std::chrono::seconds utcOffset(WallClock::time_point at) const;

    // The window. Game code asks for a mode (the settings panel); the desktop app carries the
    // request out at the start of its next frame and reports the window as it then is (also
    // when the player toggles fullscreen with F11 or resizes it). Headless runs have no window:
    // the mode asked for is the mode.
    const WindowMode& windowMode() const { return window_; }
    void requestWindowMode(const WindowMode& mode) {
        window_ = mode;
        windowRequested_ = true;
    }
    // The request not yet carried out, once (the app).
    std::optional<WindowMode> takeWindowRequest();
    void reportWindowMode(const WindowMode& mode) { window_ = mode; }

    // 2027-01-04 09:00:00 UTC, a Monday morning.
    static constexpr std::int64_t kDefaultVirtualDate = 1799053200;

  private:
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool virtual_ = true;
    WallClock::time_point virtualStart_ =
        WallClock::time_point(std::chrono::seconds(kDefaultVirtualDate));
    std::chrono::microseconds virtualElapsed_{0};
    std::chrono::microseconds offset_{0};
    WindowMode window_;
    bool windowRequested_ = false;
};

// Static access for game code.
struct Application {
    static void openURL(std::string url);
    static void quit();
    static Platform::WallClock::time_point now();
    // The wall clock's date and time as the device's time zone reads it, held as if it were a
    // UTC time (so two local times subtract as plain times).
    static Platform::WallClock::time_point localNow();
};

}  // namespace engine
