// Every level of both modes can be flown: the autopilot, aimed at each next shown ring in turn,
// takes off from the runway, flies through every ring and reaches the finish gate, with nothing
// going wrong on the way. (What the routes are made of is checked in LevelContentCheckTest.)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/route/RouteFollower.h"
#include "engine/core/Engine.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/LevelLoader.h"
#include "game/state/my_SaveData.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTimeLimit = 300.0;  // seconds of game time to reach the finish
constexpr int kLevelsPerMode = 16;

struct LevelCase {
    int mode, level;
};

std::string name(const ::testing::TestParamInfo<LevelCase>& info) {
    return (info.param.mode == 1 ? "Story" : "Checkpoint") + std::to_string(info.param.level);
}

class LevelRoutes : public ::testing::TestWithParam<LevelCase> {
  protected:
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    void TearDown() override { game::my_SaveData::Instance().CurrentLevel = savedLevel; }
};

TEST_P(LevelRoutes, TheAutopilotFliesEveryRingToTheFinish) {
    Engine e;
    content::install(e);
    e.store().setInt("playMode", GetParam().mode);
    // A player who has had the lessons of the first levels: they do not stop the flight.
    for (const char* lessonDone : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
        e.store().setInt(lessonDone, 1);
    game::my_SaveData::Instance().CurrentLevel = GetParam().level;
    e.loadScene("Gameplay1");
    for (int i = 0; i < 3; ++i) e.frame(kFrame);
    ASSERT_FALSE(e.sceneBuildError());
    for (const LogLine& line : e.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    game::AeroplaneController* plane = game::AeroplaneController::instance.get();
    ASSERT_NE(plane, nullptr);
    auto* follower = plane->getComponent<content::RouteFollower>();
    follower->setEnabled(true);
    ASSERT_TRUE(follower->route);
    const int rings = follower->route->markerCount();

    int missed = 0;
    while (!follower->finished && e.clock().time() < kTimeLimit) {
        e.frame(kFrame);
        if (follower->missed != missed) {
            ADD_FAILURE() << "missed marker " << follower->next - 1 << " at " << e.clock().time()
                          << " s";
            missed = follower->missed;
        }
    }
    EXPECT_TRUE(follower->finished) << "stopped at marker " << follower->next;
    EXPECT_EQ(follower->passed, rings);
    EXPECT_EQ(follower->missed, 0);
    for (const LogLine& line : e.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    // The flight's length in game time, for the level designer's tables.
    RecordProperty("flightSeconds", std::to_string(e.clock().time()));
    std::printf("flight %d %d %.1f\n", GetParam().mode, GetParam().level, e.clock().time());
}

std::vector<LevelCase> everyLevel() {
    std::vector<LevelCase> out;
    for (const int mode : {1, 2})
        for (int level = 0; level < kLevelsPerMode; ++level) out.push_back({mode, level});
    return out;
}

INSTANTIATE_TEST_SUITE_P(BothModes, LevelRoutes, ::testing::ValuesIn(everyLevel()), name);

}  // namespace
