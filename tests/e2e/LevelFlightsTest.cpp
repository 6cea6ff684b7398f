// Every level of both modes, flown by the autopilot through the real game: from the runway through
// every checkpoint to the finish, which completes the level, pays its coins and opens the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

struct Flight {
    int mode;
    int level;
    int rings;        // checkpoints of the level
    int coinReward;   // the level record's
    int distance;     // its target distance, km
    int plane;        // the plane the level flies
    int cashPickups;  // pickups of the level (Cash1, Cash2, ...)
};

// A value printed by the script: "PREFIX = VALUE".
std::string valueOf(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix + " = ");
    if (at == std::string::npos) return "(missing: " + prefix + ")";
    const std::size_t from = at + prefix.size() + 3;
    return output.substr(from, output.find('\n', from) - from);
}

void fly(const std::filesystem::path& dataDir, const Flight& f) {
    const std::string progress = f.mode == 1 ? "Level" : "Mode2Level";
    const std::string plane = "Planes/Plane" + std::to_string(f.plane);
    std::string script = "setkey playMode int " + std::to_string(f.mode) + "\n" + "setkey " +
                         progress + " int " + std::to_string(f.level + 1) + "\n" +
                         "set my_SaveData.CurrentLevel " + std::to_string(f.level) + "\n" +
                         "load Gameplay1\n"
                         "autopilot on\n"
                         // The finish opens the next level, then the completion panel pays.
                         "until key " +
                         progress + " " + std::to_string(f.level + 2) +
                         " within 150\n"
                         "until active HUD/CompletePanel within 30\n"
                         "print key " +
                         progress +
                         "\n"
                         "print key coins\n"
                         "get gameManager gameManager.checkPointsCollected\n"
                         "get " +
                         plane +
                         " RouteFollower.missed\n"
                         "get " +
                         plane + " AeroplaneController.enabled\n";
    for (int i = 1; i <= f.cashPickups; ++i)
        script += "print active Level/Cash" + std::to_string(i) + "/Coins\n";
    // A player who has had the lessons of the first levels: they do not stop the flight.
    script = "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\nsetkey Feulguide int 1\n" +
             script;
    const auto r = runGame(dataDir, script, "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    EXPECT_EQ(valueOf(r.output, "key " + progress), "int " + std::to_string(f.level + 2))
        << r.output;
    EXPECT_EQ(valueOf(r.output, "gameManager gameManager.checkPointsCollected"),
              std::to_string(f.rings))
        << r.output;
    EXPECT_EQ(valueOf(r.output, plane + " RouteFollower.missed"), "0") << r.output;
    EXPECT_EQ(valueOf(r.output, plane + " AeroplaneController.enabled"), "true") << r.output;

    // The level's reward and distance score, and 500 for each pickup the route went through.
    int taken = 0;
    for (int i = 1; i <= f.cashPickups; ++i)
        if (valueOf(r.output, "active Level/Cash" + std::to_string(i) + "/Coins") == "false")
            ++taken;
    EXPECT_GE(taken, 1) << "the route goes through a cash pickup\n" << r.output;
    const int coins = f.coinReward + f.distance / 5 + 500 * taken;
    EXPECT_EQ(valueOf(r.output, "key coins"), "int " + std::to_string(coins)) << r.output;
}

TEST_F(GameTest, LevelFlightsStory1) {
    fly(dataDir, {1, 0, 2, 500, 4, 0, 2});
}
TEST_F(GameTest, LevelFlightsStory2) {
    fly(dataDir, {1, 1, 4, 750, 5, 6, 1});
}
TEST_F(GameTest, LevelFlightsStory3) {
    fly(dataDir, {1, 2, 5, 1000, 6, 0, 1});
}
TEST_F(GameTest, LevelFlightsStory4) {
    fly(dataDir, {1, 3, 6, 1500, 7, 0, 1});
}
TEST_F(GameTest, LevelFlightsCheckpoint1) {
    fly(dataDir, {2, 0, 5, 600, 4, 0, 1});
}
TEST_F(GameTest, LevelFlightsCheckpoint2) {
    fly(dataDir, {2, 1, 6, 800, 5, 0, 2});
}
TEST_F(GameTest, LevelFlightsCheckpoint3) {
    fly(dataDir, {2, 2, 6, 1100, 6, 0, 1});
}
TEST_F(GameTest, LevelFlightsCheckpoint4) {
    fly(dataDir, {2, 3, 7, 1600, 7, 0, 1});
}

// The driver's autopilot hands the controls to the route follower and back.
TEST_F(GameTest, LevelFlightsTheAutopilotCommandTakesAndReturnsTheControls) {
    const auto r = runGame(dataDir,
                           "setkey playMode int 1\n"
                           "set my_SaveData.CurrentLevel 0\n"
                           "load Gameplay1\n"
                           "get Planes/Plane0 RouteFollower.enabled\n"
                           "autopilot on\n"
                           "get Planes/Plane0 RouteFollower.enabled\n"
                           "get Planes/Plane0 AeroplaneAiControl.enabled\n"
                           "get Planes/Plane0 AeroplaneUserControl2Axis.enabled\n"
                           "get Planes/Plane0 RouteFollower.target\n"
                           "autopilot off\n"
                           "get Planes/Plane0 RouteFollower.enabled\n"
                           "get Planes/Plane0 AeroplaneUserControl2Axis.enabled\n"
                           "autopilot maybe\n",
                           "--scene Demo");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_EQ(r.output,
              "Planes/Plane0 RouteFollower.enabled = false\n"
              "Planes/Plane0 RouteFollower.enabled = true\n"
              "Planes/Plane0 AeroplaneAiControl.enabled = true\n"
              "Planes/Plane0 AeroplaneUserControl2Axis.enabled = false\n"
              "Planes/Plane0 RouteFollower.target = Level/BoostRing1\n"
              "Planes/Plane0 RouteFollower.enabled = false\n"
              "Planes/Plane0 AeroplaneUserControl2Axis.enabled = true\n"
              "error: 13: usage: autopilot on|off\n");
}

// With --autopilot the game flies the level it opens on by itself.
TEST_F(GameTest, LevelFlightsTheAutopilotOptionFliesTheFirstLevel) {
    const auto r = runGame(dataDir,
                           // Past the first level's lessons, which stop the flight.
                           "setkey Level2Tutorial int 1\n"
                           "setkey Level3Tutorial int 1\n"
                           "set my_SaveData.CurrentLevel 0\n"
                           "load Gameplay1\n"
                           "get Planes/Plane0 RouteFollower.enabled\n"
                           "until key Level 2 within 120\n"
                           "print key Level\n",
                           "--autopilot");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "Planes/Plane0 RouteFollower.enabled = true\n"
              "key Level = int 2\n");
}

