/*
 * Runs an Engine by hand with chosen frame lengths and checks the time that scripts see.
 * StepCounter notes the delta in each callback, and the tests compare those notes with the static
 * Time functions. The time scale is changed between frames, so its effect shows in the frames that
 * follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {

// Both callbacks read the same Time::deltaTime(): it gives the fixed step of 0.02 inside
// fixedUpdate and the scaled frame length inside update.
class StepCounter : public Script<StepCounter> {
  public:
    static constexpr std::string_view typeName = "StepCounter";
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    std::vector<float> frameDeltas;
    void fixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::deltaTime());
    }
    void update() override { frameDeltas.push_back(Time::deltaTime()); }
};

struct ScaleCase {
    float scale;
    // Scale times one second divided by 0.02: a scale of 0.5 gives 25 steps.
    int expectedSteps;  // over one second of frames at 60 Hz
};

class FixedStepsPerScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FixedStepsPerScale, FixedStepsFollowTheTimeScale) {
    Engine engine;
    auto& counter = engine.createObject("Counter").addComponent<StepCounter>();
    engine.frame(0.0);  // start
    Time::setTimeScale(GetParam().scale);
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    EXPECT_EQ(counter.fixedSteps, GetParam().expectedSteps);
    for (float d : counter.fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::time(), GetParam().scale * 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepsPerScale,
                         ::testing::Values(ScaleCase{0.0f, 0}, ScaleCase{0.5f, 25},
                                           ScaleCase{1.0f, 50}, ScaleCase{2.0f, 100}));

TEST(Time, FrameDeltaIsScaledAndClampedToAThirdOfASecond) {
    Engine engine;
    auto& counter = engine.createObject("Counter").addComponent<StepCounter>();
    engine.frame(kFrame);
    Time::setTimeScale(0.5f);
    engine.frame(kFrame);
    engine.frame(2.0);  // a long stall counts as a third of a second of game time
    ASSERT_EQ(counter.frameDeltas.size(), 3u);
    EXPECT_NEAR(counter.frameDeltas[1], kFrame * 0.5, 1e-6);
    // Clamped first, then scaled: 2.0 becomes 1/3, and half of that is 1/6. The unscaled delta
    // keeps the full 2.0.
    EXPECT_NEAR(counter.frameDeltas[2], 0.5 / 3.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0, 1e-9);
}

TEST(Time, NegativeTimeScaleIsTreatedAsZero) {
    Engine engine;
    Time::setTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
