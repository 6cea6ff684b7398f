#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// Requests the game makes of the operating system. They are recorded; the desktop app
// carries them out (opens the link in the browser, ends the loop), headless runs only record.
class Platform {
public:
    void openUrl(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The device's wall-clock date, separate from game time so that tests can move it.
    using WallClock = std::chrono::system_clock;
    WallClock::time_point now() const { return base_ + offset_; }
    void setWallClock(WallClock::time_point t) {
        base_ = t;
        offset_ = {};
    }
    void advanceWallClock(std::chrono::microseconds d) { offset_ += d; }

private:
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    WallClock::time_point base_ = WallClock::now();
    std::chrono::microseconds offset_{0};
};

// Static access for game code.
struct Application {
    static void openURL(std::string url);
    static void quit();
    static Platform::WallClock::time_point now();
};

}  // namespace engine
