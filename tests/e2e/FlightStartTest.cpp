// How a level's flight begins, through the real game: the opening cut-scene, then the objective
// typed in once, then the first lesson, one at a time; and the plane on the runway at the
// hand-over whether the opening was watched or skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// The objective of a level, from its mode's table.
std::string objectiveOf(const char* table, int index) {
    const char* assets = std::getenv("PROPWASH_ASSETS");
    std::ifstream in(std::filesystem::path(assets ? assets : "assets") / table);
    const nlohmann::json levels = nlohmann::json::parse(in);
    return levels.at("levels").at(static_cast<std::size_t>(index)).at("Objectives");
}

const std::string kOpening = "tecTicalLevels/Level0/CutScenes/Opening1";

std::string level(int mode, int index) {
    return "setkey playMode int " + std::to_string(mode) + "\nset my_SaveData.CurrentLevel " +
           std::to_string(index) + "\nload Gameplay1\n";
}

// How the opening ends: watched to its end, or skipped at once.
std::string endOpening(bool watch) {
    return watch ? "until inactive " + kOpening + " within 20\n"
                 : "click CutSceneControls/Skip\nframes 1\n";
}

// The numbers of a printed line "PREFIX = (a, b, c)" or "PREFIX = a".
std::vector<float> numbers(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix + " = ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + prefix.size() + 3;
    std::string value = output.substr(from, output.find('\n', from) - from);
    for (char& c : value)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::istringstream in(value);
    std::vector<float> out;
    for (float v; in >> v;) out.push_back(v);
    return out;
}

TEST_F(GameTest, FlightStartTheObjectiveIsTypedInOnceWhetherTheOpeningIsWatchedOrSkipped) {
    struct Case {
        const char* what;
        std::string start;
        std::string objective;
    };
    const Case cases[] = {
        {"skipped", level(1, 0) + endOpening(false), objectiveOf("StoryMode/Levels.json", 0)},
        {"watched", level(1, 0) + endOpening(true), objectiveOf("StoryMode/Levels.json", 0)},
        {"no opening", level(2, 0), objectiveOf("CheckPointMode/Levels.json", 0)},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, c.start +
                                            "seconds 0.5\n"
                                            "print text HUD/ObjectivePanel/ObjectiveText\n"
                                            "seconds 5\n"
                                            "print text HUD/ObjectivePanel/ObjectiveText\n");
        ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.output;
        const std::size_t first = r.output.find("text HUD/ObjectivePanel/ObjectiveText = \"");
        ASSERT_NE(first, std::string::npos) << r.output;
        // Half a second in, it is being typed: a beginning of the objective, no more.
        const std::size_t from = first + 41;
        const std::string typing = r.output.substr(from, r.output.find('"', from) - from);
        EXPECT_FALSE(typing.empty()) << c.what;
        EXPECT_LT(typing.size(), c.objective.size()) << c.what;
        EXPECT_EQ(c.objective.rfind(typing, 0), 0u) << c.what << ": " << typing;
        EXPECT_NE(
            r.output.find("text HUD/ObjectivePanel/ObjectiveText = \"" + c.objective + "\"\n"),
            std::string::npos)
            << c.what << "\n"
            << r.output;
    }
}

TEST_F(GameTest, FlightStartTheFirstLessonWaitsForTheObjectiveToBeAccepted) {
    // The player reads the objective while the plane climbs out to the lesson's stop: its "UP"
    // button comes up, but the keys still work the objective, which stays on top, until OK.
    const auto r = runGame(dataDir, level(1, 0) + endOpening(false) +
                                        "until active HUD/Tutorial/Level1Lesson/UpStep within 60\n"
                                        "print timescale\n"
                                        "print focus\n"
                                        "press Submit\nframes 1\nrelease Submit\nframes 2\n"
                                        "print active HUD/ObjectivePanel\n"
                                        "print focus\n"
                                        "press Submit\nframes 1\nrelease Submit\nframes 2\n"
                                        "print active HUD/Tutorial/Level1Lesson/UpStep\n"
                                        "print timescale\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "timescale 0\n"
              "focus HUD/ObjectivePanel/OkButton\n"
              "active HUD/ObjectivePanel = false\n"
              "focus HUD/Tutorial/Level1Lesson/UpStep/UpButton\n"
              "active HUD/Tutorial/Level1Lesson/UpStep = false\n"
              "timescale 1\n");
}

TEST_F(GameTest, FlightStartThePlaneIsOnTheRunwayAtTheHandOverWhetherTheOpeningIsWatchedOrNot) {
    const std::string plane = "Planes/Plane0";
    std::vector<float> speeds[2], altitudes[2];
    for (bool watch : {false, true}) {
        std::filesystem::remove_all(dataDir);
        const auto r = runGame(dataDir, level(1, 0) + endOpening(watch) + "get " + plane +
                                            " Rigidbody.position\n"
                                            "get " +
                                            plane +
                                            " Rigidbody.velocity\n"
                                            "get " +
                                            plane +
                                            " AeroplaneController.Throttle\n"
                                            "seconds 6\n"
                                            "get " +
                                            plane +
                                            " AeroplaneController.ForwardSpeed\n"
                                            "get " +
                                            plane + " AeroplaneController.Altitude\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::vector<float> at = numbers(r.output, plane + " Rigidbody.position");
        const std::vector<float> moving = numbers(r.output, plane + " Rigidbody.velocity");
        ASSERT_EQ(at.size(), 3u) << r.output;
        ASSERT_EQ(moving.size(), 3u) << r.output;
        // On the runway's spawn, at rest, the engine at idle.
        EXPECT_NEAR(at[0], 0.0f, 0.5f) << watch;
        EXPECT_NEAR(at[1], 0.0f, 1.5f) << watch;
        EXPECT_NEAR(at[2], -340.0f, 0.5f) << watch;
        EXPECT_LT(std::hypot(moving[0], moving[2]), 0.5f) << watch;
        EXPECT_NEAR(numbers(r.output, plane + " AeroplaneController.Throttle").at(0), 0.0f, 0.02f)
            << watch;
        speeds[watch] = numbers(r.output, plane + " AeroplaneController.ForwardSpeed");
        altitudes[watch] = numbers(r.output, plane + " AeroplaneController.Altitude");
    }
    // And the take-off goes the same way from there.
    ASSERT_EQ(speeds[0].size(), 1u);
    ASSERT_EQ(speeds[1].size(), 1u);
    EXPECT_NEAR(speeds[0][0], speeds[1][0], 2.0f);
    EXPECT_NEAR(altitudes[0][0], altitudes[1][0], 2.0f);
}

}  // namespace
