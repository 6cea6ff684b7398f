// Every level of both modes can be flown: its route clears the ground, and the autopilot, aimed
// at each next checkpoint in turn, takes off from the runway, flies through every ring and
// reaches the finish gate.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/gameplay/AssetReader.h"
#include "content/gameplay/LevelObjects.h"
#include "content/route/RouteFollower.h"
#include "engine/core/Engine.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/LevelLoader.h"
#include "game/state/my_SaveData.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kClearance = 40.0f;   // metres of air under every leg of a route
constexpr double kTimeLimit = 120.0;  // seconds of game time to reach the finish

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

TEST_P(LevelRoutes, EveryLegClearsTheGround) {
    Engine e;
    const std::string path = game::LevelLoader::assetPath(GetParam().mode, GetParam().level);
    const content::AssetReader asset(path, e.assets().json(path));
    content::TerrainSampler terrain;
    // The climb-out leaves the runway's line here; the legs run from marker to marker.
    std::vector<glm::vec3> route{{0, 20, 300}};
    for (const content::AssetReader& o : asset.objects("objects")) {
        const std::string type = o.text("type");
        if (type == "terrain") terrain = content::readTerrain(o);
        if (type == "checkpoint" || type == "finish") route.push_back(o.vec3("position"));
    }
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        for (int s = 0; s <= 100; ++s) {
            const glm::vec3 p = glm::mix(route[leg - 1], route[leg], float(s) / 100.0f);
            ASSERT_TRUE(terrain.contains(p.x, p.z)) << path << " leg " << leg;
            ASSERT_GE(p.y - terrain.heightAt(p.x, p.z), kClearance) << path << " leg " << leg;
        }
    }
}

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

    while (!follower->finished && e.clock().time() < kTimeLimit) e.frame(kFrame);
    EXPECT_TRUE(follower->finished) << "stopped at checkpoint " << follower->next;
    EXPECT_EQ(follower->passed, rings);
    EXPECT_EQ(follower->missed, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, LevelRoutes,
                         ::testing::Values(LevelCase{1, 0}, LevelCase{1, 1}, LevelCase{1, 2},
                                           LevelCase{1, 3}, LevelCase{2, 0}, LevelCase{2, 1},
                                           LevelCase{2, 2}, LevelCase{2, 3}),
                         name);

}  // namespace
