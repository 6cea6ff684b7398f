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

}  // namespace
