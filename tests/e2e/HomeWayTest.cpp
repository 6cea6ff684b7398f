#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

const std::string kFirstLevelWithoutLessons =
    "setkey Level2Tutorial int 1\n"
    "setkey Level3Tutorial int 1\n"
    "set my_SaveData.CurrentLevel 0\n"
    "load Gameplay1\n"
    "seconds 1\n";

std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

// Each Home button of the heads-up display leads back to the menu behind the home loading
// screen, whose bar fills in 100 physics steps, with "FromGameplay" stored.
TEST_F(GameTest, HomeFromEachPanelReturnsToTheMenuBehindALoadingScreen) {
    struct Case {
        const char* panel;
        std::string reach;  // how the panel comes up, and Home is pressed
        const char* event;
        const char* next;  // the level the menu offers afterwards
    };
    const Case cases[] = {
        {"pause, with the keyboard",
         tap("Submit") + "frames 30\n" +  // skips the opening
             tap("Submit") +              // the objective's OK
             tap("Cancel") + tap("NavDown") + tap("NavDown") + tap("NavDown") + "print focus\n" +
             tap("Submit"),
         "pause_home_clicked", "STORY MODE  -  LEVEL 1"},
        {"failure",
         "call gameManager gameManager.levelFailed\n"
         "until active Results/FailedPanel within 10\n"
         "click Results/FailedPanel/Window/HomeButton\n",
         "fail_home_clicked", "STORY MODE  -  LEVEL 1"},
        {"completion",
         "call gameManager gameManager.levelCompleted\n"
         "until active Results/CompletePanel within 20\n"
         "click Results/CompletePanel/Window/HomeButton\n",
         nullptr, "STORY MODE  -  LEVEL 2"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, kFirstLevelWithoutLessons + "print events\n" + c.reach +
                                            "print active HomeLoading/LoadingP\n"
                                            "print key FromGameplay\n"
                                            "print timescale\n"
                                            "frames 100\n"  // 1.67 s: not yet
                                            "print scene\n"
                                            "until scene menu within 1\n"
                                            "frames 1\n"
                                            "print text Menu/NextLevel\n"
                                            "print events\n");
        EXPECT_EQ(r.exitCode, 0) << c.panel << "\n" << r.output;
        const std::string after = r.output.substr(r.output.find("active HomeLoading"));
        EXPECT_EQ(after.substr(0, after.find("text Menu")),
                  "active HomeLoading/LoadingP = true\n"
                  "key FromGameplay = int 1\n"
                  "timescale 1\n"
                  "scene Gameplay1 4\n")
            << c.panel;
        EXPECT_NE(r.output.find(std::string("text Menu/NextLevel = \"") + c.next + "\""),
                  std::string::npos)
            << c.panel << "\n"
            << r.output;
        if (c.event) {
            EXPECT_NE(r.output.find(std::string("event analytics ") + c.event), std::string::npos)
                << c.panel << "\n"
                << r.output;
        }
        if (std::string(c.panel).starts_with("pause")) {
            EXPECT_NE(r.output.find("focus HUD/PausePanel/Window/HomeButton"), std::string::npos)
                << r.output;
        }
    }
}

// The stand-in menu's Play starts the next open level of the stored mode behind the timed
// loading screen.
TEST_F(GameTest, HomeTheMenusPlayStartsTheNextOpenLevelOfTheStoredMode) {
    const auto r = runGame(dataDir,
                           "setkey playMode int 2\n"
                           "setkey Mode2Level int 3\n"
                           "load menu\n"
                           "print text Menu/NextLevel\n" +
                               tap("Submit") +  // Play is the only button
                               "print active Loading/LoadingNew/LoadingPanel\n"
                               "until scene Gameplay1 within 9\n"
                               "frames 1\n"
                               "get my_SaveData.CurrentLevel\n"
                               "print active rescueLevels/Level2\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "text Menu/NextLevel = \"RESCUE MODE  -  LEVEL 3\"\n"
              "active Loading/LoadingNew/LoadingPanel = true\n"
              "my_SaveData.CurrentLevel = 2\n"
              "active rescueLevels/Level2 = true\n");
}

}  // namespace
