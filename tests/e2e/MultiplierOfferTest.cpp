#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

const std::string kPanel = "Results/CompletePanel/Multiplier";

// The second story level's completion panel (602 coins paid with a fresh save), the
// interstitial that comes with its multiplier offer closed. Its lessons are marked done: the
// level ends at once, and a lesson left for the flight would stop the clock on the panel.
const std::string kCompletion =
    "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\nsetkey playMode int 1\nset "
    "my_SaveData.CurrentLevel 1\nload Gameplay1\nseconds 2\n"
    "call gameManager gameManager.levelCompleted\n"
    "until active Results/CompletePanel within 20\nseconds 3.5\nads close\nframes 2\n";

// The needle held at `degrees` (both ends of its swing there), moving.
std::string needleAt(float degrees) {
    const std::string a = std::to_string(degrees);
    return "set " + kPanel + " TwoXRewardPanel.angleA " + a + "\nset " + kPanel +
           " TwoXRewardPanel.angleB " + a + "\ncall " + kPanel +
           " TwoXRewardPanel.SetToMoveStick\nframes 2\n";
}

const std::string kReadOut = "get " + kPanel + " TwoXRewardPanel.multiplier\nprint text " + kPanel +
                             "/ClaimButton/Label\nprint text " + kPanel + "/TotalCoins\n";

int valueAfter(const std::string& text, const std::string& prefix) {
    const std::size_t at = text.find(prefix);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + prefix.size()));
}

}  // namespace

