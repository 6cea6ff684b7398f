/*
 * Walks through the main menu as a player would and checks focus, panels, stored keys, reported
 * events and opened links. The helpers tap and key turn one press into script lines, the tests
 * join these with prints into a script, and runGame plays it and returns the output. State passes
 * from step to step inside a run through the menu itself, and between runs through dataDir, which
 * the rebinding test uses to stand for a restart. Most steps rely on the focus or page the
 * previous one left, so their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;
using ::testing::HasSubstr;

namespace {

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input, int times = 1) {
    // The input is held for one frame and followed by two frames after its release, so repeated
    // taps stay separate presses. tap("NavLeft", 2) gives the four lines twice; a count of 0 gives
    // an empty string.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
    return out;
}
// A key through the player's bindings.
std::string key(const std::string& name) {
    // Presses a keyboard key by its own name, where tap uses the name of an input. The rebinding
    // steps need this, since they are about which key is pressed.
    return "key " + name + " down\nframes 1\nkey " + name + " up\nframes 2\n";
}

// Ends in a slash, so the path of a control inside the window can be appended directly.
const std::string kControls = "MenuCanvas/SettingsControls/Window/";

// A first visit with the keyboard alone: the pilot card, the day's reward, the wheel that
// follows the calendar, a spin, the lottery, the settings (a volume, a key), then Play; and the
// next day the calendar opens by itself. (The spin and the ticket are the ones the privacy
// notice of the start-up gives.)
TEST_F(GameTest, AFirstVisitGoesThroughTheMenuWithTheKeyboardAlone) {
    // The two availability keys are set before the menu loads. Waits with until have an upper
    // limit in seconds, as the wheel and the strip take a while to bring up their results. On the
    // controls page K is first given to Boost, then tried for Nitro, which must be refused with a
    // message naming Boost. The two Cancel taps after that go back one page each: to the settings,
    // then to the menu. The clock then moves on 86400 seconds, a full day, past the wait of
    // 23:59:59 shown after the claim.
    const std::string script =
        "setkey spinavailabe int 1\n"
        "setkey lotteryavailabe int 1\n"
        "load menu\n"
        "print events\n" +
        tap("NavDown", 3) + "print focus\n" + tap("Submit") +  // the card's Continue
        "print key name\n"
        "print active MenuCanvas/DailyReward\n"
        "print focus\n" +
        tap("Submit") +  // claim
        "print text MenuCanvas/DailyRewardResult/Window/RewardText\n" + tap("Submit") +
        "print key coins\n"
        "print text MenuCanvas/DailyReward/Window/TimeDues\n" +
        tap("Cancel") +  // leaving the calendar brings up the wheel
        "print active MenuCanvas/SpinWheel\n"
        "print focus\n" +
        tap("Submit") +  // spin
        "until active MenuCanvas/SpinWheel/Result within 30\n"
        "print focus\n"
        "print text MenuCanvas/SpinWheel/Result/Window/Prize\n" +
        tap("Submit") +  // collect
        "until inactive MenuCanvas/SpinWheel within 6\n"
        "print key coins\n"
        "print key SpinTutorial\n"
        "print focus\n" +
        tap("NavLeft", 3) + "print focus\n" + tap("Submit") +  // past FREE COINS and DAILY REWARD
        "print active MenuCanvas/Lottery\n"
        "print focus\n" +
        tap("Submit") +  // start the strip
        "until active MenuCanvas/Lottery/Result within 10\n"
        "seconds 2.5\n"
        "print text MenuCanvas/Lottery/Result/Window/Amount\n"
        "print key coins\n" +
        tap("Submit") +  // collect
        "print key lotteryavailabe\n"
        "print active MenuCanvas/Lottery\n"
        "print focus\n"
        "print events\n"
        "click MenuCanvas/Menus/SettingsButton\n"
        "frames 2\n"
        "print focus\n"
        "press NavRight\n"  // the focused volume slider, held right
        "seconds 0.4\n"
        "release NavRight\n"
        "frames 1\n"
        "print key volume\n"
        "click MenuCanvas/Settings/Window/Keys/Button\n"
        "frames 2\n"
        "click " +
        kControls + "Table/Rows/Boost/Key1\nframes 1\nprint text " + kControls +
        "Table/Rows/Boost/Key1/Label\n" + key("K") + "print text " + kControls +
        "Table/Rows/Boost/Key1/Label\nprint text " + kControls +
        "Message\n"
        "print key binding.Boost.1\n"
        "click " +
        kControls + "Table/Rows/Nitro/Key1\nframes 1\n" + key("K") + "print text " + kControls +
        "Message\n" + tap("Cancel") +  // the controls page: back to the settings
        "print active MenuCanvas/Settings\n" + tap("Cancel") +
        "print active MenuCanvas/Settings\n"
        "print key settingback\n" +
        tap("NavRight", 3) + "print focus\n" + tap("Submit") +
        "frames 2\n"
        "print scene\n"
        "print events\n"
        "clock +86400\n"
        "load menu\n"
        "print active MenuCanvas/PilotCard\n"
        "print active MenuCanvas/DailyReward\n"
        "print text MenuCanvas/DailyReward/Window/TimeDues\n"
        "print focus\n";
    // It is a single run, so the second menu load finds the keys stored during the first visit;
    // this is why the pilot card stays away on the next day.
    const auto r = runGame(dataDir, script);
    // An EXPECT, so that the comparison below still runs after a bad exit and shows how far the
    // script came.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Coins add up along the way: 500 from the calendar, 600 after the wheel's 100, 850 after the
    // lottery's 250. Texts are printed raw, so line breaks and quotes inside a label appear
    // unescaped, as in the reward text and the "Boost" messages. Each print events lists only what
    // was reported since the one before, so Main_MENU is in the first list and not in the later
    // two.
    EXPECT_EQ(r.output,
              "event analytics Main_MENU\n"
              "focus MenuCanvas/PilotCard/Window/ContinueButton\n"
              "key name = string \"Arlo Kestrin\"\n"
              "active MenuCanvas/DailyReward = true\n"
              "focus MenuCanvas/DailyReward/Window/ClaimButton\n"
              "text MenuCanvas/DailyRewardResult/Window/RewardText = \"Congratulations!! \n"
              "You Got 500 Coins\"\n"
              "key coins = int 500\n"
              "text MenuCanvas/DailyReward/Window/TimeDues = \"Wait For Reward \n23:59:59\"\n"
              "active MenuCanvas/SpinWheel = true\n"
              "focus MenuCanvas/SpinWheel/Window/SpinButton\n"
              "focus MenuCanvas/SpinWheel/Result/Window/CollectButton\n"
              "text MenuCanvas/SpinWheel/Result/Window/Prize = \"100 $\"\n"
              "key coins = int 600\n"
              "key SpinTutorial = int 1\n"
              "focus MenuCanvas/Menus/PlayButton\n"
              "focus MenuCanvas/Menus/LotteryButton\n"
              "active MenuCanvas/Lottery = true\n"
              "focus MenuCanvas/Lottery/Window/StartButton\n"
              "text MenuCanvas/Lottery/Result/Window/Amount = \"250 $\"\n"
              "key coins = int 850\n"
              "key lotteryavailabe = int 0\n"
              "active MenuCanvas/Lottery = false\n"
              "focus MenuCanvas/Menus/LotteryButton\n"
              "event analytics Player_Profile_Clicked\n"
              "event analytics DailyReward_Claim\n"
              "focus MenuCanvas/Settings/Window/SoundEffects/Slider\n"
              "key volume = float 0.6\n"
              "text " +
                  kControls + "Table/Rows/Boost/Key1/Label = \"PRESS A KEY\"\n" + "text " +
                  kControls + "Table/Rows/Boost/Key1/Label = \"K\"\n" + "text " + kControls +
                  "Message = \"\"Boost\" is on K now.\"\n"
                  "key binding.Boost.1 = string \"K\"\n"
                  "text " +
                  kControls +
                  "Message = \"K is already bound to \"Boost\".\"\n"
                  "active MenuCanvas/Settings = true\n"
                  "active MenuCanvas/Settings = false\n"
                  "key settingback = int 1\n"
                  "focus MenuCanvas/Menus/PlayButton\n"
                  "scene LevelSelection 7\n"
                  "event attribution Test Event\n"
                  "event analytics manimenuplay\n"
                  "event analytics Main_MENU_play_BTN\n"
                  "active MenuCanvas/PilotCard = false\n"
                  "active MenuCanvas/DailyReward = true\n"
                  "text MenuCanvas/DailyReward/Window/TimeDues = \"You can Claim Now\"\n"
                  "focus MenuCanvas/DailyReward/Window/ClaimButton\n");
}

// A key given in the settings is the key the next run uses; Esc while the panel listens keeps
// the key it had; the defaults come back with one press.
TEST_F(GameTest, ARebindingSurvivesARestartAndTheDefaultsComeBack) {
    // Both runs begin with these lines. They set neither invertPitch nor a binding, so what the
    // second run finds of those was stored by the first.
    const std::string open =
        "setkey avatar1 int 1\n"
        "setkey SavedDate string \"1/1/2099 9:00:00 AM\"\n"
        "load menu\n"
        "click MenuCanvas/Menus/SettingsButton\n"
        "frames 2\n";
    const std::string keys = "click MenuCanvas/Settings/Window/Keys/Button\nframes 2\n";
    const std::string cell = kControls + "Table/Rows/Camera/Key2";
    // The Camera cell is clicked twice: the first time it takes G, the second time Escape ends the
    // listening without a new key. The controls page has to stay open after that Escape, which the
    // active BackButton shows. That G was kept is checked in the second run.
    auto first =
        runGame(dataDir, open + "click MenuCanvas/Settings/Window/InvertPitch/Button\n" + keys +
                             "click " + cell + "\nframes 1\n" + key("G") + "click " + cell +
                             "\nframes 1\n" + key("Escape") + "print text " + kControls +
                             "Message\nprint active " + kControls + "BackButton\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, "text " + kControls + "Message = \"No key was bound.\"\n" + "active " +
                                kControls + "BackButton = true\n");
    auto second = runGame(dataDir, open +
                                       "print key invertPitch\n"
                                       "print text MenuCanvas/Settings/Window/InvertPitch/Button/"
                                       "Label\n" +
                                       keys + "print text " + cell +
                                       "/Label\n"
                                       "print key binding.Camera.2\n"
                                       "click " +
                                       kControls + "ResetButton\nframes 1\nprint text " + cell +
                                       "/Label\nprint key binding.Camera.2\n");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // The cell and the key are printed before and after the reset. Afterwards the cell shows "-"
    // and the stored key is absent, so a reset removes the entry and doesn't store a default in
    // its place.
    EXPECT_EQ(second.output,
              "key invertPitch = int 1\n"
              "text MenuCanvas/Settings/Window/InvertPitch/Button/Label = \"ON\"\n"
              "text " +
                  cell +
                  "/Label = \"G\"\n"
                  "key binding.Camera.2 = string \"G\"\n"
                  "text " +
                  cell +
                  "/Label = \"-\"\n"
                  "key binding.Camera.2 absent\n");
}

TEST_F(GameTest, TheMenusPagesOpenInTheBrowserAndExitQuitsOnlyOnYes) {
    // The links are listed in the order of the clicks. With RewardDay at 7 the daily reward button
    // must be hidden. Cancel opens the exit panel with the focus on No, so the Submit that follows
    // closes the panel and the game goes on; only then is Yes clicked.
    const auto r = runGame(dataDir,
                           "setkey avatar1 int 1\n"
                           "setkey RewardDay int 7\n"
                           "load menu\n"
                           "click MenuCanvas/Menus/RateButton\n"
                           "click MenuCanvas/Menus/MoreGamesButton\n"
                           "click MenuCanvas/Menus/PrivacyButton\n"
                           "print links\n"
                           "print active MenuCanvas/Menus/DailyRewardButton\n"
                           "print events\n" +
                               tap("Cancel") +  // the menu's back is the exit button
                               "print active MenuCanvas/ExitPanel\n"
                               "print focus\n" +
                               tap("Submit") +  // No is offered first
                               "print active MenuCanvas/ExitPanel\n"
                               "click MenuCanvas/Menus/ExitButton\n"
                               "click MenuCanvas/ExitPanel/Window/YesButton\n"
                               "print scene\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The script's last command, print scene, has no line here: the output must end with the quit,
    // which shows that nothing ran after Yes.
    EXPECT_EQ(r.output,
              "link https://store.propwash.example.org/propwash\n"
              "link https://propwash.example.org/games\n"
              "link https://propwash.example.org/privacy\n"
              "active MenuCanvas/Menus/DailyRewardButton = false\n"
              "event analytics Main_MENU\n"
              "active MenuCanvas/ExitPanel = true\n"
              "focus MenuCanvas/ExitPanel/Window/NoButton\n"
              "active MenuCanvas/ExitPanel = false\n"
              "quit: the game asked to close\n");
}

TEST_F(GameTest, ALinkSettingThatIsNotAPlainHttpsAddressIsNotOpened) {
    const std::filesystem::path assets =
        dataDir.parent_path() / (dataDir.filename().string() + "-assets");
    std::filesystem::remove_all(assets);
    // The first parent_path drops the binary's name and the other three climb directories:
    // /r/a/b/c/game leads to /r/assets. Moving the build output to another depth breaks this path.
    std::filesystem::copy(
        e2e::gameBinary().parent_path().parent_path().parent_path().parent_path() / "assets",
        assets, std::filesystem::copy_options::recursive);
    {
        // Opening the file empties the copied one, and the enclosing block closes the stream so
        // that the text is on disk before the game starts.
        std::ofstream links(assets / "Links.json");
        // Only the store page, the link behind the Rate button, isn't https. The other two are, so
        // the logged error can be put down to this one entry.
        links << R"({"storePage": "file:///etc/passwd", "developerPage": "https://a.example.org",
                    "privacyPolicy": "https://b.example.org"})";
    }
    const auto r = runGame(dataDir,
                           "setkey avatar1 int 1\n"
                           "load menu\n"
                           "click MenuCanvas/Menus/RateButton\n"
                           "print links\n"
                           "print log 1\n",
                           "--assets '" + assets.string() + "'");
    std::filesystem::remove_all(assets);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output,
                HasSubstr("log error: the store page link \"file:///etc/passwd\" is not a "
                          "plain https address; it is not opened"));
    // An opened page is printed as "link" followed by its address, so this text would appear if
    // the file address had been opened. The error message doesn't match it, because there a quote
    // stands between "link" and "file".
    EXPECT_THAT(r.output, ::testing::Not(HasSubstr("link file")));
}

}  // namespace
