// The campaign's content check: every level asset of both modes, as the game builds it, against
// what its level record promises and what a player flying it needs. The route's length against
// the target distance, the reward against the failure's consolation, the ring chain and every
// reference resolved, nothing inside the ground or a building, every ring's next one in view,
// time limits a good flight makes and a slow one does not, fuel that runs out without its
// stops, and cut-scenes long enough for their dialogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/CutScenesStory.h"
#include "content/gameplay/LevelAssets.h"
#include "content/gameplay/LevelObjects.h"
#include "content/gameplay/LevelTables.h"
#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/LevelLoader.h"
#include "game/world/CheckMe.h"
#include "game/world/FuelBurn.h"
#include "game/world/LevelDeadline.h"

using namespace engine;
using namespace content;

namespace {

constexpr int kLevelsPerMode = 16;
constexpr int kFailureConsolation = 150;  // what a failed level pays
constexpr float kFuelFailure = 8500.0f;   // the fuel at which a level fails
// The first plane, the slowest, cruises at this; its take-off costs this much more.
constexpr float kCruise = 165.0f;
constexpr float kTakeOff = 7.0f;
constexpr float kLegClearance = 40.0f;            // metres of air under every leg
constexpr float kRingClearance = 15.0f;           // metres of air under a ring's lowest point
constexpr float kInView = 45.0f;                  // degrees off a ring's axis its next may lie
constexpr float kSeen = 1500.0f;                  // metres from a ring its next may lie
const glm::vec3 kSpawnClimb{0.0f, 0.0f, 400.0f};  // the runway's end

struct LevelCase {
    int mode, level;
    std::string path() const { return game::LevelLoader::assetPath(mode, level); }
};

std::string name(const ::testing::TestParamInfo<LevelCase>& info) {
    return (info.param.mode == 1 ? "Story" : "Checkpoint") + std::to_string(info.param.level);
}

// A solid or restricted box in the world: its transform and its collider.
struct Box {
    const Transform* transform;
    glm::vec3 center, half;
    std::string name;
    bool contains(glm::vec3 p, float margin) const {
        const glm::vec3 local = transform->inverseTransformPoint(p) - center;
        return glm::all(glm::lessThanEqual(glm::abs(local), half + glm::vec3(margin)));
    }
};

std::vector<Box> boxesOf(GameObject& root, const std::function<bool(const BoxCollider&)>& take) {
    std::vector<Box> out;
    for (BoxCollider* box : root.getComponentsInChildren<BoxCollider>(true))
        if (take(*box))
            out.push_back(
                {&box->transform(), box->center(), box->size() * 0.5f, box->gameObject().name()});
    return out;
}

// Everything a level check needs: the level built, its record, its ground and its solids.
class LevelCheck : public ::testing::TestWithParam<LevelCase> {
  protected:
    Engine e;
    LevelTables tables;
    const LevelEntry* entry = nullptr;
    GameObject* level = nullptr;
    LevelRoute* route = nullptr;
    TerrainSampler terrain;
    std::vector<Box> solids;      // the level's and its environment's solid boxes
    std::vector<Box> restricted;  // the restricted areas
    std::vector<glm::vec3> path;  // spawn, every marker in order, the finish
    float length = 0.0f;

    void SetUp() override {
        registerLevelAssets(e.assets());
        tables = readLevelTables(e.assets());
        const auto& entries = GetParam().mode == 1 ? tables.storyLevels : tables.checkpointLevels;
        entry = &entries.at(static_cast<std::size_t>(GetParam().level));
        level = &e.instantiate(GetParam().path());
        route = level->getComponent<LevelRoute>();
        const AssetReader asset(GetParam().path(), e.assets().json(GetParam().path()));
        for (const AssetReader& o : asset.objects("objects"))
            if (o.text("type") == "terrain") terrain = readTerrain(o);

        auto solid = [](const BoxCollider& b) {
            return !b.isTrigger() && b.gameObject().name() != "Terrain" &&
                   b.gameObject().name() != "Runway";
        };
        solids = boxesOf(*level, solid);
        const game::Level_Data& r = entry->record;
        for (const auto& [flag, env] : {std::pair{r.desertLevel, "Environment/DesEnv"},
                                        std::pair{r.greenLevel, "Environment/GreenEnv"},
                                        std::pair{r.cityLevels, "Environment/CityEnv"},
                                        std::pair{r.snowLevel, "Environment/SnowEnv"}}) {
            if (!flag) continue;
            for (const Box& b : boxesOf(e.instantiate(env), solid)) solids.push_back(b);
        }
        restricted = boxesOf(*level, [](const BoxCollider& b) {
            return b.isTrigger() && b.gameObject().compareTag("ResArea");
        });

        path.push_back(entry->spawnPosition);
        for (const auto& marker : route->markers) path.push_back(marker->transform().position());
        path.push_back(route->finish->transform().position());
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    }

