#include "engine/platform/Application.h"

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
