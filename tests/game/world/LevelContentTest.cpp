// The interactive objects of the levels of both modes as their assets build them, and the errors
// of malformed ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/LevelAssets.h"
#include "content/gameplay/LevelObjects.h"
#include "content/gameplay/LevelTables.h"
#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Components.h"
#include "game/gameplay/LevelLoader.h"
#include "game/world/AIMachineGun.h"
#include "game/world/BoosterChecked.h"
#include "game/world/CashCollect.h"
#include "game/world/CheckBooster.h"
#include "game/world/CheckMe.h"
#include "game/world/MillatryTrigger.h"
#include "game/world/PassengersRespawn.h"
#include "game/world/StromActivator.h"
#include "game/world/Stromshaker.h"
#include "game/world/detectLadder.h"
#include "game/world/enterCheckPoint.h"
#include "game/world/levelFinish.h"
#include "game/world/turnandDetectLadder.h"

using namespace engine;
using namespace content;

namespace {

// Levels count from 0 within their mode. The path comes from the game's own loader, so the tests
// open the asset that the game would open for the same pair.
struct LevelCase {
    int mode, level;
    std::string path() const { return game::LevelLoader::assetPath(mode, level); }
};
// Both modes are taken to have levels 0 to 15. A level added beyond that is not covered until this
// number grows, and a larger number needs an asset and a table row for each new level.
constexpr int kLevelsPerMode = 16;
// Gives 32 cases, the 16 of mode 1 before the 16 of mode 2.
const std::vector<LevelCase> kLevels = [] {
    std::vector<LevelCase> out;
    for (const int mode : {1, 2})
        for (int level = 0; level < kLevelsPerMode; ++level) out.push_back({mode, level});
    return out;
}();

// The level's objects with a tag (top-level objects and their children).
std::vector<GameObject*> tagged(GameObject& root, std::string_view tag) {
    std::vector<GameObject*> out;
    // Walks the whole tree depth first, so a parent comes before its children and the root itself
    // can match. Active state is not looked at, so hidden objects are found too. The lambda is
    // held in a std::function because it has to call itself by name.
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
        if (go.compareTag(tag)) out.push_back(&go);
        for (const auto& child : go.children()) visit(*child);
    };
    visit(root);
    return out;
}

template <class T>
std::vector<T*> all(GameObject& root) {
    // The argument true takes in inactive objects, which matters here because parts of a level,
    // such as a turret that waits for its trigger, start hidden.
    return root.getComponentsInChildren<T>(true);
}

TEST(LevelContent, TheRingsAreChainedToTheFinishWhichTheFirstRingLeadsTo) {
    for (const LevelCase& c : kLevels) {
        // A new engine for each level keeps the objects of one level out of the next one's checks.
        // The asset registration has to come before the instantiate call that uses it.
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& level = e.instantiate(c.path());
        const LevelRoute& route = *level.getComponent<LevelRoute>();
        // With at least two checkpoints the first ring leads to another ring and not straight to
        // the finish. An ASSERT ends the whole test, so the levels after a failing one are not
        // looked at.
        ASSERT_GE(route.checkpointCount(), 2) << c.path();
        for (int i = 0; i < route.checkpointCount(); ++i) {
            GameObject& ring = *route.checkpoints[static_cast<std::size_t>(i)];
            // Only ring 0 may be visible at the start; the later ones wait for the link of the
            // ring before them to show them.
            EXPECT_EQ(ring.activeSelf(), i == 0) << c.path() << " " << ring.name();
            ASSERT_NE(ring.getComponent<game::enterCheckPoint>(), nullptr) << ring.name();
            const auto* link = ring.getComponent<game::CheckMe>();
            ASSERT_NE(link, nullptr) << c.path() << " " << ring.name();
            // The ring names itself as the one to hide, so passing it removes it.
            EXPECT_EQ(link->prevCheckpoint.get(), &ring);
            // With three checkpoints, ring 0 must lead to ring 1 and ring 1 to ring 2; for ring 2,
            // i + 1 is 3 and no longer below the count, so it must lead to the finish.
            const GameObject* next = i + 1 < route.checkpointCount()
                                         ? route.checkpoints[static_cast<std::size_t>(i + 1)].get()
                                         : route.finish.get();
            EXPECT_EQ(link->nextCheckpoint.get(), next) << c.path() << " " << ring.name();
        }
        GameObject& finish = *route.finish;
        EXPECT_FALSE(finish.activeSelf()) << c.path();
        GameObject* gate = finish.findChild("Gate");
        ASSERT_NE(gate, nullptr);
        const auto* completion = gate->getComponent<game::levelFinish>();
        ASSERT_NE(completion, nullptr);
        // The completion hides whatever cmpltImg names, here the gate that carries the component,
        // so the gate vanishes once it is flown through.
        EXPECT_EQ(completion->cmpltImg.get(), gate);
        // A solid box would stop the plane instead of reporting that it entered.
        EXPECT_TRUE(gate->getComponent<BoxCollider>()->isTrigger());
    }
}