    float ground(glm::vec3 p) const { return terrain.heightAt(p.x, p.z); }
    // The seconds a good flight in the slowest plane takes over `metres` of route.
    static float goodSeconds(float metres) { return metres / kCruise + kTakeOff; }
    // How far along the route (metres from the spawn) the point nearest `p` lies.
    float alongRoute(glm::vec3 p) const {
        float best = 1e30f, at = 0.0f, walked = 0.0f;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const glm::vec3 a = path[i - 1], d = path[i] - a;
            const float l = glm::length(d);
            const float t = std::clamp(glm::dot(p - a, d) / (l * l), 0.0f, 1.0f);
            const float gap = glm::distance(p, a + d * t);
            if (gap < best) best = gap, at = walked + l * t;
            walked += l;
        }
        return at;
    }
};

TEST_P(LevelCheck, TheTargetDistanceIsTheRoutesLengthAndTheRewardBeatsTheConsolation) {
    const int target = tables.targetDistance.at(static_cast<std::size_t>(GetParam().level));
    EXPECT_NEAR(target * 1000.0f, length, 0.1f * length) << GetParam().path();
    const int completion = entry->record.coinReward + target / 5;
    EXPECT_GT(completion, kFailureConsolation) << GetParam().path();
    // A player flying it well is in the air for one to four minutes.
    EXPECT_GE(goodSeconds(length), 60.0f) << GetParam().path();
    EXPECT_LE(goodSeconds(length), 240.0f) << GetParam().path();
}

// The rings chain from the first, shown, to the finish, each once; every marker's next lies in
// view of a plane that flew through it.
TEST_P(LevelCheck, TheRingChainLeadsToTheFinishWithEachNextRingInView) {
    ASSERT_GE(route->checkpointCount(), 2);
    std::set<const GameObject*> seen;
    const GameObject* ring = route->checkpoints.front().get();
    EXPECT_TRUE(ring->activeSelf());
    while (ring != route->finish.get()) {
        ASSERT_TRUE(seen.insert(ring).second) << "the chain loops at " << ring->name();
        const auto* link = ring->getComponent<game::CheckMe>();
        ASSERT_NE(link, nullptr) << ring->name();
        ASSERT_TRUE(link->nextCheckpoint) << ring->name();
        const GameObject* next = link->nextCheckpoint.get();
        EXPECT_FALSE(next->activeSelf()) << next->name() << " waits for " << ring->name();
        const glm::vec3 to = next->transform().position() - ring->transform().position();
        EXPECT_LE(glm::length(to), kSeen) << ring->name();
        const float off = glm::degrees(std::acos(
            std::clamp(glm::dot(glm::normalize(to), ring->transform().forward()), -1.0f, 1.0f)));
        EXPECT_LE(off, kInView) << ring->name() << " to " << next->name();
        ring = next;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), route->checkpointCount());
}

// Nothing of the route is inside the ground, a building or a restricted area: the rings and the
// finish hang clear of the ground and of every solid, and every leg keeps its air under it.
TEST_P(LevelCheck, TheRouteKeepsClearOfTheGroundTheBuildingsAndTheRestrictedAreas) {
    for (std::size_t i = 0; i < route->markers.size(); ++i) {
        const GameObject& m = *route->markers[i];
        const glm::vec3 p = m.transform().position();
        const float radius = route->radii[i];
        EXPECT_GE(p.y - radius - ground(p), kRingClearance) << m.name();
        for (const Box& b : solids)
            EXPECT_FALSE(b.contains(p, radius)) << m.name() << " in " << b.name;
    }
    const glm::vec3 finish = route->finish->transform().position();
    EXPECT_GE(finish.y - route->finishSize.y * 0.5f - ground(finish), kRingClearance);

    // From the runway's end the climb-out rises over level ground; every later leg clears it.
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const glm::vec3 a = leg == 1 ? kSpawnClimb : path[leg - 1], b = path[leg];
        const float clearance = leg == 1 ? 0.0f : kLegClearance;
        const int samples = std::max(2, static_cast<int>(glm::distance(a, b) / 20.0f));
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 p = glm::mix(a, b, float(s) / float(samples));
            ASSERT_TRUE(terrain.contains(p.x, p.z)) << "leg " << leg;
            ASSERT_GE(p.y - ground(p), clearance) << "leg " << leg << " at " << p.x << ", " << p.z;
            for (const Box& box : solids) ASSERT_FALSE(box.contains(p, 10.0f)) << box.name;
            for (const Box& box : restricted) ASSERT_FALSE(box.contains(p, 20.0f)) << box.name;
        }
    }
}

