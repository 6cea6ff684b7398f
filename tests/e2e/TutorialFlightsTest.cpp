// A new player's first two levels through the real game: the lessons show, the game holds
// until the lesson's button is pressed, the route follower completes the level; on the next
// play the lessons marked done stay hidden and nothing stops the flight.
#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// A value printed by the script: "PREFIX = VALUE".
std::string valueOf(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix + " = ");
    if (at == std::string::npos) return "(missing: " + prefix + ")";
    const std::size_t from = at + prefix.size() + 3;
    return output.substr(from, output.find('\n', from) - from);
}

// Count of lines that are exactly `line`.
int linesEqual(const std::string& output, const std::string& line) {
    int n = 0;
    for (std::size_t at = 0; (at = output.find(line + "\n", at)) != std::string::npos;
         at += line.size())
        if (at == 0 || output[at - 1] == '\n') ++n;
    return n;
}

// The flight starts when the flight interface shows: at once, or after the opening cut-scene,
// which the player may skip; waiting for it keeps the script free of the cut-scenes' lengths.
const char* kFlightStarts = "until active HUD/PlaneCanvas within 60\n";

// A lesson that holds the game: it shows with time stopped, stays so while the player waits,
// and its button resumes the game.
std::string heldLesson(const std::string& shown, const std::string& button) {
    return "until active " + shown + " within 90\n" +
           "print timescale\n"
           "seconds 2\n"
           "print timescale\n"
           "click " +
           button + "\n" + "print timescale\n";
}

const std::string kFirstLevel =
    std::string(
        "setkey playMode int 1\n"
        "set my_SaveData.CurrentLevel 0\n"
        "load Gameplay1\n") +
    kFlightStarts +
    // The race lesson: only the race control, no arrows and no boost yet.
    "print active HUD/Tutorial/Level1Lesson/RaceStep\n"
    "print active HUD/PlaneCanvas/ArrowButtons/Up\n"
    "print active HUD/PlaneCanvas/BoostButton\n"
    "click HUD/PlaneCanvas/RaceButton\n"
    "print active HUD/Tutorial/Level1Lesson\n"
    "autopilot on\n" +
    heldLesson("HUD/Tutorial/Level1Lesson/UpStep", "HUD/Tutorial/Level1Lesson/UpStep/UpButton") +
    "print active HUD/PlaneCanvas/ArrowButtons/Up\n" +
    heldLesson("HUD/Tutorial/BoostLesson", "HUD/Tutorial/BoostLesson/BoostButton") +
    "print active HUD/PlaneCanvas/BoostButton\n"
    "until key Level 2 within 150\n"
    "until active Results/CompletePanel within 30\n"
    "print key Level3Tutorial\n"
    "print key Level2Tutorial\n";

const std::string kSecondLevel =
    std::string("click Results/CompletePanel/Window/NextButton\n") + kFlightStarts +
    "get my_SaveData.CurrentPlayer\n"
    "print active HUD/Tutorial/Level2Lesson/RaceStep\n" +
    heldLesson("HUD/Tutorial/Level1Lesson/UpStep", "HUD/Tutorial/Level1Lesson/UpStep/UpButton") +
    heldLesson("HUD/Tutorial/Level1Lesson/DownStep",
               "HUD/Tutorial/Level1Lesson/DownStep/DownButton") +
    // The turn lessons reveal their buttons one after the other without holding the game.
    "until active HUD/Tutorial/LeftButton within 90\n"
    "print timescale\n"
    "click HUD/Tutorial/LeftButton\n"
    "until active HUD/Tutorial/RightButton within 90\n"
    "print active HUD/Tutorial/LeftButton\n"
    "click HUD/Tutorial/RightButton\n"
    "until active HUD/Tutorial/DownButton within 90\n"
    "click HUD/Tutorial/DownButton\n"
    "until key Level 3 within 150\n"
    "until active Results/CompletePanel within 30\n"
    "print key Level2Tutorial\n";

}  // namespace

TEST_F(GameTest, TutorialFlightsANewPlayersFirstTwoLevelsTeachTheControls) {
    const auto r = runGame(dataDir, kFirstLevel + kSecondLevel, "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // The first level: race lesson, then the up stop and the boost stop held the game.
    EXPECT_EQ(valueOf(r.output, "active HUD/Tutorial/Level1Lesson/RaceStep"), "true") << r.output;
    EXPECT_EQ(valueOf(r.output, "active HUD/Tutorial/Level1Lesson"), "false") << r.output;
    EXPECT_EQ(valueOf(r.output, "key Level3Tutorial"), "int 1") << r.output;
    // Three stops held the game through two seconds each (up, boost; up, down on the second
    // level): every stop printed 0 twice, and every button gave the time back.
    EXPECT_EQ(linesEqual(r.output, "timescale 0"), 8) << r.output;
    EXPECT_GE(linesEqual(r.output, "timescale 1"), 5) << r.output;
    // The arrows and the boost button are handed over by the lessons.
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/ArrowButtons/Up = false"), 1)
        << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/ArrowButtons/Up = true"), 1) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/BoostButton = false"), 1) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/BoostButton = true"), 1) << r.output;

    // The second level flies plane 6 and shows its own race step; completing it ends the
    // arrow lessons for good.
    EXPECT_EQ(valueOf(r.output, "my_SaveData.CurrentPlayer"), "6") << r.output;
    EXPECT_EQ(valueOf(r.output, "active HUD/Tutorial/Level2Lesson/RaceStep"), "true") << r.output;
    EXPECT_EQ(valueOf(r.output, "active HUD/Tutorial/LeftButton"), "false") << r.output;
    EXPECT_EQ(linesEqual(r.output, "key Level2Tutorial absent"), 1) << r.output;
    EXPECT_EQ(linesEqual(r.output, "key Level2Tutorial = int 1"), 1) << r.output;
}

TEST_F(GameTest, TutorialFlightsOnTheSecondPlayTheLessonsDoneStayHidden) {
    const auto first = runGame(dataDir, kFirstLevel + kSecondLevel, "--scene Demo");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // Both levels again: nothing holds the route follower, no lesson shows.
    std::string again;
    for (const char* level : {"0", "1"}) {
        again += std::string("set my_SaveData.CurrentLevel ") + level + "\nload Gameplay1\n" +
                 kFlightStarts +
                 "print active HUD/Tutorial/Level1Lesson\n"
                 "print active HUD/Tutorial/Level2Lesson/RaceStep\n"
                 "print active HUD/PlaneCanvas/ArrowButtons/Up\n"
                 "print active HUD/PlaneCanvas/BoostButton\n"
                 "autopilot on\n"
                 "until active Results/CompletePanel within 150\n"
                 "print active HUD/Tutorial/Level1Lesson\n"
                 "print active HUD/Tutorial/BoostLesson\n"
                 "print active HUD/Tutorial/LeftButton\n"
                 "print timescale\n";
    }
    const auto r = runGame(dataDir, again, "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/Tutorial/Level1Lesson = false"), 4) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/Tutorial/Level2Lesson/RaceStep = false"), 2)
        << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/ArrowButtons/Up = true"), 2) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/PlaneCanvas/BoostButton = true"), 2) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/Tutorial/BoostLesson = false"), 2) << r.output;
    EXPECT_EQ(linesEqual(r.output, "active HUD/Tutorial/LeftButton = false"), 2) << r.output;
    EXPECT_EQ(linesEqual(r.output, "timescale 0"), 0) << r.output;
}