TEST(LevelContent, EveryLevelHasBoostRingsCashBoundariesAndARunwaySpawn) {
    for (const LevelCase& c : kLevels) {
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& level = e.instantiate(c.path());
        EXPECT_FALSE(all<game::CashCollect>(level).empty()) << c.path();
        EXPECT_EQ(tagged(level, "boundry").size(), 4u) << c.path();

        const std::vector<GameObject*> boosters = tagged(level, "Booster");
        ASSERT_FALSE(boosters.empty()) << c.path();
        for (GameObject* ring : boosters) {
            const auto* effect = ring->getComponent<game::BoosterChecked>();
            ASSERT_NE(effect, nullptr) << ring->name();
            // The ring is its own Booster target, so the component switches off the object it sits
            // on when the effect has played.
            EXPECT_EQ(effect->Booster.get(), ring);
            EXPECT_FALSE(effect->boostedParticle->activeSelf());
        }
        // A chained boost ring shows the next one, which waits hidden.
        for (const auto* link : all<game::CheckBooster>(level)) {
            EXPECT_FALSE(link->nextCheckpoint->activeSelf()) << c.path();
            EXPECT_TRUE(link->nextCheckpoint->compareTag("Booster")) << c.path();
        }

        // The respawn marker lies where the level's record spawns the plane.
        const std::vector<GameObject*> spawns = tagged(level, "spawnpos");
        // Has to be an ASSERT, because the lines below read spawns[0].
        ASSERT_EQ(spawns.size(), 1u) << c.path();
        const LevelTables tables = readLevelTables(e.assets());
        // The mode picks the table and the level is used directly as the index, so mode 2 level 0
        // reads checkpointLevels[0]. Rows must therefore stay in level order.
        const LevelEntry& entry =
            (c.mode == 1 ? tables.storyLevels
                         : tables.checkpointLevels)[static_cast<std::size_t>(c.level)];
        // The position compared is that of the tagged object's first child, not of the tagged
        // object itself, so that child has to stay first. The tolerance of 0.01 allows for float
        // rounding.
        const glm::vec3 marker = spawns[0]->child(0).transform().position();
        EXPECT_LT(glm::distance(marker, entry.spawnPosition), 0.01f) << c.path();
        EXPECT_GT(entry.record.race, 0.0f) << c.path();
    }
}

// Works on the level's JSON alone and builds no objects, so the heights checked are those written
// in the asset.
TEST(LevelContent, TheFlyThroughObjectsHangClearOfTheGround) {
    for (const LevelCase& c : kLevels) {
        Engine e;
        const AssetReader asset(c.path(), e.assets().json(c.path()));
        // The terrain is looked up in a pass of its own because it may stand anywhere in the list,
        // also after the objects measured against it. If a level listed several terrains, the last
        // would be used.
        TerrainSampler terrain;
        for (const AssetReader& o : asset.objects("objects"))
            if (o.text("type") == "terrain") terrain = readTerrain(o);
        for (const AssetReader& o : asset.objects("objects")) {
            const std::string type = o.text("type");
            if (type != "cash" && type != "boostring" && type != "checkpoint" && type != "storm")
                continue;
            const glm::vec3 p = o.vec3("position");
            // The clearance is taken from the ground directly below the object's position, not
            // from height zero: over ground at 40 the object has to be at 65 or higher. Only that
            // one point is measured, not the object's size.
            EXPECT_GE(p.y - terrain.heightAt(p.x, p.z), 25.0f) << c.path() << " " << o.text("name");
        }
    }
}

