// Every level of both modes, flown by the autopilot through the real game: from the runway through
// every checkpoint to the finish, which completes the level, pays its coins and opens the next;
// and the driver's autopilot and the errors of a broken level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Binary.h"
#include "content/gameplay/LevelTables.h"
#include "engine/core/Engine.h"
#include "game/gameplay/LevelLoader.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

constexpr int kLevelsPerMode = 16;

struct LevelCase {
    int mode;
    int level;
};

std::string caseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return (info.param.mode == 1 ? "Story" : "Checkpoint") + std::to_string(info.param.level + 1);
}

// What a flight of a level should end with, from the game's own tables and the level's file.
struct Expected {
    int rings = 0;        // checkpoints of the level
    int coinReward = 0;   // the level record's
    int distance = 0;     // its target distance, km
    int plane = 0;        // the plane the level flies
    int cashPickups = 0;  // pickups of the level (Cash1, Cash2, ...)
};

Expected expectedOf(const LevelCase& c) {
    engine::EngineOptions options;
    if (const char* assets = std::getenv("PROPWASH_ASSETS")) options.assetRoot = assets;
    engine::Engine e(std::move(options));
    const content::LevelTables tables = content::readLevelTables(e.assets());
    const auto& entries = c.mode == 1 ? tables.storyLevels : tables.checkpointLevels;
    Expected x;
    x.coinReward = entries.at(static_cast<std::size_t>(c.level)).record.coinReward;
    x.distance = tables.targetDistance.at(static_cast<std::size_t>(c.level));
    // Mode 1 flies its fixed planes on its second, sixth and thirteenth levels.
    if (c.mode == 1 && c.level == 1) x.plane = 6;
    const std::string path = game::LevelLoader::assetPath(c.mode, c.level);
    for (const auto& o : e.assets().json(path).at("objects")) {
        const std::string type = o.at("type");
        if (type == "checkpoint") ++x.rings;
        if (type == "cash") ++x.cashPickups;
    }
    return x;
}

// A value printed by the script: "PREFIX = VALUE".
std::string valueOf(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix + " = ");
    if (at == std::string::npos) return "(missing: " + prefix + ")";
    const std::size_t from = at + prefix.size() + 3;
    return output.substr(from, output.find('\n', from) - from);
}

class LevelFlights : public GameTest, public ::testing::WithParamInterface<LevelCase> {};

// Every level of both modes, flown by the autopilot through the driver as a player who has had
// the first levels' lessons: from the runway through every ring to the finish, which opens the
// next level, and the completion panel pays the level's coins.
TEST_P(LevelFlights, TheRouteFollowerFliesEveryRingToTheFinish) {
    const LevelCase c = GetParam();
    const Expected x = expectedOf(c);
    const std::string progress = c.mode == 1 ? "Level" : "Mode2Level";
    const std::string plane = "Planes/Plane" + std::to_string(x.plane);
    std::string script =
        "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\n"
        "setkey Feulguide int 1\n"
        "setkey playMode int " +
        std::to_string(c.mode) + "\nsetkey " + progress + " int " + std::to_string(c.level + 1) +
        "\nset my_SaveData.CurrentLevel " + std::to_string(c.level) +
        "\nload Gameplay1\n"
        "autopilot on\n"
        // The finish opens the next level, then the completion panel pays.
        "until key " +
        progress + " " + std::to_string(c.level + 2) +
        " within 300\n"
        "until active Results/CompletePanel within 30\n"
        "print key " +
        progress +
        "\nprint key coins\n"
        "get gameManager gameManager.checkPointsCollected\n"
        "get " +
        plane + " RouteFollower.missed\nget " + plane + " AeroplaneController.enabled\n";
    for (int i = 1; i <= x.cashPickups; ++i)
        script += "print active Level/Cash" + std::to_string(i) + "/Coins\n";
    const auto r = runGame(dataDir, script, "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    EXPECT_EQ(valueOf(r.output, "key " + progress), "int " + std::to_string(c.level + 2))
        << r.output;
    EXPECT_EQ(valueOf(r.output, "gameManager gameManager.checkPointsCollected"),
              std::to_string(x.rings))
        << r.output;
    EXPECT_EQ(valueOf(r.output, plane + " RouteFollower.missed"), "0") << r.output;
    EXPECT_EQ(valueOf(r.output, plane + " AeroplaneController.enabled"), "true") << r.output;

    // The level's reward and distance score, and 500 for each pickup the route went through.
    int taken = 0;
    for (int i = 1; i <= x.cashPickups; ++i)
        if (valueOf(r.output, "active Level/Cash" + std::to_string(i) + "/Coins") == "false")
            ++taken;
    EXPECT_GE(taken, 1) << "the route goes through a cash pickup\n" << r.output;
    const int coins = x.coinReward + x.distance / 5 + 500 * taken;
    EXPECT_EQ(valueOf(r.output, "key coins"), "int " + std::to_string(coins)) << r.output;
}

std::vector<LevelCase> everyLevel() {
    std::vector<LevelCase> out;
    for (const int mode : {1, 2})
        for (int level = 0; level < kLevelsPerMode; ++level) out.push_back({mode, level});
    return out;
}

INSTANTIATE_TEST_SUITE_P(BothModes, LevelFlights, ::testing::ValuesIn(everyLevel()), caseName);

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

// A level whose objects are wrong, or whose file is missing, is one error naming the level's
// path and the offending key; the level does not start, and the scene before it stays.
TEST_F(GameTest, LevelFlightsABrokenOrMissingLevelIsReportedByItsPath) {
    const std::filesystem::path assets = copyOfTheAssets(dataDir);
    const std::filesystem::path broken = assets / "CheckPointMode" / "Level2.json";
    std::stringstream text;
    text << std::ifstream(broken).rdbuf();
    const std::string changed =
        std::regex_replace(text.str(), std::regex(R"("next": "Checkpoint2")"),
                           R"("next": "Checkpoint99")", std::regex_constants::format_first_only);
    ASSERT_NE(changed, text.str());
    std::ofstream(broken) << changed;
    std::filesystem::remove(assets / "StoryMode" / "Level3.json");

    struct Case {
        int mode, level;
        std::string error;
    };
    const Case cases[] = {
        {2, 2,
         "error: 3: scene 'Gameplay1' could not be built: asset 'CheckPointMode/Level2': "
         "objects[3].next: no object named 'Checkpoint99' in this asset"},
        {1, 3,
         "error: 3: scene 'Gameplay1' cannot be started: asset 'StoryMode/Level3': missing (no "
         "file"},
    };
    for (const Case& c : cases) {
        const auto r = runGame(dataDir,
                               "setkey playMode int " + std::to_string(c.mode) +
                                   "\nset my_SaveData.CurrentLevel " + std::to_string(c.level) +
                                   "\nload Gameplay1\n",
                               "--scene Demo --assets '" + assets.string() + "'");
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.error), std::string::npos) << r.output;
        // One error, not a stream of follow-ons.
        std::size_t errors = 0;
        for (std::size_t at = 0; (at = r.output.find("propwash: error:", at)) != std::string::npos;
             ++at)
            ++errors;
        EXPECT_EQ(errors, 1u) << r.output;
        EXPECT_EQ(r.output.find("is empty"), std::string::npos) << r.output;
    }
    std::filesystem::remove_all(assets);
}

}  // namespace
