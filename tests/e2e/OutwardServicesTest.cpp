#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::occurrences;
using e2e::runGame;

namespace {

std::string completeLevel(int level) {
    return "setkey playMode int 1\nset my_SaveData.CurrentLevel " + std::to_string(level) +
           "\nload Gameplay1\nseconds 2\ncall gameManager gameManager.levelCompleted\n"
           "until active Results/CompletePanel within 20\nseconds 2\n";
}

}  // namespace

// Two starts half an hour apart leave one reminder, a day after the second; the reminders are
// kept in the data folder between runs.
TEST_F(GameTest, ServicesTwoStartsWithinAnHourLeaveOneReminderADayAfterTheSecond) {
    const auto first = runGame(dataDir, "load menu\nframes 2\nreminders\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("reminders 1\nreminder \"Your plane is fuelled\" at 2027-01-05 "
                                "09:00:0"),
              std::string::npos)
        << first.output;
    EXPECT_TRUE(std::filesystem::exists(dataDir / "reminders.json"));

    const auto second = runGame(dataDir, "clock +1800\nload menu\nframes 2\nreminders\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("reminders 1\nreminder \"Your plane is fuelled\" at 2027-01-05 "
                                 "09:30:0"),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("on channel_id"), std::string::npos) << second.output;
}

// SHARE hands the store link to the share sheet (the clipboard on the desktop) and says so.
TEST_F(GameTest, ServicesShareHandsTheLinkOnAndSaysSo) {
    const auto r = runGame(dataDir,
                           "load menu\nseconds 1\nclick MenuCanvas/Menus/ShareButton\nframes 2\n"
                           "shares\nprint text Notice/Panel/Message\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("shares 1\nshare text/plain \"Propwash: arcade flight\" \"Fly with me "
                            "in Propwash: https://store.propwash.example.org/propwash\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("The game's link is on your clipboard"), std::string::npos) << r.output;
}

// The promoted games show one at a time, two seconds each, in turn; a click opens that game's
// page and sends its own event.
TEST_F(GameTest, ServicesThePromotedGamesTakeTurnsAndAClickOpensItsPage) {
    const std::string row = "MenuCanvas/Menus/CrossPromotion/";
    std::string script = "load menu\nframes 2\n";
    for (int turn = 0; turn < 4; ++turn) {
        script += "print active " + row + "Game0\nprint active " + row + "Game1\nprint active " +
                  row + "Game2\nseconds 2\n";
    }
    // The fifth turn: the second game shows.
    script += "print events\nclick " + row + "Game1\nprint links\nprint events\n";
    const auto r = runGame(dataDir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string expected;
    for (int shown : {0, 1, 2, 0})
        for (int i = 0; i < 3; ++i)
            expected += "active " + row + "Game" + std::to_string(i) +
                        (i == shown ? " = true\n" : " = false\n");
    EXPECT_EQ(r.output.substr(0, expected.size()), expected) << r.output;
    const std::string afterClick = r.output.substr(r.output.find("link "));
    EXPECT_EQ(afterClick.rfind("link https://store.propwash.example.org/rally-dust\n", 0), 0)
        << r.output;
    EXPECT_NE(afterClick.find("cp_rallydust_clicked"), std::string::npos) << r.output;
}

// Completing the first story level asks for the store's review once (also on the gift path,
// which opens the completion panel twice); another level does not; an error is only logged.
TEST_F(GameTest, ServicesTheFirstStoryLevelAsksForAReviewOnce) {
    struct Case {
        const char* name;
        std::string script;
        const char* status;
        const char* line;
    } cases[] = {
        {"first level", completeLevel(0), "review flows requested 1 launched 1",
         "Review launched successfully"},
        {"second level", completeLevel(1), "review flows requested 0 launched 0", nullptr},
        {"request error", "review fail request 7\n" + completeLevel(0),
         "review flows requested 1 launched 0", "Error requesting review: 7"},
        {"launch error", "review fail launch 3\n" + completeLevel(0),
         "review flows requested 1 launched 0", "Error launching review: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, c.script + "review status\nprint log 200\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.status), std::string::npos) << r.output;
        if (c.line) {
            EXPECT_EQ(occurrences(r.output, c.line), 1) << r.output;
        }
    }
}