// What stands on the ground stands on it: not floating, not buried.
TEST_P(LevelCheck, WhatStandsOnTheGroundStandsOnIt) {
    const AssetReader asset(GetParam().path(), e.assets().json(GetParam().path()));
    const std::set<std::string> standing{"turret",     "building", "lighthouse",   "ferriswheel",
                                         "signalfire", "windmill", "ladder",       "passenger",
                                         "car",        "tree",     "parkedplanes", "banner"};
    for (const AssetReader& o : asset.objects("objects")) {
        if (!standing.count(o.text("type"))) continue;
        const glm::vec3 p = o.vec3("position", glm::vec3(0.0f));
        EXPECT_NEAR(p.y, ground(p), 3.0f) << o.text("name");
    }
}

// What hangs in the air hangs clear of it: pickups, boost rings, storms, balloons, clouds and
// smoke, the crates of a supply drop; a hillside beside the route is higher than the route.
TEST_P(LevelCheck, WhatHangsInTheAirIsClearOfTheGround) {
    const AssetReader asset(GetParam().path(), e.assets().json(GetParam().path()));
    const std::set<std::string> hanging{"cash",    "boostring", "storm",
                                        "balloon", "billboard", "supplycrate"};
    int checked = 0;
    for (const AssetReader& o : asset.objects("objects")) {
        if (!hanging.count(o.text("type"))) continue;
        const glm::vec3 p = o.vec3("position", glm::vec3(0.0f));
        EXPECT_GE(p.y - ground(p), kRingClearance) << o.text("name");
        ++checked;
    }
    EXPECT_GT(checked, 0) << "every level has its pickups";
}

// A timed level's limit: enough for a good flight in the slowest plane, too little for one a
// quarter slower. A level whose fuel runs down: its tank lasts from one fuel stop to the next
// at a good pace, and not the whole route.
TEST_P(LevelCheck, TimeLimitsAndFuelFitTheRoute) {
    const auto deadlines = level->getComponentsInChildren<game::LevelDeadline>(true);
    EXPECT_EQ(!deadlines.empty(), entry->record.isTimeBased) << "a timed level has its limit";
    for (const auto* d : deadlines) {
        EXPECT_GE(d->seconds, goodSeconds(length) * 1.15f) << GetParam().path();
        EXPECT_LE(d->seconds, length / (kCruise * 0.75f) + kTakeOff) << GetParam().path();
        EXPECT_TRUE(d->finishGate) << GetParam().path();
    }
    const float tank =
        tables.totalFeul.at(static_cast<std::size_t>(GetParam().level)) - kFuelFailure;
    EXPECT_GT(tank, 0.0f);
    for (const auto* burn : level->getComponentsInChildren<game::FuelBurn>(true)) {
        const float endurance = tank / burn->rate;
        EXPECT_LT(endurance, goodSeconds(length)) << "refuelling is part of the route";
        std::vector<float> stops{0.0f, length};
        for (const auto& child : level->children())
            if (child->compareTag("Fuel"))
                stops.push_back(alongRoute(child->transform().position()));
        std::sort(stops.begin(), stops.end());
        ASSERT_GT(stops.size(), 2u) << "a level whose fuel runs down has its fuel stops";
        for (std::size_t i = 1; i < stops.size(); ++i)
            EXPECT_LE(goodSeconds(stops[i] - stops[i - 1]) * 1.1f, endurance)
                << "the stretch to " << stops[i] << " m";
    }
}

