// The looks without drawing them: the planes' models against their collision shapes and their
// paint schemes, the environments' weather and light, and dressing that keeps clear of where
// the planes roll and climb.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <set>

#include "content/Content.h"
#include "content/gameplay/LevelAssets.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/looks/Atmosphere.h"
#include "content/looks/SceneryClearing.h"
#include "content/looks/TerrainDetail.h"
#include "content/looks/TerrainShape.h"
#include "content/looks/WorldScenery.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Components.h"
#include "engine/render/MeshInstances.h"
#include "game/flight/LandingGear.h"
#include "game/state/my_SaveData.h"

using namespace engine;

namespace {

// An axis-aligned box grown point by point. It starts inside out, lo at 1e9 and hi at -1e9, so the
// first point sets both corners; hi below lo therefore marks a box that never got a point.
struct Box {
    glm::vec3 lo{1e9f}, hi{-1e9f};
    void add(glm::vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec3 size() const { return hi - lo; }
    // Compares ground plans only: height is ignored, so something far above the runway still
    // counts as on it. The strict signs let boxes that merely touch pass.
    bool overlaps(const Box& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.z < o.hi.z && o.lo.z < hi.z;
    }
};

// The object's transform relative to its parent, as a matrix. Scaling the columns of the rotation
// gives rotation times scale, so a point is scaled first, then turned, then moved by the last
// column.
glm::mat4 local(const GameObject& go) {
    const Transform& t = go.transform();
    glm::mat4 m = glm::mat4_cast(t.localRotation());
    m[0] *= t.localScale().x;
    m[1] *= t.localScale().y;
    m[2] *= t.localScale().z;
    m[3] = glm::vec4(t.localPosition(), 1.0f);
    return m;
}

// The box round everything an object and its children draw, in the object's own frame,
// leaving out the children named in `skip`.
void drawnBox(const GameObject& go, const glm::mat4& frame, const std::set<std::string>& skip,
              Box& box) {
    // `frame` already holds this object's own transform, so the caller chooses the space: with the
    // identity, the result is in the object's own frame. Transforming every vertex keeps the box
    // tight under rotation.
    if (auto* r = go.getComponent<MeshRenderer>())
        for (const glm::vec3& p : r->mesh->positions)
            box.add(glm::vec3(frame * glm::vec4(p, 1.0f)));
    for (const auto& child : go.children())
        if (!skip.count(child->name())) drawnBox(*child, frame * local(*child), skip, box);
}

// The box round an object's solid and trigger boxes (world frame, yaw only).
void colliderBox(const GameObject& go, const glm::mat4& frame, Box& box, bool solidsOnly) {
    // Looks at this object alone; the caller picks or walks the children. Colliders that are not
    // boxes are passed over.
    for (const auto& c : go.components()) {
        auto* collider = dynamic_cast<BoxCollider*>(c.get());
        if (!collider || (solidsOnly && collider->isTrigger())) continue;
        const glm::vec3 h = collider->size() * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 gives +x, -y, +z. All
            // eight corners are needed because a turned box can reach its extremes at different
            // ones.
            const glm::vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
            box.add(glm::vec3(frame * glm::vec4(collider->center() + corner, 1.0f)));
        }
    }
}

// The engine is declared first because `planes` is read from its assets while the struct is being
// initialised.
struct Catalogue {
    Engine engine;
    std::vector<content::PlaneEntry> planes = content::readPlaneCatalog(engine.assets());
};

TEST(PlaneLooks, FifteenPlanesOfFifteenKindsEachWithThreeDistinctPaints) {
    Catalogue c;
    std::set<std::string> kinds;
    for (const content::PlaneEntry& p : c.planes) {
        kinds.insert(p.kind);
        for (int a = 0; a < content::kPaintSchemes; ++a)
            for (int b = a + 1; b < content::kPaintSchemes; ++b) {
                EXPECT_NE(p.paints[a].name, p.paints[b].name) << p.name;
                EXPECT_NE(p.paints[a].main, p.paints[b].main) << p.name;
            }
    }
    EXPECT_EQ(kinds.size(), 15u);
    // The kinds the game is known by.
    for (const char* kind : {"cub", "trainer", "cargo", "helicopter", "fighter", "alien"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST(PlaneLooks, EveryModelFillsItsCollisionShapesAndStandsOnTheGround) {
    Catalogue c;
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
        const content::PlaneEntry& entry = c.planes[i];
        GameObject& plane = content::buildPlane(c.engine, entry, static_cast<int>(i), 0, nullptr);
        Box drawn, shapes;
        // What the player sees: the intact model and the spinning parts, not the wreck.
        drawnBox(plane, glm::mat4(1.0f), {"Wreck", "Collector"}, drawn);
        for (const char* name : {"Fuselage", "Wing", "Tail"}) {
            const GameObject* part = plane.findChild(name);
            ASSERT_NE(part, nullptr) << entry.name << " " << name;
            // Each part's own transform places its boxes in the plane's frame, the same frame
            // `drawn` is measured in. This holds for parts directly under the plane.
            colliderBox(*part, local(*part), shapes, true);
        }
        const glm::vec3 d = drawn.size(), s = shapes.size();
        // A fifth either way: shapes 10 wide accept a model from 8 to 12 wide.
        EXPECT_NEAR(d.x, s.x, s.x * 0.2f) << entry.name << ": width";
        // A rotor's disc is as long as it is wide; its collision shape is a plank across it.
        const float length = entry.kind == "helicopter" ? std::max(s.z, s.x) : s.z;
        EXPECT_NEAR(d.z, length, length * 0.2f) << entry.name << ": length";
        // Height is bounded only from above, by a margin taken from the catalogue length: a plane
        // with length 10 may rise just under 2 above its shapes.
        EXPECT_LT(drawn.hi.y, shapes.hi.y + entry.length * 0.2f) << entry.name << ": height";
        // Nothing below the runway; the gear reaches it (the alien craft hovers on its light).
        EXPECT_GT(drawn.lo.y, -0.05f) << entry.name;
        if (entry.kind != "alien") {
            EXPECT_LT(drawn.lo.y, 0.12f) << entry.name;
        }
        c.engine.destroy(plane);
    }
}

TEST(PlaneLooks, TheStoredSchemePaintsTheFirstMaterialThroughItsDetailMap) {
    Catalogue c;
    const content::PlaneEntry& cub = c.planes[0];
    const auto schemes = content::paintSchemeTextures(cub);
    // Finds the paint by position: the plane's child 1, its Body, and that renderer's material.
    // Changing the order in which a plane's children are built would break this lookup.
    auto paintOf = [](GameObject& plane) {
        return plane.child(1).findChild("Body")->getComponent<MeshRenderer>()->material();
    };
    struct Case {
        int stored;
        int worn;
    };
    // Stored numbers from 0 to 2 are worn as they are; 7 and -1 are no scheme and fall back to 0.
    for (const Case k : {Case{0, 0}, Case{2, 2}, Case{1, 1}, Case{7, 0}, Case{-1, 0}}) {
        c.engine.store().setInt("TextureGameplay", k.stored);
        // The shorter overload takes no scheme number and uses the stored one, set just above.
        GameObject& plane = content::buildPlane(c.engine, cub, 0, nullptr);
        const MaterialRef paint = paintOf(plane);
        const TextureRef detail = paint->getTexture("_DetailAlbedoMap");
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->color, schemes[k.worn]->color) << "stored " << k.stored;
        EXPECT_EQ(detail->secondColor, schemes[k.worn]->secondColor) << "stored " << k.stored;
        EXPECT_EQ(paint->getTexture("_EmissionMap"), detail);
        c.engine.destroy(plane);
    }
    // Swapping the detail map repaints: the scheme holds the paint's colours at half strength
    // (the detail map doubles them).
    EXPECT_EQ(glm::vec3(schemes[1]->color) * 2.0f, glm::vec3(cub.paints[1].main));
    GameObject& plane = content::buildPlane(c.engine, cub, 0, 0, nullptr);
    content::applyPaintScheme(*paintOf(plane), schemes[2]);
    EXPECT_EQ(paintOf(plane)->getTexture("_DetailAlbedoMap"), schemes[2]);
}

TEST(EnvironmentLooks, AnAtmosphereSetsTheLightAndSkyWhileItIsThereAndPutsThemBack) {
    Engine e;
    RenderSettings& look = RenderSettings::of(e);
    auto sky = std::make_shared<Material>("Sky");
    auto skyTexture = std::make_shared<Texture>();
    skyTexture->pattern = "gradient";
    skyTexture->color = {0.4f, 0.6f, 0.9f, 1.0f};
    sky->setMainTexture(skyTexture);
    look.skybox = sky;
    GameObject& sun = e.createObject("Sun");
    sun.addComponent<Light>();
    const glm::quat noon = sun.transform().rotation();
    const glm::vec4 ambientBefore = look.ambientLight;

    GameObject& place = e.createObject("Dressing");
    // The dressing is filled in while inactive, because the atmosphere applies its values on
    // activation; added to an active object, it would have started before they were set.
    place.setActive(false);
    auto& air = place.addComponent<content::Atmosphere>();
    air.fogDensity = 0.0003f;
    air.fogColor = {0.9f, 0.8f, 0.6f, 1.0f};
    air.ambientLight = {0.5f, 0.45f, 0.4f, 1.0f};
    air.sunColor = {1.0f, 0.9f, 0.7f, 1.0f};
    air.sunIntensity = 1.2f;
    air.sunAngles = {60.0f, -20.0f, 0.0f};
    air.weather = "dust";
    air.horizon = {0.9f, 0.8f, 0.6f, 1.0f};
    place.setActive(true);
    EXPECT_TRUE(look.fog);
    EXPECT_EQ(look.fogDensity, 0.0003f);
    EXPECT_EQ(look.ambientLight, air.ambientLight);
    EXPECT_EQ(sun.getComponent<Light>()->color, air.sunColor);
    EXPECT_EQ(sun.getComponent<Light>()->intensity, 1.2f);
    EXPECT_NE(sun.transform().rotation(), noon);
    EXPECT_EQ(skyTexture->pattern, "dust");
    EXPECT_EQ(skyTexture->secondColor, air.horizon);
    EXPECT_EQ(skyTexture->color, glm::vec4(0.4f, 0.6f, 0.9f, 1.0f));  // the level's zenith stays

    place.setActive(false);
    EXPECT_FALSE(look.fog);
    EXPECT_EQ(look.ambientLight, ambientBefore);
    // The test never set an intensity, so 1.0 is the light's own default coming back.
    EXPECT_EQ(sun.getComponent<Light>()->intensity, 1.0f);
    const glm::quat back = sun.transform().rotation();
    // q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(back, noon)), 1.0f, 1e-5f);
}

// The gameplay scene of a level, loaded headless.
struct Gameplay {
    // Read before the constructor body overwrites it, because members are initialised first; the
    // destructor puts it back for later tests.
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    Engine engine;
    Gameplay() {
        content::install(engine);
        engine.store().setInt("playMode", 1);
        game::my_SaveData::Instance().CurrentLevel = 0;
        engine.loadScene("Gameplay1");
        engine.frame(1.0 / 60.0);
        engine.frame(1.0 / 60.0);
    }
    Gameplay(const Gameplay&) = delete;
    Gameplay& operator=(const Gameplay&) = delete;
    ~Gameplay() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }
};

void solidBoxes(const GameObject& go, const glm::mat4& parent,
                std::vector<std::pair<std::string, Box>>& out) {
    // Frames multiply down the tree, so each box ends up in the space of the starting matrix; the
    // identity stands for the world.
    const glm::mat4 frame = parent * local(go);
    Box b;
    colliderBox(go, frame, b, true);
    // An object with no solid box leaves `b` inside out and is kept off the list; one axis is
    // enough to tell, since add() sets all three.
    if (b.hi.x >= b.lo.x) out.emplace_back(go.name(), b);
    for (const auto& child : go.children()) solidBoxes(*child, frame, out);
}

TEST(EnvironmentLooks, EveryDressingHasItsWeatherAndKeepsClearOfTheRunwayTheClimbAndTheAirport) {
    Gameplay g;
    // Where the planes roll and climb out, and the airport's own buildings.
    std::vector<std::pair<std::string, Box>> keepClear;
    Box runway;
    // 90 wide and 920 long, centred on the origin. The heights do not matter, as overlaps()
    // ignores them.
    runway.add({-45.0f, 0.0f, -460.0f});
    runway.add({45.0f, 0.0f, 460.0f});
    keepClear.emplace_back("runway", runway);
    Box climb;
    // Wider than the runway and starting at z = 380, before the runway's end at 460, so there is
    // no gap between the two.
    climb.add({-110.0f, 0.0f, 380.0f});
    climb.add({110.0f, 0.0f, 2000.0f});
    keepClear.emplace_back("climb-out", climb);
    GameObject* airport = g.engine.find("Airport");
    ASSERT_NE(airport, nullptr);
    solidBoxes(*airport, glm::mat4(1.0f), keepClear);
    // Runway and climb-out make two, so at least two boxes must have come from the airport;
    // without them the test would pass without guarding its buildings.
    ASSERT_GT(keepClear.size(), 3u);

    for (const char* path : {"Environment/GreenEnv", "Environment/DesEnv", "Environment/CityEnv",
                             "Environment/SnowEnv"}) {
        GameObject& dressing = content::buildEnvironmentAsset(g.engine, path);
        EXPECT_EQ(dressing.getComponentsInChildren<content::Atmosphere>(true).size(), 1u) << path;
        std::vector<std::pair<std::string, Box>> solids;
        solidBoxes(dressing, glm::mat4(1.0f), solids);
        // With nothing solid the loops below would check nothing and still pass.
        EXPECT_FALSE(solids.empty()) << path;
        for (const auto& [name, box] : solids)
            for (const auto& [area, clear] : keepClear)
                EXPECT_FALSE(box.overlaps(clear)) << path << ": " << name << " stands in " << area;
        g.engine.destroy(dressing);
    }
}

}  // namespace

