#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Clock::beginFrame(double realSeconds) {
    const double real = std::max(0.0, realSeconds);
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = std::min(real, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
}

bool Clock::nextFixedStepDue() const {
    // Step times are counted, not summed, so they do not drift: step n ends at n * 0.02.
    constexpr double kSlack = 1e-9;
    return static_cast<double>(fixedSteps_ + 1) * kFixedDeltaTime <= time_ + kSlack;
}

void Clock::beginFixedStep() {
    ++fixedSteps_;
    fixedTime_ = static_cast<double>(fixedSteps_) * kFixedDeltaTime;
    inFixedStep_ = true;
}

}  // namespace engine