// The story's levels open and close with shots, the rescue's close with one; every shot lasts
// long enough for its dialogue to be typed and read.
TEST_P(LevelCheck, TheCutScenesLastForTheirDialogue) {
    const bool story = GetParam().mode == 1;
    const auto& all = story ? storyCutScenes() : rescueCutScenes();
    ASSERT_LT(static_cast<std::size_t>(GetParam().level), all.size());
    const LevelCutScenes& scenes = all[static_cast<std::size_t>(GetParam().level)];
    const game::Level_Data& r = entry->record;
    EXPECT_EQ(scenes.opening.empty(), !story);
    EXPECT_FALSE(scenes.closing.empty());
    const float opening[] = {r.StartCutSceneDuration, r.StartCutSceneDuration2};
    const float closing[] = {r.CompleteCutSceneDuration, r.CompleteCutSceneDuration2};
    for (std::size_t i = 0; i < scenes.opening.size(); ++i) {
        EXPECT_FALSE(scenes.opening[i].lines.empty());
        EXPECT_GE(opening[i], dialogueSeconds(scenes.opening[i]) + 1.0f) << "opening " << i;
    }
    for (std::size_t i = 0; i < scenes.closing.size(); ++i) {
        EXPECT_FALSE(scenes.closing[i].lines.empty());
        EXPECT_GE(closing[i], dialogueSeconds(scenes.closing[i]) + 1.0f) << "closing " << i;
        for (const ShotCut& cut : scenes.closing[i].cuts) EXPECT_LT(cut.at, closing[i]);
    }
}

std::vector<LevelCase> everyLevel() {
    std::vector<LevelCase> out;
    for (const int mode : {1, 2})
        for (int level = 0; level < kLevelsPerMode; ++level) out.push_back({mode, level});
    return out;
}

INSTANTIATE_TEST_SUITE_P(BothModes, LevelCheck, ::testing::ValuesIn(everyLevel()), name);

// The campaign as a whole: sixteen levels a mode, rewards that rise, every environment in both
// modes with rain on some, and every level-object kind in use.
TEST(Campaign, SixteenLevelsAModeWithRisingRewardsEveryEnvironmentAndEveryKind) {
    Engine e;
    const LevelTables tables = readLevelTables(e.assets());
    EXPECT_EQ(tables.playableLevels, kLevelsPerMode);
    EXPECT_EQ(tables.totalFeul.size(), static_cast<std::size_t>(kLevelsPerMode));
    EXPECT_EQ(tables.targetDistance.size(), static_cast<std::size_t>(kLevelsPerMode));
    EXPECT_FALSE(tables.passengerNotice.empty());
    EXPECT_FALSE(tables.craftOffer.empty());
    for (const auto* entries : {&tables.storyLevels, &tables.checkpointLevels}) {
        ASSERT_EQ(entries->size(), static_cast<std::size_t>(kLevelsPerMode));
        int rainy = 0, previous = 0;
        std::set<std::string> environments;
        for (const LevelEntry& entry : *entries) {
            const game::Level_Data& r = entry.record;
            EXPECT_GT(r.coinReward, previous) << "rewards rise through the campaign";
            previous = r.coinReward;
            rainy += r.rainyLevel;
            if (r.greenLevel) environments.insert("green");
            if (r.desertLevel) environments.insert("desert");
            if (r.cityLevels) environments.insert("city");
            if (r.snowLevel) environments.insert("snow");
            EXPECT_FALSE(r.Objectives.empty());
        }
        EXPECT_EQ(environments.size(), 4u);
        EXPECT_GE(rainy, 2);
    }

    std::set<std::string> used;
    std::vector<std::string> paths;
    for (const int mode : {1, 2})
        for (int level = 0; level < kLevelsPerMode; ++level)
            paths.push_back(game::LevelLoader::assetPath(mode, level));
    for (const char* env : {"Environment/DesEnv", "Environment/GreenEnv", "Environment/CityEnv",
                            "Environment/SnowEnv"})
        paths.emplace_back(env);
    for (const std::string& path : paths)
        for (const auto& o : e.assets().json(path).at("objects"))
            used.insert(o.at("type").get<std::string>());
    for (const std::string_view kind : levelObjectKinds())
        EXPECT_TRUE(used.count(std::string(kind))) << "no level uses '" << kind << "'";
}

}  // namespace