namespace {

// Measures the raw vertices, without a transform. That is enough for comparing meshes that the
// same chunk draws in turn.
Box flatBounds(const Mesh& mesh) {
    Box b;
    for (const glm::vec3& p : mesh.positions) b.add(p);
    return b;
}

}  // namespace

TEST(EnvironmentLooks, FarGroundDrawsCoarseNearGroundDetailedOverTheSameArea) {
    Engine e;
    e.log().setEnabled(false);
    content::install(e);
    e.store().setInt("playMode", 1);
    game::my_SaveData::Instance().CurrentLevel = 1;  // the dunes: the widest ground
    e.loadScene("Gameplay1");
    for (int i = 0; i < 3; ++i) e.frame(1.0 / 60.0);

    const auto grounds = e.findObjectsOfType<content::TerrainDetail>();
    ASSERT_EQ(grounds.size(), 1u);
    content::TerrainDetail* detail = grounds.front();
    ASSERT_NE(detail, nullptr);
    const int chunks = static_cast<int>(detail->chunks.size());
    ASSERT_GT(chunks, 4);
    for (const auto& c : detail->chunks) {
        // A coarse chunk covers the same rectangle as its detailed one, with far fewer faces.
        const Box fine = flatBounds(*c.detailed), rough = flatBounds(*c.coarse);
        EXPECT_NEAR(fine.lo.x, rough.lo.x, 1e-3f);
        EXPECT_NEAR(fine.hi.x, rough.hi.x, 1e-3f);
        EXPECT_NEAR(fine.lo.z, rough.lo.z, 1e-3f);
        EXPECT_NEAR(fine.hi.z, rough.hi.z, 1e-3f);
        // Under a quarter of the detailed indices: against 6000, fewer than 1500.
        EXPECT_LT(c.coarse->indices.size() * 4, c.detailed->indices.size());
        // The middle one between them, over the same rectangle too.
        const Box middle = flatBounds(*c.middle);
        EXPECT_NEAR(fine.lo.x, middle.lo.x, 1e-3f);
        EXPECT_NEAR(fine.hi.z, middle.hi.z, 1e-3f);
        EXPECT_LT(c.middle->indices.size() * 2, c.detailed->indices.size());
        EXPECT_GT(c.middle->indices.size(), c.coarse->indices.size());
    }

    // At the airport some ground is near and some far; high over a far corner, another set.
    const int atStart = detail->detailedChunks();
    // Some chunks but not all must be detailed, which rules out one setting for the whole ground.
    EXPECT_GT(atStart, 0);
    EXPECT_LT(atStart, chunks);
    std::vector<bool> startSet;
    // A chunk is detailed when its renderer holds the very mesh stored as `detailed`; the
    // comparison is by identity, not by content.
    for (const auto& c : detail->chunks) startSet.push_back(c.renderer->mesh == c.detailed);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto& corner = detail->chunks.back();
    camera->transform().setPosition({corner.hi.x, 300.0f, corner.hi.y});
    // Called directly, so that no other component gets a frame in which to move the camera first.
    detail->lateUpdate();
    std::vector<bool> cornerSet;
    for (const auto& c : detail->chunks) cornerSet.push_back(c.renderer->mesh == c.detailed);
    EXPECT_NE(cornerSet, startSet);
    EXPECT_TRUE(cornerSet.back());
}

