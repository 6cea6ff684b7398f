/*
 * Checks calls scheduled by operation name on a component: when they run, how often, and what
 * holds or cancels them. The fixture gives each test a fresh Engine with one Recorder, whose pings
 * field counts the runs of "ping", while seconds moves time on.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {

class DelayedCalls : public ::testing::Test {
  protected:
    // Members are built in this order: r needs both journal and engine, so it must stay last.
    std::vector<std::string> journal;
    Engine engine;
    Recorder& r = addRecorder(engine.createObject("R"), journal, "r");

    // Rounds to whole frames at 60 a second, so 0.4 s makes 24.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine.frame(kFrame);
    }
};

TEST_F(DelayedCalls, EachSchedulingAddsOneRun) {
    r.invoke("ping", 0.5f);
    r.invoke("ping", 0.5f);
    EXPECT_TRUE(r.isInvoking("ping"));
    seconds(0.4);
    EXPECT_EQ(r.pings, 0);
    seconds(0.2);
    EXPECT_EQ(r.pings, 2);
    EXPECT_FALSE(r.isInvoking("ping"));
}

TEST_F(DelayedCalls, ZeroDelayRunsInTheSameFrame) {
    r.invoke("ping", 0.0f);
    engine.frame(kFrame);
    EXPECT_EQ(r.pings, 1);
}

TEST_F(DelayedCalls, RepeatingCallRunsNowAndThenEveryInterval) {
    r.invokeRepeating("ping", 0.0f, 1.0f);
    engine.frame(kFrame);
    EXPECT_EQ(r.pings, 1);
    // One run at once and one after each of three seconds makes four.
    seconds(3.0);
    EXPECT_EQ(r.pings, 4);
    r.cancelInvoke("ping");
    seconds(2.0);
    EXPECT_EQ(r.pings, 4);
}

TEST_F(DelayedCalls, FrozenAtTimeScaleZero) {
    r.invoke("ping", 0.1f);
    Time::setTimeScale(0.0f);
    seconds(1.0);
    EXPECT_EQ(r.pings, 0);
    Time::setTimeScale(1.0f);
    seconds(0.2);
    EXPECT_EQ(r.pings, 1);
}

TEST_F(DelayedCalls, CancelledWhenTheComponentIsDestroyed) {
    r.invoke("ping", 0.5f);
    engine.destroy(r.gameObject());
    engine.frame(kFrame);
    EXPECT_EQ(engine.delayedCalls().count(), 0u);
}

TEST_F(DelayedCalls, KeepRunningWhileDisabled) {
    r.invoke("ping", 0.1f);
    r.setEnabled(false);
    seconds(0.2);
    EXPECT_EQ(r.pings, 1);
}

TEST_F(DelayedCalls, UnknownOperationIsLogged) {
    r.invoke("nonesuch", 0.0f);
    engine.frame(kFrame);
    EXPECT_TRUE(engine.log().contains("no operation 'nonesuch'"));
}

}  // namespace