TEST(LevelContent, TheLevelsHoldATurretsRestrictedAreaAStormPassengersAndACity) {
    // Collects the features seen over all levels. The checks inside the loop apply only to levels
    // that have the feature, so without this set they would pass unnoticed if a feature vanished
    // from every level.
    std::set<std::string> found;
    for (const LevelCase& c : kLevels) {
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& level = e.instantiate(c.path());
        const auto turrets = all<game::AIMachineGun>(level);
        if (!tagged(level, "ResArea").empty()) {
            // A restricted area has its turret, shown from the start or by the base's approach.
            ASSERT_EQ(turrets.size(), 1u) << c.path();
            const game::AIMachineGun& gun = *turrets[0];
            EXPECT_GT(gun.fireRate, 0.0f);
            EXPECT_TRUE(gun.head1 && gun.head4 && gun.pos1 && gun.pos8) << c.path();
            // A turret that starts hidden is of use only if something shows it, so at least one
            // trigger of the level must name the turret's object as its milBase.
            if (!gun.gameObject().activeSelf()) {
                bool approached = false;
                for (const auto* trigger : all<game::MillatryTrigger>(level))
                    approached |= trigger->milBase.get() == &gun.gameObject();
                EXPECT_TRUE(approached) << c.path();
            }
            found.insert("restricted area");
        }
        for (const auto* activator : all<game::StromActivator>(level)) {
            ASSERT_TRUE(activator->strom);
            // The storm has to start hidden, since its activator is what brings it in.
            EXPECT_FALSE(activator->strom->activeSelf());
            EXPECT_NE(activator->strom->getComponent<game::Stromshaker>(), nullptr);
            // The storm latches onto the selected plane: not on mode 1's second level, which
            // flies a fixed plane.
            EXPECT_FALSE(c.mode == 1 && c.level == 1) << c.path();
            found.insert("storm");
        }
        const auto walkers = all<game::detectLadder>(level);
        const auto turners = all<game::turnandDetectLadder>(level);
        // Either kind of passenger makes it a rescue level, which then needs both ladder tags and
        // exactly one reset object.
        if (!walkers.empty() || !turners.empty()) {
            EXPECT_EQ(c.mode, 2) << "passengers wait on a rescue level";
            EXPECT_FALSE(tagged(level, "Ladder").empty()) << c.path();
            EXPECT_FALSE(tagged(level, "ladderend").empty()) << c.path();
            const auto resets = all<game::PassengersRespawn>(level);
            ASSERT_EQ(resets.size(), 1u);
            // The reset must list walkers and turners together, with one position for each: three
            // walkers and one turner need four entries in both lists.
            EXPECT_EQ(resets[0]->Passenger.size(), walkers.size() + turners.size());
            EXPECT_EQ(resets[0]->PassengerPos.size(), resets[0]->Passenger.size());
            found.insert("passengers");
        }
        const std::vector<GameObject*> city = tagged(level, "Environment");
        // Fewer than ten objects with this tag do not count as a city, and their boxes are then
        // not checked.
        if (city.size() >= 10) {
            for (GameObject* building : city) {
                auto* box = building->getComponent<BoxCollider>();
                ASSERT_NE(box, nullptr) << building->name();
                EXPECT_FALSE(box->isTrigger());
            }
            found.insert("city");
        }
    }
    // Compares the whole set, so each feature must occur in at least one level, and a new kind of
    // feature inserted above has to be added here as well.
    EXPECT_EQ(found, (std::set<std::string>{"city", "passengers", "restricted area", "storm"}));
}

