/*
 * Works out the platform's date and hands window requests to the app. The date is a base, either
 * the machine's clock or the virtual start plus elapsed time, with the player's shift added last,
 * so a shift acts on both clocks.
 */
#include "engine/platform/Application.h"

#include <ctime>

namespace engine {

Platform::WallClock::time_point Platform::now() const {
    const WallClock::time_point base =
        virtual_ ? virtualStart_ + virtualElapsed_ : WallClock::now();
    return base + offset_;
}

void Platform::advanceVirtual(double seconds) {
    if (!virtual_ || seconds <= 0.0) return;
    virtualElapsed_ += std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
}

}  // namespace engine

namespace engine {

std::chrono::seconds Platform::utcOffset(WallClock::time_point at) const {
    if (virtual_) return std::chrono::seconds(0);
    const std::time_t t = WallClock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::optional<WindowMode> Platform::takeWindowRequest() {
    if (!windowRequested_) return std::nullopt;
    // Clearing the flag first makes each request come out once; two requests in a row yield only
    // the later mode.
    windowRequested_ = false;
    return window_;
}

}  // namespace engine
