/*
 * Plays the first level once for each panel that has a Home button, presses that button and
 * follows the way back through the loading screen to the menu and on to the level grid. One script
 * serves the three cases: a shared start, the case's own steps to its panel, then shared prints.
 * The checks afterwards read the captured output in pieces, so the order of those prints matters.
 */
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

// The input is down for one frame and up for two, so repeated taps of the same name count as
// separate presses.
std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

// Each Home button of the heads-up display leads back to the menu behind the home loading
// screen, whose bar fills in 100 physics steps, with "FromGameplay" stored.
TEST_F(GameTest, HomeFromEachPanelReturnsToTheMenuBehindALoadingScreen) {
    struct Case {
        const char* panel;
        // Runs one second after the level loads and must end with Home pressed, because the prints
        // that follow expect the loading screen to be up already.
        std::string reach;  // how the panel comes up, and Home is pressed
        // Null where no analytics event is checked.
        const char* event;
        // Compared as printed text: only completing level 0 opens Level2, while leaving by pause
        // or failure keeps it shut.
        const char* secondLevelOpen;  // on the grid the menu's Play leads to afterwards
    };
    const Case cases[] = {
        {"pause, with the keyboard",
         tap("Submit") + "frames 30\n" +        // skips the opening
             tap("Submit") +                    // the objective's OK
             tap("Cancel") +                    // pause
             "seconds 3.5\n" + tap("Cancel") +  // the pause's advertisement, closed
             tap("NavDown") + tap("NavDown") + tap("NavDown") + "print focus\n" + tap("Submit"),
         "pause_home_clicked", "false"},
        {"failure",
         "call gameManager gameManager.levelFailed\n"
         "until active Results/FailedPanel within 10\n"
         "click Results/FailedPanel/Window/HomeButton\n",
         "fail_home_clicked", "false"},
        {"completion",
         "call gameManager gameManager.levelCompleted\n"
         "until active Results/CompletePanel within 20\n"
         "click Results/CompletePanel/Window/HomeButton\n",
         nullptr, "true"},
    };
    for (const Case& c : cases) {
        // Each case starts without a save; otherwise a FromGameplay key stored by the case before
        // would satisfy the check.
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, kFirstLevelWithoutLessons + "print events\n" + c.reach +
                                            "print active HomeLoading/LoadingP\n"
                                            "print key FromGameplay\n"
                                            "print timescale\n"
                                            "frames 100\n"  // 1.67 s: not yet
                                            "print scene\n"
                                            "until scene menu within 1\n"
                                            "frames 1\n"
                                            "print events\n"
                                            "click MenuCanvas/Menus/PlayButton\n"
                                            "until scene LevelSelection within 2\n"
                                            "frames 1\n"
                                            "print active Canvas/ModeOneLevels\n"
                                            "get Canvas/ModeOneLevels/Levels/Level2 "
                                            "Button.interactable\n");
        EXPECT_EQ(r.exitCode, 0) << c.panel << "\n" << r.output;
        // Drops what the start and the case's own steps printed, such as the focus line.
        const std::string after = r.output.substr(r.output.find("active HomeLoading"));
        // Cutting at the first "event" leaves the four lines printed before the second "print
        // events".
        EXPECT_EQ(after.substr(0, after.find("event")),
                  "active HomeLoading/LoadingP = true\n"
                  "key FromGameplay = int 1\n"
                  "timescale 1\n"
                  "scene Gameplay1 4\n")
            << c.panel;
        // Play on the menu opens the grid of the mode just flown, as the level left it.
        EXPECT_NE(r.output.find(std::string("active Canvas/ModeOneLevels = true\n"
                                            "Canvas/ModeOneLevels/Levels/Level2 "
                                            "Button.interactable = ") +
                                c.secondLevelOpen + "\n"),
                  std::string::npos)
            << c.panel << "\n"
            << r.output;
        if (c.event) {
            EXPECT_NE(r.output.find(std::string("event analytics ") + c.event), std::string::npos)
                << c.panel << "\n"
                << r.output;
        }
        // Only this case walks the focus: three steps down from Resume must rest on Home before
        // Submit. The others click their button by path.
        if (std::string(c.panel).starts_with("pause")) {
            EXPECT_NE(r.output.find("focus HUD/PausePanel/Window/HomeButton"), std::string::npos)
                << r.output;
        }
    }
}

}  // namespace
