/*
 * Checks how a behaviour's coroutines start, wait, resume and end as frames pass. Runner's
 * routines append a word to steps on either side of their waits, so the vector shows how far each
 * one got. The fixture creates one Runner on its own object, and frames(n) advances the engine by
 * n sixtieths of a second. The tests then compare steps, the number of live routines, or the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class Runner : public Script<Runner> {
  public:
    static constexpr std::string_view typeName = "Runner";
    // Registers tick under the name by which the tests start and stop it.
    static void inspect(Inspector<Runner>& t) { t.op("tick", &Runner::tick); }

    std::vector<std::string> steps;

    Routine afterGameSeconds(double s) {
        steps.push_back("begin");
        co_await wait::seconds(s);
        steps.push_back("game");
    }
    Routine afterRealSeconds(double s) {
        co_await wait::realSeconds(s);
        steps.push_back("real");
    }
    // The mark comes before the wait, so n marks need n - 1 frames after the start, and one more
    // frame ends the routine. With n = 3, the start writes frame0, two frames write frame1 and
    // frame2, and the third frame ends the loop.
    Routine everyFrame(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("frame" + std::to_string(i));
            co_await wait::nextFrame();
        }
    }
    Routine child() {
        steps.push_back("child begin");
        co_await wait::nextFrame();
        steps.push_back("child end");
    }
    Routine parent() {
        steps.push_back("parent begin");
        co_await child();
        steps.push_back("parent end");
    }
    Routine instantChild() {
        steps.push_back("instant");
        // The co_return is what makes this function a coroutine, although it never waits.
        co_return;
    }
    Routine parentOfInstant() {
        co_await instantChild();
        steps.push_back("after instant");
    }
    Routine failing() {
        // The wait moves the exception out of startRoutine and into a later frame.
        co_await wait::nextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine untilFlag(bool* flag) {
        // The lambda copies the pointer and reads the bool at each check, so the bool must outlive
        // the routine.
        co_await wait::until([flag] { return *flag; });
        steps.push_back("flag");
    }
    Routine tick() {
        steps.push_back("tick");
        co_await wait::seconds(1);
        steps.push_back("tock");
    }
};

class Routines : public ::testing::Test {
  protected:
    Engine engine;
    // Built from engine, which therefore has to be declared first.
    Runner& runner = engine.createObject("Runner").addComponent<Runner>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
};

TEST_F(Routines, RunSynchronouslyUpToTheFirstWait) {
    runner.startRoutine(runner.afterGameSeconds(1.0));
    EXPECT_THAT(runner.steps, ElementsAre("begin"));
}

TEST_F(Routines, GameTimeWaitEndsAfterItsSeconds) {
    runner.startRoutine(runner.afterGameSeconds(0.5));
    // Half a second is 30 frames of 1/60 second. After 29 frames about 0.483 seconds have passed,
    // so the wait must still hold.
    frames(29);
    EXPECT_THAT(runner.steps, ElementsAre("begin"));
    frames(1);
    EXPECT_THAT(runner.steps, ElementsAre("begin", "game"));
}

TEST_F(Routines, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits) {
    runner.startRoutine(runner.afterGameSeconds(0.5));
    runner.startRoutine(runner.afterRealSeconds(0.5));
    Time::setTimeScale(0.0f);
    // 120 frames are two real seconds, four times the wait, yet no game time passes at scale 0.
    // The game wait then still needs its full 30 frames once the scale is back at 1.
    frames(120);
    EXPECT_THAT(runner.steps, ElementsAre("begin", "real"));
    Time::setTimeScale(1.0f);
    frames(30);
    EXPECT_THAT(runner.steps, ElementsAre("begin", "real", "game"));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    runner.startRoutine(runner.everyFrame(3));
    EXPECT_THAT(runner.steps, ElementsAre("frame0"));
    frames(1);
    EXPECT_THAT(runner.steps, ElementsAre("frame0", "frame1"));
    frames(5);
    EXPECT_THAT(runner.steps, ElementsAre("frame0", "frame1", "frame2"));
    // A finished routine is also removed from the scheduler, not merely left idle.
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Routines, AwaitingARoutineResumesWhenItEnds) {
    runner.startRoutine(runner.parent());
    EXPECT_THAT(runner.steps, ElementsAre("parent begin", "child begin"));
    frames(1);
    // The parent resumes in the same frame in which its child ends. A child that never waits costs
    // no frame at all, as the second half shows.
    EXPECT_THAT(runner.steps,
                ElementsAre("parent begin", "child begin", "child end", "parent end"));
    runner.steps.clear();
    runner.startRoutine(runner.parentOfInstant());
    EXPECT_THAT(runner.steps, ElementsAre("instant", "after instant"));
}

TEST_F(Routines, WaitUntilChecksItsConditionEachFrame) {
    bool flag = false;
    runner.startRoutine(runner.untilFlag(&flag));
    frames(3);
    EXPECT_TRUE(runner.steps.empty());
    flag = true;
    frames(1);
    EXPECT_THAT(runner.steps, ElementsAre("flag"));
}

TEST_F(Routines, DeactivationStopsRoutinesAndDisablingDoesNot) {
    runner.startRoutine(runner.everyFrame(100));
    runner.setEnabled(false);
    frames(2);
    // The start wrote one step and two frames wrote two more, so disabling the component did not
    // pause the routine.
    EXPECT_EQ(runner.steps.size(), 3u);
    runner.setEnabled(true);
    runner.gameObject().setActive(false);
    // Deactivation removes the routine at once, without a frame. Switching the object on again
    // does not bring it back, so the count of steps stays at 3.
    EXPECT_EQ(engine.routines().count(), 0u);
    runner.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(runner.steps.size(), 3u);
}

TEST_F(Routines, StopAllEndsEveryRoutineOfTheBehaviourOnly) {
    auto& other = engine.createObject("Other").addComponent<Runner>();
    runner.startRoutine(runner.everyFrame(100));
    runner.startRoutine(runner.afterGameSeconds(10));
    other.startRoutine(other.everyFrame(100));
    runner.stopAllRoutines();
    frames(2);
    EXPECT_THAT(runner.steps, ElementsAre("frame0", "begin"));
    EXPECT_EQ(other.steps.size(), 3u);
}

TEST_F(Routines, StartedByNameAndStoppedByName) {
    EXPECT_NE(runner.startRoutine("tick"), 0u);
    runner.stopRoutine("tick");
    // 90 frames are 1.5 seconds, past the one-second wait, so "tock" would have appeared had the
    // stop failed.
    frames(90);
    EXPECT_THAT(runner.steps, ElementsAre("tick"));
    // An id of 0 means that nothing was started; an unknown name is logged, not thrown.
    EXPECT_EQ(runner.startRoutine("nonesuch"), 0u);
    EXPECT_TRUE(engine.log().contains("no routine 'nonesuch'"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    runner.startRoutine(runner.failing());
    runner.startRoutine(runner.everyFrame(3));
    frames(3);
    EXPECT_TRUE(engine.log().contains("routine broke"));
    EXPECT_TRUE(engine.log().contains("'Runner'"));
    // The second routine still makes all its steps, so one failure does not hold up the others.
    EXPECT_EQ(runner.steps.size(), 3u);
}

TEST_F(Routines, RoutinesCannotStartOnAnInactiveObject) {
    runner.gameObject().setActive(false);
    // The call to everyFrame still makes a Routine, but its body must not run even as far as its
    // first wait.
    EXPECT_EQ(runner.startRoutine(runner.everyFrame(2)), 0u);
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(Routines, DestroyEndsTheRoutines) {
    runner.startRoutine(runner.everyFrame(100));
    engine.destroy(runner.gameObject());
    // Destruction is carried out at the end of a frame, so one has to pass before the count is
    // read.
    frames(1);
    EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