TEST(PlaneLooks, RetractableGearFoldsIntoTheBellyWhenRaisedAndComesBackDown) {
    Catalogue c;
    int retractable = 0;
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
        const content::PlaneEntry& entry = c.planes[i];
        // A pointer, since the plane is built inside the batch's block and used after it; the
        // block must end before the frames below.
        GameObject* built = nullptr;
        {
            // Built as a scene builds it: woken once whole.
            const Engine::Batch batch(c.engine);
            built = &content::buildPlane(c.engine, entry, static_cast<int>(i), 0, nullptr);
        }
        GameObject& plane = *built;
        GameObject* legs =
            plane.findChild("Model") ? plane.findChild("Model")->findChild("Legs") : nullptr;
        const bool jet = entry.kind == "jet-trainer" || entry.kind == "regional-jet" ||
                         entry.kind == "fighter" || entry.kind == "cargo";
        EXPECT_EQ(legs != nullptr, jet) << entry.name;
        if (!legs) {
            c.engine.destroy(plane);
            continue;
        }
        ++retractable;
        plane.setActive(true);  // built waiting to be chosen
        // The pose follows the animator's "GearState", which the landing gear sets in flight.
        plane.getComponent<game::LandingGear>()->setEnabled(false);
        auto* animator = plane.getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        c.engine.frame(0.02);
        animator->setInteger("GearState", -1);
        // 30 frames of 0.02 s are 0.6 s; the 60 more below bring it to 1.8 s, by which time the
        // legs must be folded.
        for (int f = 0; f < 30; ++f) c.engine.frame(0.02);  // part-way
        const float halfway = legs->transform().localScale().y;
        // The legs fold by shrinking in y, and a scale between the two ends shows a gradual
        // movement, not a jump.
        EXPECT_GT(halfway, 0.3f) << entry.name;
        EXPECT_LT(halfway, 0.8f) << entry.name;
        for (int f = 0; f < 60; ++f) c.engine.frame(0.02);
        EXPECT_LT(legs->transform().localScale().y, 0.05f) << entry.name;
        EXPECT_FALSE(legs->child(0).activeSelf()) << entry.name << ": tucked away";
        animator->setInteger("GearState", 1);
        // The way down gets the same 1.8 s and has to end at full scale, apart from float
        // rounding.
        for (int f = 0; f < 90; ++f) c.engine.frame(0.02);
        EXPECT_FLOAT_EQ(legs->transform().localScale().y, 1.0f) << entry.name;
        EXPECT_TRUE(legs->child(0).activeSelf()) << entry.name;
        c.engine.destroy(plane);
    }
    EXPECT_GT(retractable, 0);
}

