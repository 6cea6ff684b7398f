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

// The same pivot is looked up before and after completion. One frame later it can no longer be
// found under CameraRig and is active under CameraStop, so the camera has left the rig that
// follows the plane.
TEST_F(GameTest, FlightInterfaceTheFollowCameraStaysAtTheFinish) {
    const auto r = runGame(dataDir, kFlying +
                                        "seconds 3\n"
                                        "print active CameraRig/Pivot\n"
                                        "call gameManager gameManager.levelCompleted\n"
                                        "frames 1\n"
                                        "print active CameraRig/Pivot\n"
                                        "print active CameraStop/Pivot\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // "missing" is different from "false": the path leads to no object at all, rather than to one
    // that is switched off.
    EXPECT_EQ(r.output,
              "active CameraRig/Pivot = true\n"
              "active CameraRig/Pivot = missing\n"
              "active CameraStop/Pivot = true\n");
}

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input) {
    // The frame after the press lets the game see the input held, and the two after the release
    // let it see the input let go. Without them, two taps of NavDown in a row could not be told
    // apart from one long press.
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

// Walks the panels by focus alone, without a click. Two steps down from the pause panel's first
// focus reach CONTROLS. Cancel closes only the upper panel: the focus returns to ControlsButton
// and the time scale stays 0. Choosing ARROWS instead closes both panels, stores joyValue 0 and
// sets the time scale back to 1.
TEST_F(GameTest, FlightInterfaceTheControlsPanelOpensOverThePausePanelAndGoesBackToIt) {
    e2e::withoutAdFill(dataDir);
    // The order of the taps carries the test, since each starts from the focus the one before
    // left. A button added to the pause panel above CONTROLS would need one more NavDown here.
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

// One click on the gear must do two things: pause the flight and open the controls panel above the
// pause panel, with the focus on its first choice. Choosing there must undo both, so the player is
// back in flight without a separate resume.
TEST_F(GameTest, FlightInterfaceTheGearButtonPausesAndOpensTheControlsPanel) {
    e2e::withoutAdFill(dataDir);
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
    // The upper half is the state after the gear, the lower half the state after the choice.
    // Picking the joystick also brings up its on-screen controls.
    EXPECT_EQ(r.output,
              "timescale 0\n"
              "active HUD/PausePanel = true\n"
              "focus HUD/ControlChoicePanel/Window/JoystickButton\n"
              "active HUD/ControlChoicePanel = false\n"
              "active HUD/PausePanel = false\n"
              "active HUD/PlaneCanvas/JoystickControls = true\n"
              "timescale 1\n");
}

// What a script printed between the lines that `print key MARKER` and `print key MARKER.end`
// give ("key MARKER absent").
std::string section(const std::string& output, const std::string& marker) {
    // Printing a key that is not stored gives "key NAME absent", which makes an unused key name a
    // handy marker. The newline in the pattern keeps "ok" from matching "ok.end".
    const std::string begin = "key " + marker + " absent\n";
    const std::size_t at = output.find(begin);
    const std::size_t end = output.find("key " + marker + ".end absent\n");
    // A lost marker gives a text such as "(no ok)", so the comparison fails with the name of the
    // part that never ran.
    if (at == std::string::npos || end == std::string::npos) return "(no " + marker + ")";
    // Starts after the opening marker's line and stops before the closing one, so only the lines
    // in between are returned.
    return output.substr(at + begin.size(), end - at - begin.size());
}

// Goes through one level's life in a single run: accept the objective, pause, fail, retry,
// complete, go on to the next. Each click is wrapped in markers, so its events are checked apart
// from those of the other steps.
TEST_F(GameTest, FlightInterfaceTheDisplaysButtonsSendTheirAnalyticsEvents) {
    // The second story level, chosen as the level selection does ("technical" = 1).
    const std::string start =
        "setkey playMode int 1\n"
        "setkey technical int 1\n"
        "setkey Level2Tutorial int 1\n"
        "set my_SaveData.CurrentLevel 1\n"
        "load Gameplay1\n"
        "click CutSceneControls/Skip\n"
        "frames 30\n";
    // A button's click and what it sent (then `key`, when given), between markers.
    auto click = [](const std::string& marker, const std::string& button,
                    const std::string& key = "") {
        // The first "print events" stands before the marker to use up what earlier steps sent.
        // Events are printed once, so the second one shows only what this click caused. The pause
        // step uses "pause" both as marker and as key: that works because the key is still absent
        // when the marker is printed and becomes 1 only through the click.
        return "print events\nprint key " + marker + "\nclick " + button + "\nprint events\n" +
               (key.empty() ? "" : "print key " + key + "\n") + "print key " + marker + ".end\n";
    };
    // The panels are waited for before they are clicked, as both come some time after the calls
    // that cause them. The retry loads the level afresh, so its opening has to be skipped a second
    // time before it can be completed.
    const auto r =
        runGame(dataDir, start + click("ok", "HUD/ObjectivePanel/OkButton", "firstin") +
                             click("pause", "HUD/PlaneCanvas/PauseButton", "pause") +
                             "click HUD/PausePanel/Window/ResumeButton\n"
                             "call gameManager gameManager.levelFailed\n"
                             "until active Results/FailedPanel within 10\n" +
                             click("retry", "Results/FailedPanel/Window/RetryButton") +
                             // The retry starts the level again.
                             "until active CutSceneControls/Skip within 10\n"
                             "click CutSceneControls/Skip\n"
                             "frames 30\n" +
                             "call gameManager gameManager.levelCompleted\n"
                             "until active Results/CompletePanel within 20\n" +
                             click("next", "Results/CompletePanel/Window/NextButton", "firstin"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The number at the end is the level index counted from zero, so the second level gives
    // Technical1. The click also stores firstin as 1, which the NEXT button sets back to 0 at the
    // end.
    EXPECT_EQ(section(r.output, "ok"),
              "event analytics GameplayStart_Technical1\n"
              "key firstin = int 1\n");
    EXPECT_EQ(section(r.output, "pause"),
              "event analytics Pause_Game\n"
              "event analytics pause_clicked\n"
              "event analytics Pause_technical1\n"
              "key pause = int 1\n");
    // The failure events belong to the click on RETRY and not to the moment of failing. Anything
    // sent when the panel came up was already printed before the marker.
    EXPECT_EQ(section(r.output, "retry"),
              "event analytics Fail_technical_Retry1\n"
              "event analytics Level_failed_technical\n"
              "event analytics Level_tchncl_failed_No_1\n");
    // The success events likewise arrive with the click that leaves the panel, ahead of the
    // button's own event.
    EXPECT_EQ(section(r.output, "next"),
              "event analytics Level_success_technical\n"
              "event analytics Level_tchncl_success_No_1\n"
              "event analytics NextBtnClick_technical\n"
              "key firstin = int 0\n");

    // The checkpoint mode's start, and a completion left through HOME.
    std::filesystem::remove_all(dataDir);
    // No skip click here, as this mode's level starts without an opening. The data folder is
    // cleared first, so the keys stored by the earlier run do not carry over.
    const auto rescue =
        runGame(dataDir,
                "setkey playMode int 2\nsetkey rescue int 1\nset my_SaveData.CurrentLevel 0\n"
                "load Gameplay1\nframes 30\n" +
                    click("ok", "HUD/ObjectivePanel/OkButton") +
                    "call gameManager gameManager.levelCompleted\n"
                    "until active Results/CompletePanel within 20\n" +
                    click("home", "Results/CompletePanel/Window/HomeButton"));
    ASSERT_EQ(rescue.exitCode, 0) << rescue.output;
    EXPECT_EQ(section(rescue.output, "ok"), "event analytics GameplayStart_Resue0\n");
    // HOME reports the success as NEXT does, but sends no event of its own for the button.
    EXPECT_EQ(section(rescue.output, "home"),
              "event analytics Level_success_rescue\n"
              "event analytics Level_Rescue_success_No_0\n");
}

}  // namespace
