/*
 * Starts the first level through scripts and checks the flight by numbers read back from the
 * running game. A script is put together from a common start, the controls to hold, and thirty
 * altitude readings a second apart, and the readings are then picked out of the printed text. The
 * tests cover the state at level start, take-off by held input, take-off by autopilot, and the
 * errors given for broken level files. Each start sets the mode and level before loading the
 * scene, and changes to the plane come after the load, because the plane exists only then.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// Used both in the scripts and in the pattern that reads their output, so the two always name the
// same plane.
constexpr const char* kPlane = "Planes/Plane0";

// The level start the menus will make: mode 1 in the store, level index 0 in memory.
const std::string kStartLevel =
    "setkey playMode int 1\n"
    "set my_SaveData.CurrentLevel 0\n"
    "load Gameplay1\n";
// The game opens on the first level by itself; these scripts make the start as the menus will,
// so they begin on another scene.
const std::string kFromDemo = "--scene Demo";

// Thirty seconds of game time, reading the plane's altitude after each one.
std::string altitudeEverySecond() {
    // The wait comes before each reading, so the first value is from one second after the start
    // and the last from thirty.
    std::string script;
    for (int i = 0; i < 30; ++i)
        script += "seconds 1\nget " + std::string(kPlane) + " AeroplaneController.Altitude\n";
    return script;
}

// Returns the altitudes in printed order and passes over all other lines. A reading that is not a
// number, such as one for a missing object, is left out without an error, so callers check how
// many they got.
std::vector<float> altitudes(const std::string& output) {
    std::vector<float> out;
    // The group takes a sign and an exponent as well, since a height near zero may be printed in
    // that form.
    const std::regex line(std::string(kPlane) + " AeroplaneController\\.Altitude = (-?[0-9.e+-]+)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        out.push_back(std::stof((*it)[1]));
    return out;
}

// The altitude is a measured value and is checked within a centimetre. Its line is then cut out,
// so that everything else can be compared as exact text.
TEST_F(GameTest, FlightTheLevelStartsWithThePlaneOnTheRunwayAndItsObjective) {
    const auto r = runGame(dataDir,
                           kStartLevel +
                               "print scene\n"
                               "print text HUD/PlaneCanvas/LevelText\n"
                               "print text HUD/PlaneCanvas/Target\n"
                               "print active HUD/ObjectivePanel\n"
                               "print active Planes/Plane1\n"
                               "get Planes/Plane0 AeroplaneController.Altitude\n"
                               "print events\n",
                           kFromDemo);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The plane sits on its wheels, its pivot a few centimetres above the runway (it may
    // already be creeping forward on the opening's throttle).
    const std::vector<float> altitude = altitudes(r.output);
    ASSERT_EQ(altitude.size(), 1u) << r.output;
    EXPECT_NEAR(altitude[0], 0.05f, 0.01f);
    const std::string rest = std::regex_replace(
        r.output, std::regex("Planes/Plane0 AeroplaneController.Altitude = [^\\n]*\\n"), "");
    // Plane1 is "missing" and not "false": only the chosen plane is in the scene. The events must
    // come in this order, each once.
    EXPECT_EQ(rest,
              "scene Gameplay1 4\n"
              "text HUD/PlaneCanvas/LevelText = \"Level 1\"\n"
              "text HUD/PlaneCanvas/Target = \"4KM\"\n"
              "active HUD/ObjectivePanel = true\n"
              "active Planes/Plane1 = missing\n"
              "event analytics Level_Started_0_Mode_1\n"
              "event engine LevelStart_m1 GamePlay_m1=0\n"
              "event analytics level_start_story_mode1\n"
              "event analytics level_start\n");
}

// The same axis means different things to the two adapters, so each case has its own value. In
// both, the plane must still be low after one second and pass 20 at some point in the thirty.
TEST_F(GameTest, FlightHoldingTheControlsThroughTheInputAxesLiftsThePlaneOffTheRunway) {
    struct Case {
        const char* what;
        std::string controls;
    };
    // The throttle case switches one adapter off before the other on, so that the two do not steer
    // the plane together.
    const Case cases[] = {
        // The four-axis adapter: "Vertical" is the throttle, held fully open.
        {"throttle",
         "set Planes/Plane0 AeroplaneUserControl2Axis.enabled false\n"
         "set Planes/Plane0 AeroplaneUserControl4Axis.enabled true\n"
         "axis Vertical 1\n"},
        // The plane's own two-axis adapter runs its throttle up; the stick pulled back climbs.
        {"stick", "axis Vertical -0.3\n"},
    };
    for (const Case& c : cases) {
        // Each case begins from a fresh save, so nothing stored by the first flight can affect the
        // second.
        std::filesystem::remove_all(dataDir);
        const auto r =
            runGame(dataDir, kStartLevel + c.controls + altitudeEverySecond(), kFromDemo);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::vector<float> heights = altitudes(r.output);
        ASSERT_EQ(heights.size(), 30u) << r.output;
        EXPECT_LT(heights.front(), 2.0f) << c.what;  // still rolling after a second
        // The highest reading is used and not the last, because a plane held on fixed controls may
        // have come down again by then.
        EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 20.0f) << c.what << "\n"
                                                                            << r.output;
    }
}

// The player's adapter is switched off first, so that the autopilot alone moves the controls. The
// target is read back to show that the call found the checkpoint by its path. Both the height and
// the autopilot's own m_TakenOff must agree that the plane has left the ground.
TEST_F(GameTest, FlightTheAutopilotAimedAtTheFirstCheckpointTakesOff) {
    const auto r =
        runGame(dataDir,
                kStartLevel +
                    "set Planes/Plane0 AeroplaneUserControl2Axis.enabled false\n"
                    "set Planes/Plane0 AeroplaneAiControl.enabled true\n"
                    "call Planes/Plane0 AeroplaneAiControl.SetTarget "
                    "Level/Checkpoint1\n"
                    "get Planes/Plane0 AeroplaneAiControl.m_Target\n" +
                    altitudeEverySecond() + "get Planes/Plane0 AeroplaneAiControl.m_TakenOff\n",
                kFromDemo);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("AeroplaneAiControl.m_Target = Level/Checkpoint1\n"), std::string::npos)
        << r.output;
    const std::vector<float> heights = altitudes(r.output);
    ASSERT_EQ(heights.size(), 30u) << r.output;
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 20.0f) << r.output;
    EXPECT_NE(r.output.find("AeroplaneAiControl.m_TakenOff = true"), std::string::npos);
}

TEST_F(GameTest, FlightAMalformedLevelFileIsReportedByItsNameAndKey) {
    // A copy of the game's assets with one level and one table broken.
    const std::filesystem::path assets = dataDir.string() + "-assets";
    // Clears a copy left by a run that stopped early. The copy below would fail on files that
    // already exist.
    std::filesystem::remove_all(assets);
    // The first parent_path drops the program's name and the other three climb three folders, to
    // the one that holds "assets".
    std::filesystem::copy(
        e2e::gameBinary().parent_path().parent_path().parent_path().parent_path() / "assets",
        assets, std::filesystem::copy_options::recursive);
    struct Case {
        const char* file;
        std::string from, to;
        std::string message;
        int exitCode;
    };
    const Case cases[] = {
        {"StoryMode/Level0.json", "\"type\": \"finish\"", "\"type\": \"finnish\"",
         "asset 'StoryMode/Level0': objects[", 0},
        {"StoryMode/Levels.json", "\"playableLevels\": 4", "\"playableLevels\": \"four\"",
         "error: 3: scene 'Gameplay1' could not be built: asset 'StoryMode/Levels': "
         "playableLevels: expected a whole number",
         1},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = assets / c.file;
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string broken = text.str();
        const std::size_t at = broken.find(c.from);
        // Guards the replace below, which would throw on npos. It also tells when the asset's text
        // has changed and the case no longer breaks anything.
        ASSERT_NE(at, std::string::npos) << c.file;
        broken.replace(at, c.from.size(), c.to);
        // The temporary stream closes here, so the broken text is complete on disk before the game
        // starts.
        std::ofstream(file) << broken;
        std::filesystem::remove_all(dataDir);
        const auto r =
            runGame(dataDir, kStartLevel, kFromDemo + " --assets '" + assets.string() + "'");
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // Puts the original text back, so the next case has only its own fault in the copy.
        std::ofstream(file) << text.str();
    }
    std::filesystem::remove_all(assets);
}

}  // namespace