// The campaign's landmarks move as their kinds say, once their level is flown: the harbour's big
// wheel turns and its banners scroll, the lighthouse's beam sweeps, the sea ripples (and is
// solid ground that puts a plane back, tagged "Recover"), the signal fires flicker.
TEST(LevelContent, TheLandmarksMove) {
    // The object is given as a path below the level's root, and measure reduces its state to one
    // number that must change when it moves.
    struct Case {
        const char* level;
        const char* object;
        std::function<float(GameObject&)> measure;
    };
    // Adding the x and y angles lets one measure serve both the wheel and the beam. A turn about z
    // alone would go unseen.
    const auto turn = [](GameObject& go) {
        return go.transform().localEulerAngles().x + go.transform().localEulerAngles().y;
    };
    // Needs a MeshRenderer on the object itself, and adds both directions so that a scroll along
    // either one shows.
    const auto offset = [](GameObject& go) {
        const auto* renderer = go.getComponent<MeshRenderer>();
        return renderer->material()->mainTextureOffset.x +
               renderer->material()->mainTextureOffset.y;
    };
    const Case cases[] = {
        {"StoryMode/Level9", "BigWheel/Wheel", turn},
        {"StoryMode/Level9", "Banner1/Cloth", offset},
        {"StoryMode/Level4", "Lighthouse/Beam", turn},
        {"StoryMode/Level4", "Sea/Surface", offset},
        {"CheckPointMode/Level1", "SignalFire1/Flames", offset},
    };
    for (const Case& c : cases) {
        Engine e;
        registerLevelAssets(e.assets());
        GameObject& level = e.instantiate(c.level);
        GameObject* go = level.findChild(c.object);
        ASSERT_NE(go, nullptr) << c.level << " " << c.object;
        // One frame runs before the first reading, so that a change made once at start-up is not
        // taken for movement.
        e.frame(0.02);
        const float before = c.measure(*go);
        // Thirty frames of 0.1 s make three seconds. The test compares only the two ends, so a
        // motion that came back to exactly the same value after that time would read as standing
        // still.
        for (int i = 0; i < 30; ++i) e.frame(0.1);
        EXPECT_NE(c.measure(*go), before) << c.level << " " << c.object;
    }
    Engine e;
    registerLevelAssets(e.assets());
    GameObject& coast = e.instantiate("StoryMode/Level4");
    GameObject& sea = *coast.findChild("Sea");
    EXPECT_TRUE(sea.compareTag("Recover"));
    EXPECT_FALSE(sea.getComponent<BoxCollider>()->isTrigger());
}

// A folder of assets of its own, removed afterwards.
class BrokenLevelObjects : public ::testing::Test {
  protected:
    // The process id and the test's name go into the folder's name, so that test processes running
    // at the same time do not write over or delete each other's assets.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("propwash-objects-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(root); }
    // Writes the objects as the one level of an otherwise empty asset folder, tries to build it,
    // and returns the error's text or "no error". Each call overwrites the file and starts a new
    // engine, so nothing read for an earlier case carries over.
    std::string errorOf(const std::string& objects) {
        const std::filesystem::path file = root / "CheckPointMode" / "Level2.json";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine reads it.
        std::ofstream(file) << R"({"format": 1, "objects": [)" + objects + "]}";
        EngineOptions options;
        options.assetRoot = root;
        Engine e(std::move(options));
        registerLevelAssets(e.assets());
        try {
            e.instantiate("CheckPointMode/Level2");
        } catch (const AssetError& error) {
            // A frame runs before the search, so that removals which wait for the end of a frame
            // have been carried out. Only then does finding no "Level" show that the failed build
            // cleaned up after itself.
            e.frame(0.02);
            EXPECT_EQ(e.find("Level"), nullptr) << "a half-built level stayed behind";
            return error.what();
        }
        return "no error";
    }
};

