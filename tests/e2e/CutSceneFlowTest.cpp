// The story mode's cut-scenes through the real game: an opening that plays and hands over to the
// flight, an opening skipped part-way, and closing shots before the completion panel, skipped or
// not.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::occurrences;
using e2e::runGame;

namespace {

// Passed to runGame so that the game opens on another scene. The mode and level index are then in
// place before the script itself loads Gameplay1.
const std::string kFromDemo = "--scene Demo";

// Builds the start of a script for one story level. The index counts from zero, so storyLevel(3)
// starts the fourth level. The keys and the index must come before "load Gameplay1", because the
// level is built from them at that point. The text ends in a newline, so callers append their own
// commands directly.
std::string storyLevel(int index) {
    return "setkey playMode int 1\n"
           "setkey UnlockedPlayer2 string Purchased\n"
           "set my_SaveData.CurrentLevel " +
           std::to_string(index) + "\nload Gameplay1\n";
}

// What the script printed, without the diagnostic lines the game writes on its own.
std::string printed(const std::string& output) {
    // Going line by line lets a diagnostic be dropped wherever it falls between two printed
    // results, so the tests can compare the rest as one exact string.
    std::istringstream in(output);
    std::string out;
    // rfind with position 0 matches only at the start of a line, so a result that merely contains
    // "propwash: " further in is kept. Each kept line gets its newline back, which means the
    // result ends in one even when the output did not.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("propwash: ", 0) != 0) out += line + "\n";
    return out;
}

// The waits are chosen against the lengths of the two shots, which end at 6.5 and 11 seconds. The
// script looks at 2 seconds (first shot, its line fully typed), at 7 (first shot gone, second half
// a second in), at 9 (second line fully typed) and at 11.5 (opening over, display up). If the shot
// lengths in the level change, these waits must change with them.
TEST_F(GameTest, CutSceneAnOpeningPlaysItsShotsWithTypedDialogueThenTheFlightTakesOver) {
    // The fourth level: two opening shots, of 6.5 and 4.5 seconds.
    const std::string shots = "tecTicalLevels/Level3/CutScenes/";
    // The first two prints run straight after the load with no wait between, so the first shot's
    // camera and the skip controls must be up as soon as the level is. The last wait of 8 seconds
    // lets the flight run on without input, to show that the hand-over does not lead to an early
    // failure.
    const auto r = runGame(dataDir,
                           storyLevel(3) + "print active " + shots +
                               "Opening1/Camera\n"
                               "print active CutSceneControls/SkipCutScene\n"
                               "seconds 2\n"
                               "print text " +
                               shots +
                               "Opening1/Frame/Dialogue/Speaker\n"
                               "print text " +
                               shots +
                               "Opening1/Frame/Dialogue/Line\n"
                               "seconds 5\n"
                               "print active " +
                               shots +
                               "Opening1\n"
                               "print active " +
                               shots +
                               "Opening2/Camera\n"
                               "seconds 2\n"
                               "print text " +
                               shots +
                               "Opening2/Frame/Dialogue/Line\n"
                               "seconds 2.5\n"
                               "print active " +
                               shots +
                               "Opening2\n"
                               "print active CutSceneControls/SkipCutScene\n"
                               "print active HUD/PlaneCanvas\n"
                               "seconds 8\n"
                               "get gameManager gameManager.fail\n",
                           kFromDemo);
    // A script that stops early prints only part of its results, so the test ends here with the
    // raw output instead of reporting a confusing mismatch below.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The results in script order. The comparison is exact, so a changed word of dialogue, an
    // extra line or a different order fails the test.
    const std::string head =
        "active " + shots +
        "Opening1/Camera = true\n"
        "active CutSceneControls/SkipCutScene = true\n"
        "text " +
        shots +
        "Opening1/Frame/Dialogue/Speaker = \"GUS\"\n"
        "text " +
        shots +
        "Opening1/Frame/Dialogue/Line = \"Gus here. Bad news: your engine caught fire on the "
        "stand.\"\n"
        "active " +
        shots +
        "Opening1 = false\n"
        "active " +
        shots +
        "Opening2/Camera = true\n"
        "text " +
        shots +
        "Opening2/Frame/Dialogue/Line = \"No time to fix it. Over the ridge: nurse her home.\"\n"
        "active " +
        shots +
        "Opening2 = false\n"
        "active CutSceneControls/SkipCutScene = false\n"
        "active HUD/PlaneCanvas = true\n"
        "gameManager gameManager.fail = false\n";
    // The filtered text is compared, since this run may carry diagnostics among its results.
    EXPECT_EQ(printed(r.output), head);
}

// The skip comes 2 seconds into the opening. The shot is checked at once and again 8 seconds
// later, so an opening that came back after the skip would be caught. The autopilot then flies the
// level to its completion, which shows that a skipped opening leaves the level playable to the
// end.
TEST_F(GameTest, CutSceneSkippingTheOpeningPartWayLogsTheSkipAndTheLevelGoesOn) {
    // The opening's only shot checked here. It is read twice, on both sides of the 8 second wait.
    const std::string shot = "tecTicalLevels/Level0/CutScenes/Opening1";
    const auto r =
        runGame(dataDir,
                // Past the first level's lessons, which stop the flight.
                "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\n" + storyLevel(0) +
                    "seconds 2\n"
                    "print active CutSceneControls/Skip\n"
                    "click CutSceneControls/Skip\n"
                    "print active " +
                    shot +
                    "\n"
                    "print active CutSceneControls/Skip\n"
                    "seconds 8\n"
                    "print active " +
                    shot +
                    "\n"
                    "get gameManager gameManager.fail\n"
                    "autopilot on\n"
                    "until key Level 2 within 150\n"
                    "until active Results/CompletePanel within 10\n"
                    "print events\n",
                kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The events are printed last, so everything before the first "event " is the state printed
    // earlier. The events are left out of the exact comparison and counted one by one below. With
    // no event at all, find gives npos and substr keeps the whole output.
    EXPECT_EQ(printed(r.output.substr(0, r.output.find("event "))),
              "active CutSceneControls/Skip = true\n"
              "active " +
                  shot +
                  " = false\n"
                  "active CutSceneControls/Skip = false\n"
                  "active " +
                  shot +
                  " = false\n"
                  "gameManager gameManager.fail = false\n");
    // A skip must be logged as a skip, once, and never also as a watched opening. These two names
    // count the level from one while the completion event below counts from zero, so level_1 and
    // Level_Complted_0 are the same level.
    EXPECT_EQ(occurrences(r.output, "event analytics level_1_Video_Skip\n"), 1) << r.output;
    EXPECT_EQ(occurrences(r.output, "event analytics level_1_Video_Complete\n"), 0) << r.output;
    // Exactly one completion, so reaching the finish and showing the panel do not report the level
    // twice.
    EXPECT_EQ(occurrences(r.output, "event analytics Level_Complted_0_Mode_1\n"), 1) << r.output;
}

TEST_F(GameTest, CutSceneTheClosingShotsPlayBeforeTheCompletionPanel) {
    // The third level closes with two shots, of 4.5 and 4 seconds.
    const std::string shots = "tecTicalLevels/Level2/CutScenes/";
    // One frame after the completion call is enough for the first closing camera and the closing's
    // own skip control to be active. The panel is read twice: it must still be hidden while the
    // second shot plays, and shown once that shot has ended.
    const auto r = runGame(dataDir,
                           storyLevel(2) +
                               "click CutSceneControls/Skip\n"
                               "call gameManager gameManager.levelCompleted\n"
                               "frames 1\n"
                               "print active " +
                               shots +
                               "Closing1/Camera\n"
                               "print active CutSceneControls/SkipEndCutScene\n"
                               "seconds 4.6\n"
                               "print active " +
                               shots +
                               "Closing1\n"
                               "print active " +
                               shots +
                               "Closing2/Camera\n"
                               "print active Results/CompletePanel\n"
                               "seconds 4\n"
                               "print active " +
                               shots +
                               "Closing2\n"
                               "print active Results/CompletePanel\n"
                               "print active CutSceneControls/SkipEndCutScene\n"
                               "print key coins\n",
                           kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The coins are read after the panel is up, so the total of 702 already includes the payment
    // for this level on a fresh save.
    EXPECT_EQ(printed(r.output), "active " + shots +
                                     "Closing1/Camera = true\n"
                                     "active CutSceneControls/SkipEndCutScene = true\n"
                                     "active " +
                                     shots +
                                     "Closing1 = false\n"
                                     "active " +
                                     shots +
                                     "Closing2/Camera = true\n"
                                     "active Results/CompletePanel = false\n"
                                     "active " +
                                     shots +
                                     "Closing2 = false\n"
                                     "active Results/CompletePanel = true\n"
                                     "active CutSceneControls/SkipEndCutScene = false\n"
                                     "key coins = int 702\n");
}

// Skips the closing half a second in, for a level of each of two indices. The coins are read right
// after the skip and again 6 seconds later, so a second payment arriving in that time would show
// as two different totals.
TEST_F(GameTest, CutSceneSkippingTheClosingShowsThePanelAndPaysExactlyOnce) {
    for (int level : {0, 2}) {
        // Coins are kept in the save, so without this the second level's total would include what
        // the first one paid.
        std::filesystem::remove_all(dataDir);  // each level from a fresh save
        const std::string shots = "tecTicalLevels/Level" + std::to_string(level) + "/CutScenes/";
        // No frame passes between the skip click and the next prints, so the click itself must
        // hide the shot, show the panel and pay.
        const auto r = runGame(dataDir,
                               storyLevel(level) +
                                   "click CutSceneControls/Skip\n"
                                   "call gameManager gameManager.levelCompleted\n"
                                   "seconds 0.5\n"
                                   "click CutSceneControls/SkipEndCutScene\n"
                                   "print active " +
                                   shots +
                                   "Closing1\n"
                                   "print active Results/CompletePanel\n"
                                   "print key coins\n"
                                   "seconds 6\n"
                                   "print key coins\n",
                               kFromDemo);
        // ASSERT leaves the whole test, so a failed script on the first level also ends the loop.
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // The level's reward and its distance score.
        const std::string coins = level == 0 ? "502" : "702";
        // Both coin lines use the same number. EXPECT lets the loop go on after a mismatch, and
        // the level index in the message tells which pass failed.
        EXPECT_EQ(printed(r.output), "active " + shots +
                                         "Closing1 = false\n"
                                         "active Results/CompletePanel = true\n"
                                         "key coins = int " +
                                         coins + "\nkey coins = int " + coins + "\n")
            << level;
    }
}

}  // namespace
