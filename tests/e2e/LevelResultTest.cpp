/*
 * Plays scripted levels in the game and checks what the result, pause and control-choice panels
 * show and what gets stored. Each test joins kStoryLevelOne with its own commands into one script,
 * hands it to runGame with the fixture's dataDir, and compares the text that comes back. Print and
 * get lines answer in script order, so adding, dropping or moving one means changing the expected
 * text at the same place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::occurrences;
using e2e::runGame;

namespace {

// The key and the level index are set before the load so that the scene starts with them.
// CurrentLevel counts from 0: the panels show 0 as level "1", and after Next it is 1 while the HUD
// says "Level 2".
const std::string kStoryLevelOne =
    "setkey playMode int 1\n"
    "set my_SaveData.CurrentLevel 0\n"
    "load Gameplay1\n";
// There is no trailing space, so anything appended must bring its own, as " --assets" does in the
// fuel test.
const std::string kFromDemo = "--scene Demo";

// The game's assets with the first story level's starting fuel replaced.
std::filesystem::path assetsWithStartingFuel(const std::filesystem::path& dataDir, int fuel) {
    const char* source = std::getenv("PROPWASH_ASSETS");
    const std::filesystem::path from = source ? source : "assets";
    // Appending to the string makes a sibling of dataDir, not a directory inside it: /tmp/run
    // gives /tmp/run-assets. Clearing dataDir therefore doesn't clear the copy; the caller has to
    // remove it.
    const std::filesystem::path to = dataDir.string() + "-assets";
    // A copy left by an interrupted run must go first, since copy without an overwrite option
    // reports an error for a file that already exists. Removing a path that isn't there does
    // nothing.
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    const std::filesystem::path levels = to / "StoryMode" / "Levels.json";
    std::stringstream text;
    text << std::ifstream(levels).rdbuf();
    // The first entry of "totalFeul".
    const std::string changed = std::regex_replace(
        text.str(), std::regex(R"("totalFeul"\s*:\s*\[\s*[0-9.]+)"),
        "\"totalFeul\": [" + std::to_string(fuel), std::regex_constants::format_first_only);
    // Only the number after the first bracket is replaced: with fuel 8500, [9000, 7000] becomes
    // [8500, 7000]. Equal texts mean that the file couldn't be read, that the pattern found
    // nothing, or that this very text was there already. It is an EXPECT because ASSERT macros
    // can't be used in a function that returns a value.
    EXPECT_NE(changed, text.str()) << "no totalFeul in " << levels;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the game reads it.
    std::ofstream(levels) << changed;
    return to;
}

TEST_F(GameTest, LevelResultTooLittleFuelFailsShowsTheFailurePanelAndPays150Once) {
    const std::filesystem::path assets = assetsWithStartingFuel(dataDir, 8500);
    // No control is touched: with this fuel gameManager.fail is already true after 3 frames. After
    // 3.5 more seconds the banner has given way to the panel and the time scale is 0. The total is
    // level score 0 plus distance score 150. The 10 seconds between the two coin prints give a
    // second payout time to show itself. Events are printed before Retry is clicked, so the counts
    // below cover the first try alone.
    const auto r = runGame(dataDir,
                           kStoryLevelOne +
                               "frames 3\n"
                               "print active HUD/LevelFailedBanner\n"
                               "get gameManager gameManager.fail\n"
                               "seconds 3.5\n"
                               "print active HUD/LevelFailedBanner\n"
                               "print active Results/FailedPanel\n"
                               "print timescale\n"
                               "print text Results/FailedPanel/Window/Level/Value\n"
                               "print text Results/FailedPanel/Window/LevelScore/Value\n"
                               "print text Results/FailedPanel/Window/Distance/Value\n"
                               "print text Results/FailedPanel/Window/DistanceScore/Value\n"
                               "print text Results/FailedPanel/Window/TotalCoins/Value\n"
                               "print key coins\n"
                               "seconds 10\n"
                               "print key coins\n"
                               "print events\n"
                               "click Results/FailedPanel/Window/RetryButton\n"
                               "frames 3\n"
                               "print active Results/FailedPanel\n"
                               "print key coins\n",
                           kFromDemo + " --assets '" + assets.string() + "'");
    // The output is already held in r, so the copy can go. It must go before ASSERT_EQ, which
    // leaves the test at once when it fails.
    std::filesystem::remove_all(assets);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string expected =
        "active HUD/LevelFailedBanner = true\n"
        "gameManager gameManager.fail = true\n"
        "active HUD/LevelFailedBanner = false\n"
        "active Results/FailedPanel = true\n"
        "timescale 0\n"
        "text Results/FailedPanel/Window/Level/Value = \"1\"\n"
        "text Results/FailedPanel/Window/LevelScore/Value = \"0\"\n"
        "text Results/FailedPanel/Window/Distance/Value = \"10 KM\"\n"
        "text Results/FailedPanel/Window/DistanceScore/Value = \"150\"\n"
        "text Results/FailedPanel/Window/TotalCoins/Value = \"150\"\n"
        "key coins = int 150\n"
        "key coins = int 150\n";
    // Only the start is compared exactly, because the number of event lines after it isn't fixed.
    // If the output ends early, substr returns the shorter text, so the comparison fails without
    // throwing.
    EXPECT_EQ(r.output.substr(0, expected.size()), expected) << r.output;
    // Reported on every step until the panel stopped time; the panel's events once.
    EXPECT_GT(occurrences(r.output, "event engine LevelFail_m1 GamePlay_m1=0\n"), 100) << r.output;
    EXPECT_EQ(occurrences(r.output, "event analytics Level_Failed_0_Mode_1\n"), 1) << r.output;
    EXPECT_EQ(occurrences(r.output, "event analytics level_failed_story_mode1\n"), 1) << r.output;
    // Retry starts the level again: it fails again, but the payout of the first try stays.
    EXPECT_NE(r.output.find("active Results/FailedPanel = false\nkey coins = int 150\n"),
              std::string::npos)
        << r.output;
}

TEST_F(GameTest, LevelResultACompletionShowsThePanelsFiguresAndStoresTheKeys) {
    // levelCompleted is called directly, so nothing has to be flown. The Level key is already 2
    // before the script waits for the panel. Level score 500 plus distance score 2 makes 502,
    // which is in the coins key before the doubling; the watched video brings both the panel and
    // the key to 1004. The until line prints nothing when it succeeds, so it has no expected line.
    const auto r = runGame(dataDir,
                           kStoryLevelOne +
                               "seconds 1\n"
                               "call gameManager gameManager.levelCompleted\n"
                               "print active HUD/LevelCompleteBanner\n"
                               "print key Level\n"
                               "until active Results/CompletePanel within 5\n"
                               "print active HUD/LevelCompleteBanner\n"
                               "print text Results/CompletePanel/Window/Level/Value\n"
                               "print text Results/CompletePanel/Window/LevelScore/Value\n"
                               "print text Results/CompletePanel/Window/Distance/Value\n"
                               "print text Results/CompletePanel/Window/DistanceScore/Value\n"
                               "print text Results/CompletePanel/Window/TotalCoins/Value\n"
                               "print text Results/CompletePanel/Window/GemReward/Value\n"
                               "print key coins\n"
                               "print key gems\n"
                               "print key UnlockedPlayer6\n"
                               // the multiplier offer's interstitial
                               "seconds 3.5\nads close\n"
                               "click Results/CompletePanel/Window/DoubleRewardButton\n"
                               // the doubling is paid for a video watched to the end
                               "seconds 6\n"
                               "ads close\n"
                               "seconds 1\n"
                               "print text Results/CompletePanel/Window/TotalCoins/Value\n"
                               "print key coins\n"
                               "print active Results/CompletePanel/Window/DoubleRewardButton\n"
                               "click Results/CompletePanel/Window/NextButton\n"
                               "frames 2\n"
                               "get my_SaveData.CurrentLevel\n"
                               "print text HUD/PlaneCanvas/LevelText\n"
                               "print active Results/CompletePanel\n"
                               "print key move\n"
                               "print key Level1Tutorial\n",
                           kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "active HUD/LevelCompleteBanner = true\n"
              "key Level = int 2\n"
              "active HUD/LevelCompleteBanner = false\n"
              "text Results/CompletePanel/Window/Level/Value = \"1\"\n"
              "text Results/CompletePanel/Window/LevelScore/Value = \"500\"\n"
              "text Results/CompletePanel/Window/Distance/Value = \"10\"\n"
              "text Results/CompletePanel/Window/DistanceScore/Value = \"2\"\n"
              "text Results/CompletePanel/Window/TotalCoins/Value = \"502\"\n"
              "text Results/CompletePanel/Window/GemReward/Value = \"1\"\n"
              "key coins = int 502\n"
              "key gems = int 1\n"
              "key UnlockedPlayer6 = string \"Purchased\"\n"
              "text Results/CompletePanel/Window/TotalCoins/Value = \"1004\"\n"
              "key coins = int 1004\n"
              "active Results/CompletePanel/Window/DoubleRewardButton = false\n"
              "my_SaveData.CurrentLevel = 1\n"
              "text HUD/PlaneCanvas/LevelText = \"Level 2\"\n"
              "active Results/CompletePanel = false\n"
              "key move = string \"down\"\n"
              "key Level1Tutorial = int 1\n");
}

TEST_F(GameTest, LevelResultPauseMutesAndResumeRestoresTheStoredVolume) {
    // Pausing brings the time scale and the master volume to 0; the script's 2 seconds still pass,
    // and the panel must still be there after them. Resume must bring back the stored 0.8, not a
    // full 1. The second pause is left through Home, which also has to undo the time scale of 0.
    // The scene print follows that click directly and still names Gameplay1.
    const auto r = runGame(dataDir,
                           "setkey volume float 0.8\n" + kStoryLevelOne +
                               "click HUD/ObjectivePanel/OkButton\n"
                               "click HUD/PlaneCanvas/PauseButton\n"
                               "print active HUD/PausePanel\n"
                               "print timescale\n"
                               "get HUD uiManager.masterVolume\n"
                               "seconds 2\n"
                               "print active HUD/PausePanel\n"
                               "click HUD/PausePanel/Window/ResumeButton\n"
                               "print active HUD/PausePanel\n"
                               "print timescale\n"
                               "get HUD uiManager.masterVolume\n"
                               "click HUD/PlaneCanvas/PauseButton\n"
                               "click HUD/PausePanel/Window/HomeButton\n"
                               "print timescale\n"
                               "print key FromGameplay\n"
                               "print scene\n"
                               "print events\n",
                           kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Compares what comes before the first event line. Without any event line find returns npos
    // and substr keeps the whole output; the counts below would then fail.
    EXPECT_EQ(r.output.substr(0, r.output.find("event ")),
              "active HUD/PausePanel = true\n"
              "timescale 0\n"
              "HUD uiManager.masterVolume = 0\n"
              "active HUD/PausePanel = true\n"
              "active HUD/PausePanel = false\n"
              "timescale 1\n"
              "HUD uiManager.masterVolume = 0.8\n"
              "timescale 1\n"
              "key FromGameplay = int 1\n"
              "scene Gameplay1 4\n");
    EXPECT_EQ(occurrences(r.output, "event analytics Pause_Game\n"), 2) << r.output;
    EXPECT_EQ(occurrences(r.output, "event analytics pause_clicked\n"), 2) << r.output;
    EXPECT_EQ(occurrences(r.output, "event analytics pause_home_clicked\n"), 1) << r.output;
}

TEST_F(GameTest, LevelResultTheControlChoiceIsStoredAndTheNextLevelStartsWithIt) {
    // The second load has no setkey before it, so the joystick it shows must come from the choice
    // made earlier in the run. Both control sets are printed each time, because the choice has to
    // show one and hide the other.
    const auto r = runGame(dataDir,
                           kStoryLevelOne +
                               "click HUD/PlaneCanvas/ControlsButton\n"
                               "print active HUD/ControlChoicePanel\n"
                               "click HUD/ControlChoicePanel/Window/JoystickButton\n"
                               "print active HUD/ControlChoicePanel\n"
                               "print key joyValue\n"
                               "print active HUD/PlaneCanvas/JoystickControls\n"
                               "print active HUD/PlaneCanvas/ArrowButtons\n"
                               "load Gameplay1\n"
                               "print active HUD/PlaneCanvas/JoystickControls\n"
                               "print active HUD/PlaneCanvas/ArrowButtons\n",
                           kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "active HUD/ControlChoicePanel = true\n"
              "active HUD/ControlChoicePanel = false\n"
              "key joyValue = int 1\n"
              "active HUD/PlaneCanvas/JoystickControls = true\n"
              "active HUD/PlaneCanvas/ArrowButtons = false\n"
              "active HUD/PlaneCanvas/JoystickControls = true\n"
              "active HUD/PlaneCanvas/ArrowButtons = false\n");
}

}  // namespace
