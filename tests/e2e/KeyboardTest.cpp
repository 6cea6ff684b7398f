#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

TEST_F(GameTest, TheFirstLevelStartsAndItsLessonsGoByWithTheKeyboardAlone) {
    const auto r = runGame(dataDir,
                           "setkey playMode int 1\n"
                           "set my_SaveData.CurrentLevel 0\n"
                           "load Gameplay1\n"
                           "print focus\n" +
                               tap("Submit") +  // skips the opening
                               "frames 30\n"
                               "print focus\n" +
                               tap("Submit") +  // the objective's OK
                               "print active HUD/ObjectivePanel\n"
                               "press ThrottleUp\n"
                               "seconds 1.5\n"
                               "release ThrottleUp\n"
                               "get HUD/PlaneCanvas/RaceSlider Slider.value\n" +
                               tap("Race") +
                               "print active HUD/Tutorial/Level1Lesson/RaceStep\n"
                               "until active HUD/Tutorial/Level1Lesson/UpStep within 60\n"
                               "print timescale\n" +
                               tap("Climb") +  // "Press UP"
                               "print active HUD/Tutorial/Level1Lesson/UpStep\n"
                               "print timescale\n" +
                               tap("Cancel") +  // Esc pauses in flight
                               "print focus\n" + tap("NavDown") + "print focus\n" +
                               tap("Cancel") +  // and resumes
                               "print active HUD/PausePanel\n"
                               "print timescale\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "focus CutSceneControls/Skip\n"
              "focus HUD/ObjectivePanel/OkButton\n"
              "active HUD/ObjectivePanel = false\n"
              "HUD/PlaneCanvas/RaceSlider Slider.value = 20\n"
              "active HUD/Tutorial/Level1Lesson/RaceStep = false\n"
              "timescale 0\n"
              "active HUD/Tutorial/Level1Lesson/UpStep = false\n"
              "timescale 1\n"
              "focus HUD/PausePanel/Window/ResumeButton\n"
              "focus HUD/PausePanel/Window/RestartButton\n"
              "active HUD/PausePanel = false\n"
              "timescale 1\n");
}

}  // namespace