// The zone the needle points at picks the multiplier, its button text and the coins it would
// pay; on the first levels the needle stands still on x2.
TEST_F(GameTest, MultiplierTheNeedlesZonePicksTheMultiplier) {
    std::string script =
        kCompletion + "get " + kPanel + " TwoXRewardPanel.toMoveStick\n" + kReadOut;
    const float angles[] = {5, 30, -18, 340, 100};
    for (float a : angles) script += needleAt(a) + kReadOut;
    const auto r = runGame(dataDir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const char* expected[] = {"2", "5", "2", "3", "3", "3"};  // 100 degrees: no zone, x3 holds
    std::size_t at = 0;
    for (const char* m : expected) {
        const std::string line = kPanel + " TwoXRewardPanel.multiplier = " + m + "\ntext " +
                                 kPanel + "/ClaimButton/Label = \"x " + m + "X\"";
        at = r.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "multiplier " << m << "\n" << r.output;
        ++at;
    }
    EXPECT_NE(r.output.find(kPanel + " TwoXRewardPanel.toMoveStick = false"), std::string::npos)
        << r.output;
    // The total follows the multiplier: x5 shows two and a half times the x2 figure.
    const int x2 = valueAfter(r.output, "text " + kPanel + "/TotalCoins = \"");
    ASSERT_GT(x2, 0) << r.output;
    EXPECT_NE(r.output.find("TotalCoins = \"" + std::to_string(x2 / 2 * 5) + "\""),
              std::string::npos)
        << r.output;
}

// CLAIM stops the needle and asks for a video: watched to the end it pays the multiplied coins
// once, and four seconds later the next level loads; closed early it pays nothing and the
// offer stays. Claim itself only stops the needle.
TEST_F(GameTest, MultiplierClaimPaysTheMultipliedCoinsOnlyForAWatchedVideo) {
    const std::string claim = needleAt(5) + kReadOut + "click " + kPanel + "/ClaimButton\n";
    struct Case {
        const char* name;
        std::string script;
        bool paid;
    } cases[] = {
        {"watched", claim + "seconds 6\nads close\nframes 2\n", true},
        {"closed early", claim + "seconds 2\nads close\nframes 2\n", false},
        {"no fill", "ads fill second 0\nads fill mobile 0\n" + claim + "seconds 1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, kCompletion + c.script + "get " + kPanel +
                                            " TwoXRewardPanel.toMoveStick\n"
                                            "print key coins\n"
                                            "get " +
                                            kPanel +
                                            "/ClaimButton Button.interactable\n"
                                            "seconds 4.2\nprint active Results/LoadingScreen\n"
                                            "print active Results/CompletePanel/Window/NextButton/"
                                            "NextHint\n"
                                            "seconds 2\nget my_SaveData.CurrentLevel\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const int five = valueAfter(r.output, "text " + kPanel + "/TotalCoins = \"");
        ASSERT_GT(five, 0) << r.output;
        EXPECT_NE(r.output.find(kPanel + " TwoXRewardPanel.toMoveStick = false"), std::string::npos)
            << r.output;
        EXPECT_EQ(valueAfter(r.output, "key coins = int "), c.paid ? 602 + five : 602) << r.output;
        EXPECT_NE(r.output.find(std::string("ClaimButton Button.interactable = ") +
                                (c.paid ? "false" : "true")),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(std::string("active Results/LoadingScreen = ") +
                                (c.paid ? "true" : "false")),
                  std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(std::string("my_SaveData.CurrentLevel = ") + (c.paid ? "2" : "1")),
                  std::string::npos)
            << r.output;
    }

    std::filesystem::remove_all(dataDir);
    const auto stop = runGame(
        dataDir, kCompletion + "call " + kPanel + " TwoXRewardPanel.Claim\nframes 2\nads status\n");
    ASSERT_EQ(stop.exitCode, 0) << stop.output;
    EXPECT_NE(stop.output.find("ads showing none"), std::string::npos) << stop.output;
}

// NO THANKS goes straight on to the next level, with the big banner under the loading screen.
TEST_F(GameTest, MultiplierNoThanksLoadsTheNextLevelOverTheBigBanner) {
    const auto r = runGame(dataDir, kCompletion + "click " + kPanel +
                                        "/NoThanksButton\nframes 30\nprint active "
                                        "Results/LoadingScreen\nads status\nseconds 2\n"
                                        "get my_SaveData.CurrentLevel\nframes 2\nads status\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("active Results/LoadingScreen = true"), std::string::npos) << r.output;
    // The medium rectangle, 300 x 250 at the headless screen's density, at the bottom.
    const std::size_t banner = r.output.find("180x150 at 1 shown");
    EXPECT_NE(banner, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("my_SaveData.CurrentLevel = 2"), std::string::npos) << r.output;
    // Gone with the loading screen.
    EXPECT_EQ(r.output.find("180x150 at 1 shown", banner + 1), std::string::npos) << r.output;
}

// The completion panel's coin line celebrates 2.5 seconds after the panel opens.
TEST_F(GameTest, MultiplierTheCompletionsCoinsCelebrateAfterTwoAndAHalfSeconds) {
    const std::string burst =
        "get Results/CompletePanel/Window/CoinReward/Celebration ParticleSystem.isPlaying\n";
    const auto r =
        runGame(dataDir,
                "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\n"
                "setkey playMode int 1\nset my_SaveData.CurrentLevel 1\n"
                "load Gameplay1\nseconds 2\ncall gameManager gameManager.levelCompleted\n"
                "until active Results/CompletePanel within 20\nseconds 2.3\n" +
                    burst + "seconds 0.4\n" + burst);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("isPlaying = false\nResults/CompletePanel/Window/CoinReward/"
                            "Celebration ParticleSystem.isPlaying = true"),
              std::string::npos)
        << r.output;
}

// The keyboard alone: Esc closes the offer's interstitial once it can be closed, the arrows
// reach the offer's buttons beside the completion window, and Enter on CLAIM starts the video.
TEST_F(GameTest, MultiplierTheOfferWorksWithTheKeyboardAlone) {
    auto tap = [](const char* input) {
        return std::string("press ") + input + "\nframes 1\nrelease " + input + "\nframes 1\n";
    };
    const auto r =
        runGame(dataDir,
                "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\n"
                "setkey playMode int 1\nset my_SaveData.CurrentLevel 4\n"
                "load Gameplay1\nseconds 2\ncall gameManager gameManager.levelCompleted\n"
                "until active Results/CompletePanel within 20\nseconds 3.5\n" +
                    tap("Cancel") + "ads status\nprint focus\n" + tap("NavRight") +
                    tap("NavRight") + "print focus\n" + tap("NavUp") + "print focus\n" +
                    tap("Submit") + "frames 2\nads status\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string printed;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("propwash:", 0) != 0 && line.rfind("ads shown", 0) != 0 &&
            line.rfind("ads banner", 0) != 0)
            printed += line + "\n";
    EXPECT_EQ(printed,
              "ads showing none\n"
              "focus Results/CompletePanel/Window/DoubleRewardButton\n"
              "focus " +
                  kPanel +
                  "/NoThanksButton\n"
                  "focus " +
                  kPanel +
                  "/ClaimButton\n"
                  "ads showing Second rewarded 0.1s\n");
}
