// The flight interface through the real game: the follow camera at the finish, the controls
// panel over the pause panel, and the analytics events of the display's buttons.
#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// The first story level with its lessons done, past its opening and objective.
const std::string kFlying =
    "setkey playMode int 1\n"
    "setkey Level2Tutorial int 1\n"
    "setkey Level3Tutorial int 1\n"
    "set my_SaveData.CurrentLevel 0\n"
    "load Gameplay1\n"
    "click CutSceneControls/Skip\n"
    "frames 30\n"
    "click HUD/ObjectivePanel/OkButton\n"
    "frames 1\n";

TEST_F(GameTest, FlightInterfaceTheFollowCameraStaysAtTheFinish) {
    const auto r = runGame(dataDir, kFlying +
                                        "seconds 3\n"
                                        "print active CameraRig/Pivot\n"
                                        "call gameManager gameManager.levelCompleted\n"
                                        "frames 1\n"
                                        "print active CameraRig/Pivot\n"
                                        "print active CameraStop/Pivot\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "active CameraRig/Pivot = true\n"
              "active CameraRig/Pivot = missing\n"
              "active CameraStop/Pivot = true\n");
}

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

TEST_F(GameTest, FlightInterfaceTheControlsPanelOpensOverThePausePanelAndGoesBackToIt) {
    const auto r =
        runGame(dataDir, kFlying + tap("Pause") + tap("NavDown") + tap("NavDown") +
                             tap("Submit") +                    // CONTROLS
                             "print focus\n" + tap("Cancel") +  // back to the pause panel
                             "print active HUD/ControlChoicePanel\n"
                             "print focus\n"
                             "print timescale\n" +
                             tap("Submit") +  // CONTROLS again
                             tap("NavRight") + "print focus\n" +
                             tap("Submit") +  // ARROWS: chosen, and back in flight
                             "print active HUD/PausePanel\n"
                             "print key joyValue\n"
                             "print timescale\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "focus HUD/ControlChoicePanel/Window/JoystickButton\n"
              "active HUD/ControlChoicePanel = false\n"
              "focus HUD/PausePanel/Window/ControlsButton\n"
              "timescale 0\n"
              "focus HUD/ControlChoicePanel/Window/ArrowsButton\n"
              "active HUD/PausePanel = false\n"
              "key joyValue = int 0\n"
              "timescale 1\n");
}

TEST_F(GameTest, FlightInterfaceTheGearButtonPausesAndOpensTheControlsPanel) {
    const auto r = runGame(dataDir, kFlying +
                                        "click HUD/PlaneCanvas/ControlsButton\n"
                                        "frames 1\n"
                                        "print timescale\n"
                                        "print active HUD/PausePanel\n"
                                        "print focus\n"
                                        "click HUD/ControlChoicePanel/Window/JoystickButton\n"
                                        "frames 1\n"
                                        "print active HUD/ControlChoicePanel\n"
                                        "print active HUD/PausePanel\n"
                                        "print active HUD/PlaneCanvas/JoystickControls\n"
                                        "print timescale\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "timescale 0\n"
              "active HUD/PausePanel = true\n"
              "focus HUD/ControlChoicePanel/Window/JoystickButton\n"
              "active HUD/ControlChoicePanel = false\n"
              "active HUD/PausePanel = false\n"
              "active HUD/PlaneCanvas/JoystickControls = true\n"
              "timescale 1\n");
}

}  // namespace