namespace {

// What a loaded level holds. The pointers lead into the engine's scene, so use them only while
// that engine lives.
struct Dressed {
    int copies = 0;
    std::vector<glm::vec3> positions;  // of every copy, world
    const content::TerrainShape* terrain = nullptr;
    std::vector<const content::SceneryClearing*> clearings;
};

// Loads a story level on a device of the given memory and screen, and gathers its scenery.
Dressed dressLevel(Engine& e, int level, int memoryMB, int graphicsMB, glm::ivec2 screen) {
    e.log().setEnabled(false);
    content::install(e);
    // The device is described before the scene is loaded, because the amount of scenery depends on
    // it.
    e.device().systemMemoryMB = memoryMB;
    e.device().graphicsMemoryMB = graphicsMB;
    e.device().screenWidth = screen.x;
    e.device().screenHeight = screen.y;
    e.store().setInt("playMode", 1);
    game::my_SaveData::Instance().CurrentLevel = level;
    e.loadScene("Gameplay1");
    for (int i = 0; i < 3; ++i) e.frame(1.0 / 60.0);
    Dressed d;
    for (const content::SceneryField* f : e.findObjectsOfType<content::SceneryField>()) {
        EXPECT_TRUE(f->built);
        d.copies += f->copies;
    }
    for (const MeshInstances* batch : e.findObjectsOfType<MeshInstances>()) {
        // Instance positions are relative to their batch. Only its position is added, which takes
        // the batches to be neither turned nor scaled.
        const glm::vec3 at = batch->transform().position();
        for (const MeshInstance& c : batch->instances->items)
            d.positions.push_back(at + c.position);
    }
    const auto terrains = e.findObjectsOfType<content::TerrainShape>();
    d.terrain = terrains.empty() ? nullptr : terrains.front();
    for (const content::SceneryClearing* c : e.findObjectsOfType<content::SceneryClearing>())
        d.clearings.push_back(c);
    return d;
}

}  // namespace

