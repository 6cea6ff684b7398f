#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::occurrences;
using e2e::runGame;

namespace {

const std::string kSettingsBack =
    "click MenuCanvas/Menus/SettingsButton\nframes 2\n"
    "click MenuCanvas/Settings/Window/BackButton\nframes 2\nads status\n";

std::string times(const std::string& steps, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += steps;
    return out;
}

}  // namespace

// The settings back button shows an interstitial on every third press, and only then; the
// count is kept across starts.
TEST_F(GameTest, AdsTheSettingsBackButtonShowsAnInterstitialOnEveryThirdPress) {
    const auto r = runGame(dataDir, "load menu\nseconds 2\n" + times(kSettingsBack, 3) +
                                        "seconds 4\nads close\nframes 2\n" +
                                        times(kSettingsBack, 2) + "print key settingback\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(occurrences(r.output, "ads shown interstitial 0 "), 2) << r.output;
    EXPECT_EQ(occurrences(r.output, "ads shown interstitial 1 "), 3) << r.output;
    EXPECT_EQ(occurrences(r.output, "ads showing Mobile interstitial"), 1) << r.output;
    EXPECT_NE(r.output.find("key settingback = int 5"), std::string::npos) << r.output;

    const auto again = runGame(dataDir, "load menu\nseconds 2\n" + kSettingsBack);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("ads shown interstitial 1 "), std::string::npos) << again.output;
}

// An interstitial that failed to load is not asked for again: every later request goes to the
// second network, even once the mobile client would fill again. One that loaded is reloaded
// after it closes.
TEST_F(GameTest, AdsAFailedInterstitialIsNotReloadedAndTheSecondNetworkStandsIn) {
    struct Case {
        const char* name;
        const char* settings;  // ads.json, from the first load of the run
        const char* network;
    } cases[] = {
        {"loaded", nullptr, "Mobile"},
        {"failed", R"({"Mobile": {"failLoads": true}})", "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        if (c.settings) std::ofstream(dataDir / "ads.json") << c.settings;
        const auto r = runGame(
            dataDir, "load menu\nseconds 2\nads fail mobile off\n" + times(kSettingsBack, 3) +
                         "seconds 4\nads close\nseconds 2\n" + times(kSettingsBack, 3));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(occurrences(r.output, std::string("ads showing ") + c.network + " interstitial"),
                  2)
            << r.output;
    }
}

// The failure panel shows one interstitial however often the failure is reported; Play on the
// level selection shows one on the way into the flight.
TEST_F(GameTest, AdsTheFailurePanelAndTheLevelSelectionsPlayShowOneInterstitialEach) {
    const auto failed = runGame(dataDir,
                                "setkey playMode int 1\nset my_SaveData.CurrentLevel 1\n"
                                "load Gameplay1\nseconds 3\nads status\n"
                                "call gameManager gameManager.levelFailed\n"
                                "call gameManager gameManager.levelFailed\n"
                                "until active Results/FailedPanel within 10\nframes 2\n"
                                "ads status\n");
    ASSERT_EQ(failed.exitCode, 0) << failed.output;
    EXPECT_NE(failed.output.find("ads shown interstitial 0 "), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("ads showing Mobile interstitial"), std::string::npos)
        << failed.output;
    EXPECT_EQ(occurrences(failed.output, "ads shown interstitial 1 "), 1) << failed.output;

    std::filesystem::remove_all(dataDir);
    const auto play = runGame(dataDir,
                              "load LevelSelection\nseconds 2\nads status\n"
                              "click Canvas/ModeSelection/TechnicalMode\n"
                              "click Canvas/ModeSelection/NextButton\nseconds 1\nads status\n"
                              "click Canvas/ModeOneLevels/Levels/Level1\n"
                              "click Canvas/ModeOneLevels/ObjectivePanel/PlayButton\n"
                              "until scene Gameplay1 within 10\nframes 2\nads status\n");
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_EQ(occurrences(play.output, "ads shown interstitial 0 "), 2) << play.output;
    EXPECT_NE(play.output.find("ads showing Mobile interstitial"), std::string::npos)
        << play.output;
}

// An app-open ad is shown only within 4 hours of its load.
TEST_F(GameTest, AdsAnAppOpenAdOlderThanFourHoursIsNotShown) {
    struct Case {
        const char* age;
        const char* line;
        const char* showing;
    } cases[] = {
        {"+14390", "Showing app open ad.", "ads showing Mobile appopen"},
        {"+14410", "App open ad is not ready yet.", "ads showing none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        std::filesystem::remove_all(dataDir);
        const auto r =
            runGame(dataDir, std::string("load menu\nseconds 3\n"
                                         "call AdsManager AdsManager.LoadAd\nseconds 2\nclock ") +
                                 c.age +
                                 "\ncall AdsManager AdsManager.ShowAdIfAvailable\nframes 2\n"
                                 "ads status\nprint log 10\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.showing), std::string::npos) << r.output;
    }
}

// The privacy screen's app-open ad comes after its note and lands over the menu: the start-up
// chain reaches the menu on its own time, and the card closes to the menu.
TEST_F(GameTest, AdsThePrivacyScreensAppOpenAdDoesNotHoldUpTheStartUp) {
    const auto first = runGame(dataDir,
                               "setkey PrivacyChecked int 1\nsetkey ConsentGiven int 1\n"
                               "setkey privacyPanel int 1\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto r = runGame(dataDir,
                           "until scene menu within 12\nframes 1\n"
                           "print active AdsManager/AdOverlays/Adsfeature\n"
                           "seconds 8\nads status\n"
                           "print active AdsManager/AdOverlays/Adsfeature\n"
                           "seconds 3\nads close\nframes 2\nads status\nprint scene\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string head =
        "active AdsManager/AdOverlays/Adsfeature = true\n"
        "ads showing Mobile appopen";
    EXPECT_EQ(r.output.substr(0, head.size()), head) << r.output;
    EXPECT_NE(r.output.find("active AdsManager/AdOverlays/Adsfeature = false\n"
                            "ads showing none\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("ads shown interstitial 0 rewarded 0 appopen 1\nscene menu"),
              std::string::npos)
        << r.output;
}
