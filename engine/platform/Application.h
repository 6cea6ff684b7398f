#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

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
};

// Static access for game code.
struct Application {
    static void openURL(std::string url);
    static void quit();
    static Platform::WallClock::time_point now();
};

}  // namespace engine
