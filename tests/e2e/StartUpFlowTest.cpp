/*
 * Drives the game from start-up to the menu by handing text scripts to runGame and comparing the
 * output that comes back. A script mixes commands that act, such as click, with commands that wait
 * or print, and the printed lines are what the assertions read. Runs within a test share dataDir,
 * so what one run stores decides which screens the next one shows; where a fresh install is needed
 * again, the directory is deleted in between. The exit code is asserted first, with the output as
 * its message, since the text checks mean little after a failed run.
 */
#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// Gives four script lines: tap("Submit") presses Submit, lets one frame pass with it held,
// releases it and runs two more frames before the next command. The text ends in a newline, so
// further commands can be appended directly.
std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

// What the first start stores, read at the menu.
const std::string kStoredKeys =
    "print key PrivacyChecked\n"
    "print key ConsentGiven\n"
    "print key privacyPanel\n"
    "print key spinavailabe\n"
    "print key lotteryavailabe\n"
    "print key levelback\n";

TEST_F(GameTest, StartUpAFreshInstallSeesTheNoticeTheConsentFormAndTheLoadingBarOnTheWayToTheMenu) {
    // The form opens with the focus on Consent, so NavLeft has to come before Submit to decline.
    // The loading bar is read twice, 1.5 s after the accept click and 1.3 s later, when it is full
    // but the scene has not changed yet; the menu must then follow within 0.3 s.
    const auto first =
        runGame(dataDir,
                "print scene\n"
                "print active Splash/PrivacyNotice\n"
                "print focus\n" +
                    tap("Submit") +  // OK, the only button
                    "print active Splash/LoadingScreen\n"
                    "until scene Adsinitilizing within 3\n"
                    "until scene \"GDPR Scene\" within 3\n"
                    "until active ConsentForm within 3\n"
                    "print focus\n" +
                    tap("NavLeft") + "print focus\n" + tap("Submit") +  // do not consent
                    "until scene PrivacyLoading within 1\n"
                    "frames 1\n"
                    "print active PrivacyLoading/PrivacyPanel\n"
                    "seconds 5\n"
                    "print scene\n"  // the notice waits for the player
                    "click PrivacyLoading/PrivacyPanel/Window/AcceptButton\n"
                    "print active PrivacyLoading/Loading\n"
                    "seconds 1.5\n"
                    "get PrivacyLoading/Loading/LoadingBar Slider.value\n"
                    "seconds 1.3\n"  // full, and 0.3 s to wait
                    "get PrivacyLoading PrivacyPolicey.fillMount\n"
                    "print scene\n"
                    "until scene menu within 0.3\n"
                    "seconds 1\n" +
                    kStoredKeys +
                    "consent status\n"
                    "remote get show_banner\n"
                    "print events\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The whole output is compared, so one extra line fails the test. The click, tap and until
    // commands add no line here; only print, get and status commands do. ConsentGiven is 1
    // although the player declined: the answer itself stands in the consent status line.
    EXPECT_EQ(first.output,
              "scene Splash 0\n"
              "active Splash/PrivacyNotice = true\n"
              "focus Splash/PrivacyNotice/Window/OkButton\n"
              "active Splash/LoadingScreen = true\n"
              "focus ConsentForm/Dialog/Consent\n"
              "focus ConsentForm/Dialog/DoNotConsent\n"
              "active PrivacyLoading/PrivacyPanel = true\n"
              "scene PrivacyLoading 3\n"
              "active PrivacyLoading/Loading = true\n"
              "PrivacyLoading/Loading/LoadingBar Slider.value = 0.31\n"
              "PrivacyLoading PrivacyPolicey.fillMount = 1\n"
              "scene PrivacyLoading 3\n"
              "key PrivacyChecked = int 1\n"
              "key ConsentGiven = int 1\n"
              "key privacyPanel = int 1\n"
              "key spinavailabe = int 1\n"
              "key lotteryavailabe = int 1\n"
              "key levelback = int 0\n"
              "consent obtained, answer declined, forms shown 1\n"
              "remote show_banner = true\n"
              "event analytics Privacy_Accepted\n"
              "event analytics Main_MENU\n");

    // The next start goes straight through: no notice, no form, no gift again.
    const auto second = runGame(dataDir,
                                "print active Splash/PrivacyNotice\n"
                                "until scene menu within 12\n"
                                "frames 1\n" +
                                    kStoredKeys +
                                    "consent status\n"
                                    "print log 40\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The log printed last is cut off at the first "log ", so only the lines before it must match
    // exactly; without a log, find gives npos and substr keeps the whole text. The declined answer
    // has survived from the first run, while the count of forms shown starts again at 0.
    EXPECT_EQ(second.output.substr(0, second.output.find("log ")),
              "active Splash/PrivacyNotice = false\n"
              "key PrivacyChecked = int 1\n"
              "key ConsentGiven = int 1\n"
              "key privacyPanel = int 1\n"
              "key spinavailabe = int 1\n"
              "key lotteryavailabe = int 1\n"
              "key levelback = int 0\n"
              "consent obtained, answer declined, forms shown 0\n");
    // Shows that the form was passed over because of the stored answer, and not for some other
    // reason such as an error.
    EXPECT_NE(second.output.find("log info: Consent already given. Proceeding..."),
              std::string::npos)
        << second.output;
}

// The remote values at start-up: fetched by the privacy screen and again by the menu, with the
// service's quota spent by the first; offline, every flag stays false.
TEST_F(GameTest, StartUpRemoteValuesAreFetchedThrottledOrMissedOffline) {
    // Shared by both runs below, so that they differ only in the setting put in front and the
    // commands added behind. The second at the menu gives its own fetch time to finish before the
    // status is read.
    const std::string toTheMenu =
        "click Splash/PrivacyNotice/Window/OkButton\n"
        "until active ConsentForm within 6\n"
        "click ConsentForm/Dialog/Consent\n"
        "until scene PrivacyLoading within 1\n"
        "frames 1\n"
        "click PrivacyLoading/PrivacyPanel/Window/AcceptButton\n"
        "until scene menu within 4\n"
        "seconds 1\n"
        "remote get show_banner\n"
        "remote status\n";
    // The privacy screen's fetch uses up the quota of 1, so the menu's fetch is throttled, yet
    // show_banner is already true from the first. The pushed values arrive without the script
    // asking for another fetch, and half a second later the flag reads false.
    const auto throttled = runGame(dataDir, "remote quota 1 3600\n" + toTheMenu +
                                                "remote push Exit_Panel=false show_banner=false\n"
                                                "seconds 0.5\n"
                                                "remote get show_banner\n"
                                                "print log 30\n");
    ASSERT_EQ(throttled.exitCode, 0) << throttled.output;
    EXPECT_EQ(throttled.output.substr(0, throttled.output.find("log ")),
              "remote show_banner = true\n"
              "remote last fetch throttled\n"
              "remote show_banner = false\n");
    // Each text is searched for on its own, so their order and the lines between them don't
    // matter. The throttle text stops before the seconds, which leaves them free to vary.
    for (const char* line :
         {"log info: Fetch completed successfully!", "log info: Fetch encountered an error.",
          "log info: Fetch throttled until 2027-01-04 10:00:",
          "log info: Auto-fetch has received a new config. Updated keys: Exit_Panel, "
          "show_banner"})
        EXPECT_NE(throttled.output.find(line), std::string::npos) << line << "\n"
                                                                  << throttled.output;

    // Back to a fresh install: the keys stored by the first run would keep the notice and the form
    // from showing, and toTheMenu has to click both.
    std::filesystem::remove_all(dataDir);
    const auto offline = runGame(dataDir, "network off\n" + toTheMenu + "print log 30\n");
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_EQ(offline.output.substr(0, offline.output.find("log ")),
              "remote show_banner = false\n"
              "remote last fetch failure\n");
    EXPECT_NE(offline.output.find("log info: Fetch encountered an error."), std::string::npos);
    EXPECT_NE(offline.output.find("log info: Fetch failed for unknown reason"), std::string::npos);
}

// Where consent is not asked for, or the client fails, the start goes on without a form.
TEST_F(GameTest, StartUpOutsideAConsentRegionOrOnAConsentErrorThereIsNoForm) {
    struct Case {
        const char* setting;
        const char* logged;
    };
    // Three ways past the form: consent not required, a failure while updating the consent info
    // and a failure while loading the form. The words after "update" or "load" in a setting come
    // back at the end of the logged error.
    const Case cases[] = {
        {"consent region other\n", "log info: GDPR not required. Proceeding..."},
        {"consent fail update no connection\n",
         "log error: Consent Info Update Error: no connection"},
        {"consent fail load form missing\n", "log error: Consent Form Load Error: form missing"},
    };
    for (const Case& c : cases) {
        // The cases share dataDir, so each must start without the PrivacyChecked key of the one
        // before, or the notice to be clicked would not show.
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, std::string(c.setting) +
                                            "click Splash/PrivacyNotice/Window/OkButton\n"
                                            "until scene PrivacyLoading within 12\n"
                                            "print key ConsentGiven\n"
                                            "consent status\n"
                                            "print log 30\n");
        ASSERT_EQ(r.exitCode, 0) << c.setting << r.output;
        // Nobody answered a form, so no answer may be stored, even though the game has moved on to
        // the privacy screen.
        EXPECT_NE(r.output.find("key ConsentGiven absent\n"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("forms shown 0"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << c.setting << r.output;
    }
}

}  // namespace