TEST_F(BrokenLevelObjects, AreReportedByTheLevelsPathAndTheKey) {
    // The ring names a finish that comes later in the list, so names have to be resolved against
    // the whole asset and not just the entries already read.
    const std::string ring = R"({"type": "checkpoint", "name": "C1", "next": "F"})";
    const std::string finish = R"({"type": "finish", "name": "F"})";
    struct Case {
        std::string objects, message;
    };
    // Ring and finish form a valid level at indexes 0 and 1, so an appended faulty object is
    // reported as objects[2]. The first case differs: its faulty ring stands at the front and is
    // reported as objects[0].
    const Case cases[] = {
        {R"({"type": "checkpoint", "name": "C1", "next": "C9"}, )" + finish,
         "asset 'CheckPointMode/Level2': objects[0].next: no object named 'C9' in this asset"},
        {ring + "," + finish + R"(, {"type": "boostring", "name": "B", "radius": 0})",
         "asset 'CheckPointMode/Level2': objects[2].radius: must be positive"},
        {ring + "," + finish + R"(, {"type": "turret", "name": "T", "fireRate": -2})",
         "asset 'CheckPointMode/Level2': objects[2].fireRate: must be positive"},
        {ring + "," + finish + R"(, {"type": "military", "name": "M"})",
         "asset 'CheckPointMode/Level2': objects[2].base: missing"},
        {ring + "," + finish + R"(, {"type": "passenger", "name": "P", "reset": "F"})",
         "asset 'CheckPointMode/Level2': objects[2].reset: 'F' is not a passengerreset"},
        {ring + "," + finish + R"(, {"type": "cash", "name": "K", "size": [4, 0, 4]})",
         "asset 'CheckPointMode/Level2': objects[2].size: sizes must be positive"},
        {ring + "," + finish + R"(, {"type": "storm", "name": "S", "clouds": 3})",
         "asset 'CheckPointMode/Level2': objects[2].clouds: unknown key"},
        // The campaign's kinds.
        {ring + "," + finish + R"(, {"type": "water", "name": "W"})",
         "asset 'CheckPointMode/Level2': objects[2].size: missing"},
        {ring + "," + finish + R"(, {"type": "activator", "name": "A", "show": [{"name": "X"}]})",
         "asset 'CheckPointMode/Level2': objects[2].show[0].name: no object named 'X' in this "
         "asset"},
        {ring + "," + finish + R"(, {"type": "lessonend", "name": "L", "hide": [{"name": "F"}]})",
         "asset 'CheckPointMode/Level2': objects[2].hide: names exactly two objects"},
        {ring + "," + finish + R"(, {"type": "deadline", "name": "D", "finish": "F"})",
         "asset 'CheckPointMode/Level2': objects[2].seconds: missing"},
        {ring + "," + finish +
             R"(, {"type": "deadline", "name": "D", "seconds": 90, "finish": "C1"})",
         "asset 'CheckPointMode/Level2': objects[2].finish: 'C1' is not a finish"},
        {ring + "," + finish + R"(, {"type": "fuelburn", "name": "B", "rate": 0, "finish": "F"})",
         "asset 'CheckPointMode/Level2': objects[2].rate: must be positive"},
        {ring + "," + finish + R"(, {"type": "supplycrate", "name": "K", "drag": -1})",
         "asset 'CheckPointMode/Level2': objects[2].drag: must be positive"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.objects);
        // Only the start of the message is compared, so an error may add further detail after the
        // expected text.
        EXPECT_TRUE(error.starts_with(c.message)) << error << "\n  expected: " << c.message;
    }
    // The same ring and finish load without an error when nothing is appended, which shows that
    // the failures above come from the third object.
    EXPECT_EQ(errorOf(ring + "," + finish), "no error");
}

}  // namespace

namespace {

// The rescue level's passengers walk to their ladders and board, the last one after turning at
// its turn point; the reset puts none back, since none is left.
TEST(LevelContent, ThePassengersWalkToTheirLaddersAndBoard) {
    Engine e;
    registerLevelAssets(e.assets());
    GameObject& level = e.instantiate("CheckPointMode/Level0");
    // Handles are kept instead of pointers because a passenger's object is gone once it has
    // boarded. A handle then tests false, where a pointer would dangle.
    std::vector<Handle<GameObject>> passengers;
    for (const auto* walker : all<game::detectLadder>(level))
        passengers.emplace_back(walker->gameObject());
    // A level without a turner makes at(0) throw, which fails the test at this point.
    GameObject& turner = all<game::turnandDetectLadder>(level).at(0)->gameObject();
    passengers.emplace_back(turner);
    const Handle<GameObject> turning(turner);
    bool turned = false;
    // 3000 frames of 0.02 s give the passengers one minute to walk and board.
    for (int i = 0; i < 60 * 50; ++i) {
        e.frame(0.02);
        // The turn has to be watched frame by frame, since the turner no longer exists at the end.
        // The handle is tested first for the same reason, and a heading within 0.01 degrees of 90
        // counts as turned.
        if (turning && std::abs(turning->transform().eulerAngles().y - 90.0f) < 0.01f)
            turned = true;
    }
    EXPECT_TRUE(turned);
    for (const auto& p : passengers)
        EXPECT_FALSE(p) << "a passenger did not board: " << (p ? p->name() : "") << " at "
                        << (p ? p->transform().position().x : 0) << ", "
                        << (p ? p->transform().position().y : 0) << ", "
                        << (p ? p->transform().position().z : 0);
}

}  // namespace
