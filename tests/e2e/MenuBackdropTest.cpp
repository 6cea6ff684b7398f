#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// A later visit: no first-run pointer, pilot card or calendar in the way.
const std::string kLaterVisit =
    "setkey MenuTutorial int 1\n"
    "setkey SpinTutorial int 1\n"
    "setkey open int 1\n"
    "setkey avatar1 int 1\n"
    "setkey openusername_Panel int 1\n"
    "setkey RewardDay int 7\n";

const std::string kLooks =
    "get MenuBackdrop MenuCutscene.shot\n"
    "print active MenuBackdrop/GreenValley\n"
    "print active MenuBackdrop/SnowValley\n"
    "print active MenuBackdrop/Stand/MenuStage/PlaneDisplay\n";

std::string looks(int shot, bool snow) {
    const char* green = snow ? "false" : "true";
    const char* white = snow ? "true" : "false";
    return "MenuBackdrop MenuCutscene.shot = " + std::to_string(shot) +
           "\n"
           "active MenuBackdrop/GreenValley = " +
           green +
           "\n"
           "active MenuBackdrop/SnowValley = " +
           white +
           "\n"
           "active MenuBackdrop/Stand/MenuStage/PlaneDisplay = true\n";
}

// The menu shows the player's plane on its turntable at the airport, filmed by the backdrop's
// four shots in a loop (8, 6, 6 and 8 seconds): the green valley for three, the snow for the
// fourth, then round again for as long as the menu stays; the plane stays on show throughout.
TEST_F(GameTest, MenuBackdropFilmsThePlaneAtTheAirportInALoopOfFourShots) {
    const auto run = runGame(dataDir, kLaterVisit +
                                          "load menu\n"
                                          "frames 1\n" +
                                          kLooks +
                                          "seconds 8\n"  // into the second shot
                                          "get MenuBackdrop MenuCutscene.shot\n"
                                          "seconds 12.1\n" +  // into the fourth
                                          kLooks +
                                          "seconds 8\n" +  // round again
                                          kLooks +
                                          "print active MenuCamera\n"
                                          "print active MenuBackdrop/Shot1/Camera\n"
                                          "print active MenuBackdrop/Shot4/Camera\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, looks(1, false) + "MenuBackdrop MenuCutscene.shot = 2\n" +
                              looks(4, true) + looks(1, false) +
                              "active MenuCamera = missing\n"
                              "active MenuBackdrop/Shot1/Camera = true\n"
                              "active MenuBackdrop/Shot4/Camera = false\n");
}

// Play opens the level selection behind the progress screen, which takes the pointer and the
// keys while the selection loads; with the keyboard alone too.
TEST_F(GameTest, MenuPlayOpensTheLevelSelectionBehindALoadingScreen) {
    for (const std::string& press : {std::string("click MenuCanvas/Menus/PlayButton\n"),
                                     std::string("press Submit\nframes 1\nrelease Submit\n")}) {
        SCOPED_TRACE(press);
        const auto run = runGame(dataDir, kLaterVisit +
                                              "load menu\n"
                                              "frames 1\n"
                                              "print focus\n" +
                                              press +
                                              "print active PlayLoading/ScreenLoading/LoadingP\n"
                                              "print scene\n"
                                              "until scene LevelSelection within 2\n"
                                              "print scene\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output,
                  "focus MenuCanvas/Menus/PlayButton\n"
                  "active PlayLoading/ScreenLoading/LoadingP = true\n"
                  "scene menu 6\n"
                  "scene LevelSelection 7\n");
    }
}

}  // namespace
