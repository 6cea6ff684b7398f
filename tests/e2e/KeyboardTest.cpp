#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Binary.h"
#include "InteractiveGame.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input) {
    return "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
}

TEST_F(GameTest, TheFirstLevelStartsAndItsLessonsGoByWithTheKeyboardAlone) {
    e2e::withoutAdFill(dataDir);
    const auto r = runGame(dataDir,
                           "setkey playMode int 1\n"
                           "set my_SaveData.CurrentLevel 0\n"
                           "load Gameplay1\n"
                           "print focus\n" +
                               tap("Submit") +  // skips the opening
                               "frames 30\n"
                               "print focus\n" +
                               tap("Submit") +  // the objective's OK
                               "print active HUD/ObjectivePanel\n"
                               "press ThrottleUp\n"
                               "seconds 1.5\n"
                               "release ThrottleUp\n"
                               "get HUD/PlaneCanvas/RaceSlider Slider.value\n" +
                               tap("Race") +
                               "print active HUD/Tutorial/Level1Lesson/RaceStep\n"
                               "until active HUD/Tutorial/Level1Lesson/UpStep within 60\n"
                               "print timescale\n" +
                               tap("Climb") +  // "Press UP"
                               "print active HUD/Tutorial/Level1Lesson/UpStep\n"
                               "print timescale\n" +
                               tap("Cancel") +  // Esc pauses in flight
                               "print focus\n" + tap("NavDown") + "print focus\n" +
                               tap("Cancel") +  // and resumes
                               "print active HUD/PausePanel\n"
                               "print timescale\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "focus CutSceneControls/Skip\n"
              "focus HUD/ObjectivePanel/OkButton\n"
              "active HUD/ObjectivePanel = false\n"
              "HUD/PlaneCanvas/RaceSlider Slider.value = 20\n"
              "active HUD/Tutorial/Level1Lesson/RaceStep = false\n"
              "timescale 0\n"
              "active HUD/Tutorial/Level1Lesson/UpStep = false\n"
              "timescale 1\n"
              "focus HUD/PausePanel/Window/ResumeButton\n"
              "focus HUD/PausePanel/Window/RestartButton\n"
              "active HUD/PausePanel = false\n"
              "timescale 1\n");
}

}  // namespace

