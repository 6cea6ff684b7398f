#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks. Game time advances by the clamped frame length times the time scale;
// unscaled time by the frame length. In headless runs frames are virtual, so every clock is.
class Clock {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Game-facing readings (inside fixedUpdate, deltaTime is the fixed step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    double timeScale() const { return timeScale_; }
    // Negative scales are treated as 0.
    void setTimeScale(double scale) { timeScale_ = scale > 0.0 ? scale : 0.0; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Frame loop (engine only).
    void beginFrame(double realSeconds);
    bool nextFixedStepDue() const;
    void beginFixedStep();
    void endFixedStep() { inFixedStep_ = false; }
    void endFrame() { ++frameCount_; }

  private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    std::int64_t fixedSteps_ = 0;
    double timeScale_ = 1.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

// Static readings of the running engine's clock, for game code.
struct Time {
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
    static float timeScale();
    static void setTimeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace engine
