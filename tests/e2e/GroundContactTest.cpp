#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// The first level without its lessons, flown off the runway by the autopilot for 20 s.
const std::string kTakenOff =
    "setkey Level2Tutorial int 1\n"
    "setkey Level3Tutorial int 1\n"
    "setkey playMode int 1\n"
    "set my_SaveData.CurrentLevel 0\n"
    "load Gameplay1\n"
    "set Planes/Plane0 AeroplaneUserControl2Axis.enabled false\n"
    "set Planes/Plane0 AeroplaneAiControl.enabled true\n"
    "call Planes/Plane0 AeroplaneAiControl.SetTarget Level/Checkpoint1\n"
    "seconds 20\n";

TEST_F(GameTest, GroundTakingOffEndsNoContactSoTheFireChainIsNotArmed) {
    // The wheels leaving the runway are no contact ending: nothing is armed 8 s later, so the
    // first hit on a building still lights the first engine.
    const auto r = runGame(dataDir,
                           kTakenOff +
                               "get Planes/Plane0 AeroplaneAiControl.m_TakenOff\n"
                               "get gameManager gameManager.AllowCutBurn\n"
                               "get Planes/Plane0 AeroplaneController.burnSecndEng\n"
                               "print active Planes/Plane0/Fire0\n"
                               "print active Planes/Plane0/Fire1\n",
                           "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Planes/Plane0 AeroplaneAiControl.m_TakenOff = true\n"
                            "gameManager gameManager.AllowCutBurn = false\n"
                            "Planes/Plane0 AeroplaneController.burnSecndEng = false\n"
                            "active Planes/Plane0/Fire0 = false\n"
                            "active Planes/Plane0/Fire1 = false\n"),
              std::string::npos)
        << r.output;
}

TEST_F(GameTest, GroundTheFirstHitOnABuildingAfterTakeOffLightsTheFirstEngine) {
    // The third story level's first tower stands at (-280.6, -2, 1964.8), 182 m tall: once
    // airborne, the plane is put 75 m short of it at 60 m, flying straight at it.
    const auto r = runGame(dataDir,
                           "setkey Feulguide int 1\n"
                           "setkey Level2Tutorial int 1\n"
                           "setkey Level3Tutorial int 1\n"
                           "setkey playMode int 1\n"
                           "set my_SaveData.CurrentLevel 2\n"
                           "load Gameplay1\n"
                           "set Planes/Plane0 AeroplaneUserControl2Axis.enabled false\n"
                           "set Planes/Plane0 AeroplaneAiControl.enabled true\n"
                           "call Planes/Plane0 AeroplaneAiControl.SetTarget Level/Checkpoint1\n"
                           "seconds 20\n"
                           "get Planes/Plane0 AeroplaneAiControl.m_TakenOff\n"
                           "set Planes/Plane0 AeroplaneAiControl.enabled false\n"
                           "set Planes/Plane0 Rigidbody.position (-280.6,60,1890)\n"
                           "set Planes/Plane0 Rigidbody.velocity (0,0,60)\n"
                           "until active Planes/Plane0/Fire0 within 4\n"
                           "print active Planes/Plane0/Fire1\n",
                           "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "Planes/Plane0 AeroplaneAiControl.m_TakenOff = true\n"
              "active Planes/Plane0/Fire1 = false\n");
}

TEST_F(GameTest, GroundAFullPowerDiveIntoTheGroundNeverGoesBelowItAndRecovers) {
    // Off the autopilot, stick fully forward at full power, reading the altitude every tenth
    // of a second.
    std::string script = kTakenOff +
                         "set Planes/Plane0 AeroplaneAiControl.enabled false\n"
                         "set Planes/Plane0 AeroplaneUserControl2Axis.enabled true\n"
                         "axis Vertical 1\n";
    for (int i = 0; i < 60; ++i)
        script += "seconds 0.1\nget Planes/Plane0 AeroplaneController.Altitude\n";
    script += "print log 40\n";
    const auto r = runGame(dataDir, script, "--scene Demo");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<float> heights;
    const std::regex line("Planes/Plane0 AeroplaneController\\.Altitude = (-?[0-9.e+-]+)");
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it)
        heights.push_back(std::stof((*it)[1]));
    ASSERT_EQ(heights.size(), 60u) << r.output;
    // It comes down from well up...
    EXPECT_GT(heights.front(), 20.0f) << r.output;
    // ...and never falls through the ground. The altitude ray starts 10 m below the plane, so
    // within 10 m of the ground the reading is the world height instead; this level's lowest
    // ground lies at -30 m, and a plane through it fell hundreds of metres under the world.
    EXPECT_GT(*std::min_element(heights.begin(), heights.end()), -30.0f) << r.output;
    // After the crash it stands on the runway again.
    EXPECT_NEAR(heights.back(), 0.0f, 1.0f) << r.output;
    // The ground put it back at its spawn marker.
    EXPECT_NE(r.output.find("log info: Inside Respawn Position"), std::string::npos) << r.output;
}

}  // namespace
