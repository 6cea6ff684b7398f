/*
 * Builds the game's levels and environments from their asset files and compares the result with
 * the data read straight from those files, then checks the level tables and the plane catalogue.
 * An engine needs registerLevelAssets() before it can instantiate a level, while the table and
 * catalogue readers work on its assets without that call. The BrokenAssets tests point an engine
 * at a temporary folder instead, write faulty files there and check the text of the AssetError.
 * Those messages are part of what is tested, so rewording one in a reader means changing it here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/LevelAssets.h"
#include "content/gameplay/LevelObjects.h"
#include "content/gameplay/LevelTables.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/LevelLoader.h"

using namespace engine;
using namespace content;

namespace {

// Gives 32 paths: levels 0 to 15 of mode 1, then the same of mode 2.
std::vector<std::string> levelPaths() {
    std::vector<std::string> out;
    for (const int mode : {1, 2})
        for (int level = 0; level < 16; ++level)
            out.push_back(game::LevelLoader::assetPath(mode, level));
    return out;
}

TEST(LevelAssets, EveryLevelBuildsItsWorldAndRouteInFileOrder) {
    for (const std::string& path : levelPaths()) {
        // A fresh engine for each path, so objects of one level cannot satisfy the checks of the
        // next.
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& level = e.instantiate(path);
        EXPECT_EQ(level.name(), "Level");
        auto* route = level.getComponent<LevelRoute>();
        // The route is dereferenced below, so a missing one has to end the test here; the paths
        // after it then go unchecked.
        ASSERT_NE(route, nullptr) << path;
        // Stricter than the reader, which by its own error message accepts a level with a single
        // checkpoint.
        ASSERT_GE(route->checkpointCount(), 2) << path;
        // The names carry the file order: index 0 must hold Checkpoint1, index 1 Checkpoint2, and
        // so on. A route sorted or collected differently fails here.
        for (int i = 0; i < route->checkpointCount(); ++i)
            EXPECT_EQ(route->checkpoints[static_cast<std::size_t>(i)]->name(),
                      "Checkpoint" + std::to_string(i + 1));
        // The two lists run in parallel, one radius to each marker.
        ASSERT_EQ(route->radii.size(), route->markers.size()) << path;
        for (const float radius : route->radii) EXPECT_GT(radius, 0.0f) << path;
        ASSERT_TRUE(route->finish) << path;
        EXPECT_NE(level.findChild("Terrain"), nullptr) << path;
        EXPECT_NE(level.findChild("Runway"), nullptr) << path;
    }
}

TEST(LevelAssets, EveryEnvironmentBuildsUnderARootOfItsName) {
    for (const char* name : {"DesEnv", "GreenEnv", "CityEnv", "SnowEnv"}) {
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& env = e.instantiate(std::string("Environment/") + name);
        // The root takes the last part of the path only: Environment/DesEnv builds an object named
        // DesEnv.
        EXPECT_EQ(env.name(), name);
        EXPECT_GT(env.childCount(), 0u);
    }
}

TEST(LevelAssets, TheTerrainsGroundLiesWhereItsHeightsSayAndTheRunwayOnTop) {
    for (const std::string& path : levelPaths()) {
        Engine e;
        registerLevelAssets(e.assets());
        e.instantiate(path);
        // Reads the same file a second time, apart from the built level, so the expected heights
        // come from the data and not from the objects under test.
        const AssetReader asset(path, e.assets().json(path));
        TerrainSampler terrain;
        for (const AssetReader& o : asset.objects("objects"))
            if (o.text("type") == "terrain") terrain = readTerrain(o);
        // These are ground positions, so the second number of each pair is the world's z, not a
        // height.
        for (const glm::vec2 p : {glm::vec2(-1733, 2411), glm::vec2(950, -1200),
                                  glm::vec2(2900, 3100), glm::vec2(-3000, -900)}) {
            RaycastHit hit;
            // The ray starts at height 2000 and reports the first thing below it. An object placed
            // over one of these points would be hit instead of the ground and fail the height
            // check.
            ASSERT_TRUE(Physics::raycast({p.x, 2000, p.y}, {0, -1, 0}, hit)) << path;
            EXPECT_NEAR(hit.point.y, terrain.heightAt(p.x, p.y), 1.5f) << path << " " << p.x;
        }
        // The runway: its top at height 0, above the ground under it.
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast({0, 100, -340}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        // The ground here lies below 0, so the hit at 0 can only have come from something on top
        // of it.
        EXPECT_LT(terrain.heightAt(0, -340), 0.0f);
    }
}

TEST(LevelAssets, EverySpawnPointStandsOnItsLevelsRunwayFacingAlongIt) {
    Engine e;
    const LevelTables tables = readLevelTables(e.assets());
    EXPECT_EQ(tables.playableLevels, 16);
    ASSERT_EQ(tables.storyLevels.size(), 16u);
    ASSERT_EQ(tables.checkpointLevels.size(), 16u);
    // Follows the order of the two tables in the loop below: 1 for the story levels, 2 for the
    // checkpoint levels. Swapping the tables would compare spawn points with the wrong runways.
    int mode = 1;
    for (const auto* entries : {&tables.storyLevels, &tables.checkpointLevels}) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const std::string path = game::LevelLoader::assetPath(mode, static_cast<int>(i));
            const AssetReader asset(path, e.assets().json(path));
            // Without this flag a level that has no runway object would pass, since none of the
            // checks in the loop would run.
            bool found = false;
            for (const AssetReader& o : asset.objects("objects")) {
                if (o.text("type") != "runway") continue;
                found = true;
                const glm::vec3 runway = o.vec3("position", glm::vec3(0.0f));
                const glm::vec2 size = o.vec2("size");
                const glm::vec3 spawn = (*entries)[i].spawnPosition;
                EXPECT_LE(std::abs(spawn.x - runway.x), size.x * 0.5f) << path;
                // Keeps the spawn at least 40 units from either end. A runway 800 long, for
                // example, allows 400 - 40 = 360 units each way from its centre.
                EXPECT_LE(std::abs(spawn.z - runway.z), size.y * 0.5f - 40.0f) << path;
                EXPECT_NEAR(spawn.y, runway.y, 0.1f) << path;
                // Compared exactly, so the table must repeat the runway's rotation to the digit; a
                // runway that gives none counts as zero.
                EXPECT_EQ((*entries)[i].spawnRotation, o.vec3("rotation", glm::vec3(0.0f)));
            }
            EXPECT_TRUE(found) << path;
        }
        ++mode;
    }
}

// A folder of assets of its own, removed afterwards.
class BrokenAssets : public ::testing::Test {
  protected:
    // The process id and the test's name keep runs side by side out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("propwash-assets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Also runs after a failed assertion. Removing a folder that was never created is no error,
    // which matters for the test that writes no file.
    void TearDown() override { std::filesystem::remove_all(root); }
    // Takes an asset path without its extension. An existing file is overwritten, so each case in
    // a loop replaces the one before, and the temporary stream closes at the end of its statement,
    // before the engine reads the file.
    void write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Runs the load in an engine rooted at the test's folder and returns the error's text. A load
    // that succeeds gives "no error", which then fails the caller's comparison visibly; exceptions
    // of other types are not caught here.
    std::string errorOf(const std::function<void(Engine&)>& load) {
        EngineOptions options;
        options.assetRoot = root;
        Engine e(std::move(options));
        registerLevelAssets(e.assets());
        try {
            load(e);
        } catch (const AssetError& error) {
            // One frame passes before the search, so a removal that waits for the frame has been
            // carried out.
            e.frame(0.02);
            EXPECT_EQ(e.find("Level"), nullptr) << "a half-built level stayed behind";
            return error.what();
        }
        return "no error";
    }
};

TEST_F(BrokenAssets, AMalformedLevelIsReportedByItsPathAndTheOffendingKey) {
    const std::string finish = R"({"type": "finish", "name": "F"})";
    const std::string ring = R"({"type": "checkpoint", "name": "C"})";
    struct Case {
        std::string file;
        std::string message;
    };
    // The first error found is the one reported, and faults in an object come before those of the
    // level as a whole: the file with two rings named C also lacks a finish, yet the message is
    // about the name. Indexes in the messages count from zero.
    const Case cases[] = {
        {R"({"format": 1, "objects": [)", "asset 'StoryMode/Level0': malformed JSON"},
        {R"({"format": 2, "objects": []})",
         "asset 'StoryMode/Level0': format: this game reads format 1"},
        {R"({"objects": []})", "asset 'StoryMode/Level0': format: missing"},
        {R"({"format": 1, "objects": [)" + ring +
             R"(, {"type": "finish", "name": "F", "position": [1, 2]}]})",
         "asset 'StoryMode/Level0': objects[1].position: expected an array of 3 numbers"},
        {R"({"format": 1, "objects": [{"type": "ring", "name": "R"}]})",
         "asset 'StoryMode/Level0': objects[0].type: unknown object type 'ring'"},
        {R"({"format": 1, "objects": [{"type": "checkpoint", "name": "C", "colour": [1, 0, 0]}]})",
         "asset 'StoryMode/Level0': objects[0].colour: unknown key"},
        {R"({"format": 1, "objects": [)" + ring + "," + ring + "]}",
         "asset 'StoryMode/Level0': objects[1].name: 'C' is used twice"},
        {R"({"format": 1, "objects": [)" + ring + "]}",
         "asset 'StoryMode/Level0': objects: a level has a finish"},
        {R"({"format": 1, "objects": [)" + finish + "]}",
         "asset 'StoryMode/Level0': objects: a level has at least one checkpoint"},
        {R"({"format": 1, "objects": [{"type": "checkpoint", "name": "C", "radius": "big"}, )" +
             finish + "]}",
         "asset 'StoryMode/Level0': objects[0].radius: expected a number"},
        {R"({"format": 1, "objects": [{"type": "terrain", "name": "T", "cellSize": 10, "columns": 3, "rows": 3, "height": 5, "shape": "waves"}]})",
         "asset 'StoryMode/Level0': objects[0].shape: unknown shape 'waves'"},
        {R"({"format": 1, "objects": [{"type": "volume", "name": "V"}]})",
         "asset 'StoryMode/Level0': objects[0].tag: missing (a volume is known by its tag)"},
    };
    for (const Case& c : cases) {
        write("StoryMode/Level0", c.file);
        const std::string error = errorOf([](Engine& e) { e.instantiate("StoryMode/Level0"); });
        // Only the beginning is compared, which leaves room for further detail after it, such as
        // the parser's own words on malformed JSON.
        EXPECT_TRUE(error.starts_with(c.message)) << error << "\n  expected: " << c.message;
    }
}

TEST_F(BrokenAssets, AMissingLevelNamesItsPathAndFile) {
    const std::string error = errorOf([](Engine& e) { e.instantiate("CheckPointMode/Level7"); });
    // The prefix stops at the opening bracket because the folder that follows differs from run to
    // run; the next check looks for the file's name within it.
    EXPECT_TRUE(error.starts_with("asset 'CheckPointMode/Level7': missing (no file")) << error;
    EXPECT_NE(error.find("CheckPointMode/Level7.json"), std::string::npos) << error;
}

TEST_F(BrokenAssets, TheTablesAndTheCatalogueAreChecked) {
    const std::string level = R"({"Objectives": "", "SpawnPoint": {"position": [0, 0, 0]}})";
    struct Case {
        std::string story, checkpoint, message;
    };
    // Each case breaks one table and leaves the other in order, so the path in the message shows
    // which was refused. In the last one totalFeul has two entries for one level as well as a
    // text, and the entry's type is reported before the count.
    const Case cases[] = {
        {R"({"playableLevels": 2, "totalFeul": [1], "targetDistance": [1, 2], "levels": [)" +
             level + "," + level + "]}",
         R"({"levels": [)" + level + "]}",
         "asset 'StoryMode/Levels': totalFeul: has 1 entries for 2 levels"},
        {R"({"playableLevels": 1, "totalFeul": [1], "targetDistance": [1], "levels": [{"Objectives": ""}]})",
         R"({"levels": [)" + level + "]}",
         "asset 'StoryMode/Levels': levels[0].SpawnPoint: missing"},
        {R"({"playableLevels": 1, "totalFeul": [1], "targetDistance": [1], "levels": [)" + level +
             "]}",
         R"({"levels": [{"Objectives": "", "SpawnPoint": {"position": [0, 0, 0]}, "snowlevel": true}]})",
         "asset 'CheckPointMode/Levels': levels[0].snowlevel: unknown key"},
        {R"({"playableLevels": 1, "totalFeul": [1, "x"], "targetDistance": [1], "levels": [)" +
             level + "]}",
         R"({"levels": [)" + level + "]}",
         "asset 'StoryMode/Levels': totalFeul[1]: expected a number"},
    };
    for (const Case& c : cases) {
        write("StoryMode/Levels", c.story);
        // Both tables are rewritten for every case, as readLevelTables() reads the two together.
        write("CheckPointMode/Levels", c.checkpoint);
        const std::string error = errorOf([](Engine& e) { readLevelTables(e.assets()); });
        EXPECT_TRUE(error.starts_with(c.message)) << error << "\n  expected: " << c.message;
    }

    write("planes", R"({"planes": []})");
    const std::string planes = errorOf([](Engine& e) { readPlaneCatalog(e.assets()); });
    // Here the whole message is compared, with the count found and the count required.
    EXPECT_EQ(planes, "asset 'planes': planes: lists 0 planes; the game has 15");
}

TEST(PlaneCatalog, ListsFifteenPlanesWithTheirRaceFactorsAndBodies) {
    Engine e;
    const std::vector<PlaneEntry> planes = readPlaneCatalog(e.assets());
    // Checked before the loop, which would pass on an empty list without testing anything.
    ASSERT_EQ(planes.size(), 15u);
    for (const PlaneEntry& p : planes) {
        EXPECT_FALSE(p.name.empty());
        EXPECT_GT(p.planeSpeed, 0.0f);
        EXPECT_GT(p.mass, 0.0f);
        EXPECT_GT(p.campos.y, 0.0f) << p.name;  // the chase pivot rides above the plane
    }
}

}  // namespace
