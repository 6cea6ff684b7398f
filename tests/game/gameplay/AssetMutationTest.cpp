// The game's own assets, each changed in one place the way a slip of the hand or a damaged file
// would change it: every change is an error naming the asset and the key, never a value taken in
// silently or an error some frames later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/gameplay/LevelAssets.h"
#include "content/gameplay/LevelTables.h"
#include "engine/core/Engine.h"

using namespace engine;
using nlohmann::json;

namespace {

// A folder of assets of its own, holding the changed file; removed afterwards.
class AssetMutations : public ::testing::Test {
  protected:
    // The process id keeps test runs going on at the same time apart, and the test's name keeps
    // the tests within one process apart.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("propwash-mutations-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Reads the unchanged assets with the default options; the changed copies are loaded by other
    // engines, made in errorOf.
    Engine original;

    // Runs after a failed assertion too, and does nothing if the test never wrote a file.
    void TearDown() override { std::filesystem::remove_all(root); }

    // Returns a copy, which a test may change freely.
    json asset(const std::string& path) { return original.assets().json(path); }

    // Takes the asset's path without its extension: "StoryMode/Level0" becomes
    // StoryMode/Level0.json under the root. The content is text and not json, so that a case can
    // write a number json cannot hold. The stream is a temporary, closed at the end of its
    // statement, so the file is complete before an engine reads it, and a later case replaces it.
    void write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // What loading with the changed files reports.
    std::string errorOf(const std::function<void(Engine&)>& load) {
        EngineOptions options;
        options.assetRoot = root;
        // A new engine for each call, so that nothing read for an earlier case can answer for the
        // changed file.
        Engine e(std::move(options));
        content::registerLevelAssets(e.assets());
        try {
            load(e);
        } catch (const AssetError& error) {
            // Only an AssetError becomes a message; another kind of exception leaves this function
            // and fails the test. A change accepted in silence gives "no error", which matches
            // none of the expected messages.
            return error.what();
        }
        return "no error";
    }
};

// The index of the first object of a type in a level's objects, and of the last.
std::size_t firstOf(const json& level, const std::string& type) {
    // Gives 0 also when no object has the type, so the index means something only for a type the
    // level is known to contain.
    for (std::size_t i = 0; i < level["objects"].size(); ++i)
        if (level["objects"][i]["type"] == type) return i;
    return 0;
}
std::size_t lastOf(const json& level, const std::string& type) {
    // Each match overwrites the one before, which leaves the last; as in firstOf, 0 can also mean
    // that there was none.
    std::size_t at = 0;
    for (std::size_t i = 0; i < level["objects"].size(); ++i)
        if (level["objects"][i]["type"] == type) at = i;
    return at;
}

TEST_F(AssetMutations, ALevelWithAWrongValueIsAnErrorAtItsKey) {
    const std::string path = "StoryMode/Level0";
    const json level = asset(path);
    const std::size_t ring = firstOf(level, "checkpoint");
    // The chain cases need the file's first checkpoint to be the head of the chain and the last
    // one its end: pointing the last at the first then closes a loop, and erasing its next leaves
    // the chain without a finish.
    const std::size_t lastRing = lastOf(level, "checkpoint");
    const std::size_t terrain = firstOf(level, "terrain");
    // Indices come from the asset itself, so the expected keys follow when objects are added or
    // moved. A first ring at index 3 is reported as objects[3].
    const std::string at = "objects[" + std::to_string(ring) + "]";
    const std::string firstName = level["objects"][ring]["name"];
    struct Case {
        std::function<void(json&)> change;
        // Compared with the start of the error only, after the asset's name, so a case may leave
        // out the end of a long message.
        std::string message;
        std::string text =
            {};  // replaces the marker 12345.5 in the file, for what JSON cannot hold
    };
    const Case cases[] = {
        {[&](json& l) {
             // A marker for the text step below: 12345.5 is exact in binary, so it is written out
             // in just these characters and can be found again.
             l["objects"][ring]["position"] = {12345.5, 0, 0};
         },
         at + ".position[0]: 1e999 is beyond the range of a number", "1e999"},
        {[&](json& l) {
             // Fits a double but not a float, whose largest value is about 3.4e38, so the parser
             // takes it and the range check has to refuse it.
             l["objects"][ring]["position"] = {1e300, 0, 0};
         },
         at + ".position[0]: 1e+300 is beyond the range of a number"},
        {[&](json& l) {
             l["objects"][ring]["position"] = {0, 0, -30000};
         },
         at + ".position: lies outside the world (at most 20000 m from its centre on each axis)"},
        {[&](json& l) {
             l["objects"][ring]["rotation"] = {0, 720, 0};
         },
         at + ".rotation: must lie between -360 and 360"},
        {[&](json& l) {
             // One zero axis among valid ones shows that each axis is checked, not just the first.
             l["objects"][ring]["scale"] = {1, 0, 1};
         },
         at + ".scale: sizes must be positive"},
        {[&](json& l) { l["objects"][ring]["radius"] = -5; }, at + ".radius: must be positive"},
        {[&](json& l) { l["objects"][ring]["radius"] = 1e6; },
         at + ".radius: must lie between 0 and 40000"},
        {[&](json& l) { l["objects"][ring]["next"] = firstName; },
         at + ".next: a ring cannot show itself next"},
        {[&](json& l) { l["objects"][lastRing]["next"] = firstName; },
         "objects[" + std::to_string(lastRing) + "].next: the chain of rings loops back to '" +
             firstName + "'"},
        {[&](json& l) { l["objects"][lastRing].erase("next"); },
         "objects[" + std::to_string(lastRing) + "]: the chain of rings from '" + firstName +
             "' ends here without showing the finish"},
        {[&](json& l) { l["objects"][terrain]["cellSize"] = 1000; },
         "objects[" + std::to_string(terrain) +
             "].cellSize: the terrain is wider than the world (40000 m)"},
        {[&](json& l) {
             // Appended to the end, so its index is the old number of objects: in a level of 40 it
             // is objects[40]. The expected message reads that size from the unchanged level.
             l["objects"].push_back({{"type", "turret"}, {"name", "T"}, {"aim", {1e10, 0, 0}}});
         },
         "objects[" + std::to_string(level["objects"].size()) +
             "].aim: must lie between -1000 and 1000"},
    };
    for (const Case& c : cases) {
        // Every case starts from the unchanged level, so one error cannot hide behind another
        // case's change.
        json changed = level;
        c.change(changed);
        std::string text = changed.dump(1);
        // The marker must be in the text, or replace throws on the position find returns; 7 is its
        // length. Only its first occurrence is replaced.
        if (!c.text.empty()) text.replace(text.find("12345.5"), 7, c.text);
        write(path, text);
        const std::string error = errorOf([&](Engine& e) { e.instantiate(path); });
        // rfind with position 0 looks at the start of the string only, so this asks whether the
        // error begins with the expected text.
        EXPECT_EQ(error.rfind("asset '" + path + "': " + c.message, 0), 0u)
            << error << "\n  expected: " << c.message;
    }
}

TEST_F(AssetMutations, ALevelTableWithAWrongValueOrLengthIsAnErrorAtItsKey) {
    const json story = asset("StoryMode/Levels");
    const json checkpoint = asset("CheckPointMode/Levels");
    // The story table's level count sets the length expected of both tables, so the checkpoint
    // table is measured against it too.
    const int levels = story["playableLevels"];
    const std::string count = std::to_string(levels);
    const std::string fewer = std::to_string(levels - 1);
    struct Case {
        // The story table comes first and the checkpoint table second. Since a case may change
        // either, its message names the asset as well.
        std::function<void(json&, json&)> change;
        std::string message;
        std::string text = {};
    };
    // The whole-number case uses a value that fits 64 bits but not 32. The last case raises
    // playableLevels without adding entries, which leaves every list one short; it expects
    // totalFeul to be the one reported, so it depends on the order in which the tables are
    // checked.
    const Case cases[] = {
        {[](json& s, json&) { s["levels"][0]["coinReward"] = 5000000000LL; },
         "asset 'StoryMode/Levels': levels[0].coinReward: 5000000000 is beyond the range of a "
         "whole number (-2147483648 to 2147483647)"},
        {[](json& s, json&) { s["levels"][0]["coinReward"] = -1; },
         "asset 'StoryMode/Levels': levels[0].coinReward: must be at least 0"},
        {[](json&, json& c) { c["levels"][0]["gemReward"] = -3; },
         "asset 'CheckPointMode/Levels': levels[0].gemReward: must be at least 0"},
        {[](json& s, json&) { s["levels"][0]["Seconds"] = 75; },
         "asset 'StoryMode/Levels': levels[0].Seconds: must lie between 0 and 59"},
        {[](json& s, json&) { s["levels"][0]["StartCutSceneDuration"] = 12345.5; },
         "asset 'StoryMode/Levels': levels[0].StartCutSceneDuration: 1e999 is beyond the range "
         "of a number",
         "1e999"},
        {[](json& s, json&) {
             // Beyond the same limit of 20000 m from the centre that the level's objects have to
             // keep.
             s["levels"][0]["SpawnPoint"]["position"] = {25000, 0, 0};
         },
         "asset 'StoryMode/Levels': levels[0].SpawnPoint.position: lies outside the world"},
        {[](json& s, json&) { s["totalFeul"][0] = 0; },
         "asset 'StoryMode/Levels': totalFeul[0]: must be positive"},
        {[](json& s, json&) { s["levels"].erase(s["levels"].size() - 1); },
         "asset 'StoryMode/Levels': levels: has " + fewer + " records for " + count + " levels"},
        {[](json&, json& c) { c["levels"].erase(c["levels"].size() - 1); },
         "asset 'CheckPointMode/Levels': levels: has " + fewer + " records for " + count +
             " levels"},
        {[](json& s, json&) { s["targetDistance"].erase(s["targetDistance"].size() - 1); },
         "asset 'StoryMode/Levels': targetDistance: has " + fewer + " entries for " + count +
             " levels"},
        {[](json& s, json&) { s["playableLevels"] = s["playableLevels"].get<int>() + 1; },
         "asset 'StoryMode/Levels': totalFeul: has " + count + " entries for " +
             std::to_string(levels + 1) + " levels"},
    };
    for (const Case& c : cases) {
        json s = story;
        json k = checkpoint;
        c.change(s, k);
        std::string text = s.dump(1);
        // The marker is looked for in the story table only, so a case that needs replacement text
        // has to put it there.
        if (!c.text.empty()) text.replace(text.find("12345.5"), 7, c.text);
        write("StoryMode/Levels", text);
        // Both files are written for every case, even when one is unchanged, so that the previous
        // case's change does not stay behind.
        write("CheckPointMode/Levels", k.dump(1));
        const std::string error = errorOf([](Engine& e) { content::readLevelTables(e.assets()); });
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error << "\n  expected: " << c.message;
    }
}

}  // namespace