namespace {

using e2e::InteractiveGame;

// A point of a printed value "(x, y, z)" or a number.
glm::vec3 vectorOf(const std::string& line) {
    std::string value = line.substr(line.find(" = ") + 3);
    for (char& c : value)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::istringstream in(value);
    glm::vec3 v(0.0f);
    in >> v.x >> v.y >> v.z;
    return v;
}
float numberOf(const std::string& line) {
    return std::stof(line.substr(line.find(" = ") + 3));
}

float wrapped(float angle) {
    return std::remainder(angle, 2.0f * glm::pi<float>());
}

struct Marker {
    std::string name;
    glm::vec3 position;
};

// The route of a story level, rings then the finish, from its asset.
std::vector<Marker> routeOf(int level) {
    const char* assets = std::getenv("PROPWASH_ASSETS");
    std::ifstream in(std::filesystem::path(assets ? assets : "assets") /
                     ("StoryMode/Level" + std::to_string(level) + ".json"));
    const nlohmann::json world = nlohmann::json::parse(in);
    std::vector<Marker> route;
    for (const auto& o : world.at("objects")) {
        const std::string type = o.at("type");
        if (type != "checkpoint" && type != "finish") continue;
        const auto& p = o.at("position");
        route.push_back({o.at("name"), {p.at(0), p.at(1), p.at(2)}});
    }
    return route;
}

// A new player on the keyboard: whatever the game puts in front of them (the skip button, the
// objective's OK, a lesson's button) they take with Enter; they slide the throttle up and press
// RACE, as the first lesson says; and they fly towards the ring shown, holding the arrow keys
// for part of each moment (as one taps them), banking into the turns and climbing or diving to
// the ring's height. The arrow keys give the stick's axes ("Horizontal", "Vertical": -1, 0 or
// 1, up climbing) and press their flight actions, as in the window.
TEST_F(GameTest, ANewPlayerFliesTheFirstLevelToTheFinishWithTheKeyboardAlone) {
    const std::vector<Marker> route = routeOf(0);
    ASSERT_GE(route.size(), 2u);
    InteractiveGame game(dataDir, "--scene=Demo");
    game.send("setkey playMode int 1");
    game.send("set my_SaveData.CurrentLevel 0");
    game.send("load Gameplay1");
    const std::string plane = "Planes/Plane0";
    constexpr int kTick = 4;  // frames between two looks at the screen
    constexpr float kTickSeconds = kTick / 60.0f;
    std::vector<std::string> pressedOn;
    bool raced = false, finished = false;
    float lastHeading = 0.0f;
    bool headingKnown = false;
    for (int frame = 0; frame < 60 * 240 && !finished; frame += kTick) {
        if (game.ask("print key Level") == "key Level = int 2") {
            finished = true;
            break;
        }
        const std::string focus = game.ask("print focus");
        if (focus != "focus none") {
            pressedOn.push_back(focus.substr(6));
            game.send("press Submit\nframes 1\nrelease Submit\nframes 1");
            continue;
        }
        if (!raced) {
            game.send("press ThrottleUp\nseconds 1.5\nrelease ThrottleUp");
            game.send("press Race\nframes 1\nrelease Race\nframes 1");
            raced = true;
            continue;
        }
        const glm::vec3 at = vectorOf(game.ask("get " + plane + " Rigidbody.position"));
        const glm::vec3 moving = vectorOf(game.ask("get " + plane + " Rigidbody.velocity"));
        const float roll = numberOf(game.ask("get " + plane + " AeroplaneController.RollAngle"));
        // The marker shown last along the route is the one to fly to.
        std::size_t aim = 0;
        for (std::size_t i = 0; i < route.size(); ++i)
            if (game.ask("print active Level/" + route[i].name).ends_with("true")) aim = i;
        const glm::vec3 to = route[aim].position - at;

        // Bank towards the ring, less as the turn gets going; the keys roll the plane as long
        // as they are held, and it levels its wings itself when they are let go.
        const float heading = std::atan2(moving.x, moving.z);
        const float turnRate = headingKnown ? wrapped(heading - lastHeading) / kTickSeconds : 0.0f;
        lastHeading = heading;
        headingKnown = true;
        const float off = wrapped(std::atan2(to.x, to.z) - heading);
        const float bank = std::clamp(1.0f * off - 0.3f * turnRate, -0.6f, 0.6f);
        const float rollBy = bank - roll;
        const int steerFrames = std::min(kTick, static_cast<int>(std::abs(rollBy) / 0.04f));
        const bool right = rollBy > 0.0f;
        // Climb or dive towards the ring's height, sooner when already on the way.
        const float high = to.y - moving.y;
        const int pitchFrames =
            at.y < 3.0f
                ? 0
                : std::min(kTick, static_cast<int>(std::max(0.0f, std::abs(high) - 2.0f) / 2.0f));
        const bool up = high > 0.0f;

        const std::string steer = right ? "SteerRight" : "SteerLeft";
        const std::string pitch = up ? "Climb" : "Dive";
        if (steerFrames > 0)
            game.send("press " + steer + "\naxis Horizontal " + (right ? "1" : "-1"));
        if (pitchFrames > 0) game.send("press " + pitch + "\naxis Vertical " + (up ? "-1" : "1"));
        int done = 0;
        const auto letGo = [&](int after, const std::string& what) {
            if (after > done) game.send("frames " + std::to_string(after - done));
            done = std::max(done, after);
            game.send(what);
        };
        if (steerFrames > 0 && (pitchFrames == 0 || steerFrames <= pitchFrames)) {
            letGo(steerFrames, "release " + steer + "\naxis Horizontal 0");
            if (pitchFrames > 0) letGo(pitchFrames, "release " + pitch + "\naxis Vertical 0");
        } else {
            if (pitchFrames > 0) letGo(pitchFrames, "release " + pitch + "\naxis Vertical 0");
            if (steerFrames > 0) letGo(steerFrames, "release " + steer + "\naxis Horizontal 0");
        }
        if (kTick > done) game.send("frames " + std::to_string(kTick - done));
    }
    ASSERT_TRUE(finished) << "the finish was not reached in four minutes";
    EXPECT_EQ(game.ask("get gameManager gameManager.checkPointsCollected"),
              "gameManager gameManager.checkPointsCollected = " + std::to_string(route.size() - 1));
    game.send("until active Results/CompletePanel within 30");
    EXPECT_EQ(game.ask("print active Results/CompletePanel"),
              "active Results/CompletePanel = true");
    // On the way, with Enter: the opening and the objective (and the lessons, which hold the
    // game until their button is pressed: Enter, or the climbing key for "Press UP").
    ASSERT_GE(pressedOn.size(), 2u);
    EXPECT_EQ(pressedOn[0], "CutSceneControls/Skip");
    EXPECT_EQ(pressedOn[1], "HUD/ObjectivePanel/OkButton");
}

}  // namespace
