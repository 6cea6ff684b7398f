#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::occurrences;
using e2e::runGame;

namespace {

// The second story level's completion panel, its coins paid (602 with a fresh save), and the
// interstitial its multiplier offer brings closed.
const std::string kCompletion =
    "setkey playMode int 1\n"
    "set my_SaveData.CurrentLevel 1\n"
    "load Gameplay1\n"
    "seconds 2\n"
    "call gameManager gameManager.levelCompleted\n"
    "until active Results/CompletePanel within 20\n"
    "seconds 3.5\nads close\nframes 2\n";
const std::string kDouble = "click Results/CompletePanel/Window/DoubleRewardButton\n";

}  // namespace

// The completion's 2X offer for each way a video can end: only a video watched to the end pays,
// and it pays once, however often the network repeats itself.
TEST_F(GameTest, RewardedTheCompletionsDoubleOfferPaysOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        std::string script;
        const char* coins;
        const char* buttonLeft;
    } cases[] = {
        {"watched", kDouble + "seconds 6\nads close\nseconds 1\n", "1204", "false"},
        {"closed early", kDouble + "seconds 2\nads close\nseconds 1\n", "602", "true"},
        {"no fill", "ads fill second 0\nads fill mobile 0\nseconds 1\n" + kDouble + "seconds 1\n",
         "602", "true"},
        {"repeated callbacks",
         "ads twice second on\nads twice mobile on\n" + kDouble +
             "seconds 6\nads close\nseconds 1\n",
         "1204", "false"},
        {"no network", "network off\n" + kDouble + "seconds 1\n", "602", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, kCompletion + c.script +
                                            "print key coins\n"
                                            "print active "
                                            "Results/CompletePanel/Window/DoubleRewardButton\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(std::string("key coins = int ") + c.coins), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(std::string("DoubleRewardButton = ") + c.buttonLeft),
                  std::string::npos)
            << r.output;
    }
}

// A second video after the first: the mobile client's ad, loaded by the first request, shows.
TEST_F(GameTest, RewardedTheFirstVideoComesFromTheSecondNetworkTheNextFromTheMobileClient) {
    const auto r = runGame(
        dataDir,
        "load CharSelection\nseconds 2\nclick Canvas/NextButton\nframes 2\n"
        "click Canvas/Shop/VideoButton\nframes 2\nads status\n"
        "seconds 6\nads close\nseconds 2\n"
        "click Canvas/NextButton\nframes 2\nclick Canvas/Shop/VideoButton\nframes 2\nads status\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ads showing Second rewarded"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ads showing Mobile rewarded"), std::string::npos) << r.output;
}

// Each reward identifier a menu button carries grants its own reward, once.
TEST_F(GameTest, RewardedEachMenuRewardButtonGrantsItsRewardOnce) {
    struct Case {
        const char* name;
        std::string script;
        const char* grant;
    } cases[] = {
        {"hangar plane",
         "load CharSelection\nseconds 2\nclick Canvas/NextButton\nframes 2\n"
         "click Canvas/Shop/VideoButton\n",
         "Reward granted for ID 2"},
        {"free level",
         "setkey Level int 2\nload LevelSelection\nseconds 2\n"
         "click Canvas/ModeSelection/TechnicalMode\nframes 2\n"
         "click Canvas/ModeSelection/NextButton\nseconds 1\n"
         "click Canvas/ModeOneLevels/Levels/Level3/FreeUnlock\n",
         "Reward granted for ID 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, c.script +
                                            "seconds 6\nads close\nseconds 2\n"
                                            "print log 60\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(occurrences(r.output, c.grant), 1) << r.output;
    }
}

// A video that completes after the scene that asked for it has gone pays nothing: the new
// scene's dispatcher asked for no reward.
TEST_F(GameTest, RewardedALateCompletionAfterASceneChangePaysNothing) {
    const auto r = runGame(dataDir,
                           "ads late second 3\nload CharSelection\nseconds 2\n"
                           "click Canvas/NextButton\nframes 2\n"
                           "click Canvas/Shop/VideoButton\nseconds 6\nads close\n"
                           "load menu\nseconds 5\nprint log 80\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(occurrences(r.output, "Reward granted for ID"), 0) << r.output;
    EXPECT_EQ(occurrences(r.output, "nothing granted"), 1) << r.output;
}

// Pausing shows an interstitial (the other fixed points are in AdPlacementTest).
TEST_F(GameTest, RewardedPausingShowsAnInterstitial) {
    const auto r = runGame(dataDir,
                           "setkey playMode int 1\nset my_SaveData.CurrentLevel 1\n"
                           "load Gameplay1\nseconds 3\nads status\n"
                           "call HUD uiManager.PauseGame\nseconds 1\nads status\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ads shown interstitial 0 rewarded 0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ads showing Mobile interstitial"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ads shown interstitial 1 rewarded 0"), std::string::npos) << r.output;
}