TEST(EnvironmentLooks, EachEnvironmentSpreadsSceneryOnItsGroundAsMuchAsTheDeviceClassAllows) {
    const char* environments[] = {"green", "desert", "city", "snow"};
    for (int level = 0; level < 4; ++level) {
        int few = 0;
        {
            Engine weak;
            few = dressLevel(weak, level, 1500, 2048, {1920, 1080}).copies;  // class 1
        }
        // Lives until the end of the pass, because `many` points into its scene. The weak engine
        // could go earlier, as only a number was kept from it.
        Engine strong;
        const Dressed many = dressLevel(strong, level, 16384, 4096, {2560, 1440});  // class 5
        EXPECT_GT(few, 500) << environments[level];
        EXPECT_GT(many.copies, few * 2) << environments[level];
        ASSERT_EQ(static_cast<int>(many.positions.size()), many.copies) << environments[level];
        ASSERT_NE(many.terrain, nullptr);
        // Every copy stands on the level's ground, and none on the runway or its airport.
        const glm::vec3 runway = many.clearings.empty()
                                     ? glm::vec3(0.0f)
                                     : many.clearings.front()->transform().position();
        int off = 0, onRunway = 0;
        for (const glm::vec3& p : many.positions) {
            // Copies stand 0.3 below the ground height, within 0.05: on ground at 10, a copy at
            // 9.7 gives 9.7 - 10 + 0.3 = 0. The comparison adds 1 for each copy out of place.
            off += std::abs(p.y - many.terrain->heightAt({p.x, p.z}) + 0.3f) > 0.05f;
            // An area 80 by 840 centred on the first clearing; a copy counts only when it is close
            // enough on both axes.
            onRunway += std::abs(p.x - runway.x) < 40.0f && std::abs(p.z - runway.z) < 420.0f;
        }
        EXPECT_EQ(off, 0) << environments[level];
        EXPECT_EQ(onRunway, 0) << environments[level];
    }
}