// The game's assets, copied beside the data folder so that a test can break one of them.
std::filesystem::path copyOfTheAssets(const std::filesystem::path& dataDir) {
    const char* source = std::getenv("PROPWASH_ASSETS");
    const std::filesystem::path to = dataDir.string() + "-assets";
    std::filesystem::remove_all(to);
    std::filesystem::copy(source ? source : "assets", to, std::filesystem::copy_options::recursive);
    return to;
}

// A level whose objects are wrong, or whose file is missing, is reported with the level's path
// and the offending key; the level does not start.
TEST_F(GameTest, LevelFlightsABrokenOrMissingLevelIsReportedByItsPath) {
    const std::filesystem::path assets = copyOfTheAssets(dataDir);
    const std::filesystem::path broken = assets / "CheckPointMode" / "Level2.json";
    std::stringstream text;
    text << std::ifstream(broken).rdbuf();
    const std::string changed =
        std::regex_replace(text.str(), std::regex(R"("next": "Checkpoint2")"),
                           R"("next": "Checkpoint9")", std::regex_constants::format_first_only);
    ASSERT_NE(changed, text.str());
    std::ofstream(broken) << changed;
    std::filesystem::remove(assets / "StoryMode" / "Level3.json");

    const auto r = runGame(dataDir,
                           "setkey playMode int 2\n"
                           "set my_SaveData.CurrentLevel 2\n"
                           "load Gameplay1\n"
                           "print active Level\n"
                           "setkey playMode int 1\n"
                           "set my_SaveData.CurrentLevel 3\n"
                           "load Gameplay1\n"
                           "print active Level\n",
                           "--scene Demo --assets '" + assets.string() + "'");
    std::filesystem::remove_all(assets);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("asset 'CheckPointMode/Level2': objects[4].next: no object named "
                            "'Checkpoint9' in this asset"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("asset 'StoryMode/Level3': missing (no file"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("active Level = missing"), std::string::npos) << r.output;
}

}  // namespace
