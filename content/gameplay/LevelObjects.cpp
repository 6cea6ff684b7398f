#include "content/gameplay/LevelObjects.h"

#include <fmt/format.h>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/looks/Atmosphere.h"
#include "content/looks/WorldScenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "content/gameplay/Looks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/MeshBuilder.h"

namespace content {

using engine::GameObject;

engine::BoxCollider& addBox(GameObject& go, glm::vec3 size, glm::vec3 center, bool trigger) {
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    box.setIsTrigger(trigger);
    return box;
}

glm::vec3 positiveSize(const AssetReader& r, std::string_view key, glm::vec3 fallback) {
    const glm::vec3 size = r.vec3(key, fallback);
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) r.fail(key, "sizes must be positive");
    for (int i = 0; i < 3; ++i) r.within(key, size[i], 0.0f, AssetReader::kWorldSize);
    return size;
}

float positiveNumber(const AssetReader& r, std::string_view key, float fallback, float most) {
    const float value = r.number(key, fallback);
    if (!(value > 0.0f)) r.fail(key, "must be positive");
    return r.within(key, value, 0.0f, most);
}

void LevelBuild::refer(const AssetReader& r, std::string_view key,
                       std::function<void(GameObject&)> wire) {
    const std::string name = r.text(key);
    links.push_back([this, r, place = std::string(key), name, wire = std::move(wire)] {
        auto it = named.find(name);
        if (it == named.end())
            r.fail(place, fmt::format("no object named '{}' in this asset", name));
        wire(*it->second);
    });
}

namespace {

constexpr float kLargestScale = 100.0f;

using KindBuilder = std::function<void(LevelBuild&, const AssetReader&, GameObject&)>;

struct Kind {
    std::string_view name;
    std::string_view tag;  // the tag its objects carry unless the asset says otherwise
    KindBuilder build;
};

// --- terrain ---------------------------------------------------------------------------------
// Keys: "cellSize", "columns", "rows" (grid points, at least 2 each), "height" (metres from the
// lowest to the highest shape value), "base" (height of the shape's 0, default 0), "shape"
// ("hills", "dunes", "mountains" or "flat"), "seed", "roughness" (hills only, 0 to 1),
// "flatten" (areas made level: [{"center": [x, z], "size": [w, l], "height": h, "margin": m,
// "cut": c}], in the terrain's own frame, applied in order; the margin blends them into the
// shape; a cut (c true) only lowers ground that lies above its height: valleys for routes),
// "color", "pattern", "secondColor". Solid ground, tagged "Recover": a plane whose body hits it
// (a crash, a belly landing, a tail strike) is put back at its last spawn marker, so it is never
// left stuck on the grass; standing and rolling on its wheels touches nothing.

engine::HeightField shapeOf(const AssetReader& r, int columns, int rows) {
    const std::string shape = r.text("shape");
    const int seed = r.integer("seed", 1);
    if (shape == "hills")
        return engine::HeightField::hills(
            columns, rows, seed, r.within("roughness", r.number("roughness", 0.5f), 0.0f, 1.0f));
    if (shape == "dunes") return engine::HeightField::dunes(columns, rows, seed);
    if (shape == "mountains") return engine::HeightField::mountains(columns, rows, seed);
    if (shape == "flat")
        return engine::HeightField::fromFunction(columns, rows, [](float, float) { return 0.0f; });
    r.fail("shape", fmt::format("unknown shape '{}' (hills, dunes, mountains or flat)", shape));
}

struct FlatArea {
    glm::vec2 center;
    glm::vec2 size;
    float height;
    float margin;
    bool cut;
};

// How much of a flat area's height a point takes: 1 inside, falling smoothly to 0 at the margin.
float flatWeight(const FlatArea& a, glm::vec2 p) {
    const glm::vec2 outside = glm::max(glm::abs(p - a.center) - a.size * 0.5f, glm::vec2(0.0f));
    const float d = glm::length(outside);
    if (d <= 0.0f) return 1.0f;
    if (a.margin <= 0.0f || d >= a.margin) return 0.0f;
    const float t = 1.0f - d / a.margin;
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

TerrainSampler readTerrain(const AssetReader& r) {
    TerrainSampler t;
    t.origin = r.vec3("position", glm::vec3(0.0f));
    t.columns = r.integer("columns");
    t.rows = r.integer("rows");
    t.cellSize = r.number("cellSize");
    if (t.columns < 2 || t.rows < 2 || t.columns > 1025 || t.rows > 1025)
        r.fail("columns", "a terrain has 2 to 1025 grid points a side");
    if (!(t.cellSize > 0.0f)) r.fail("cellSize", "must be positive");
    if (static_cast<float>(std::max(t.columns, t.rows) - 1) * t.cellSize > AssetReader::kWorldSize)
        r.fail("cellSize",
               fmt::format("the terrain is wider than the world ({} m)", AssetReader::kWorldSize));
    constexpr float kExtent = AssetReader::kWorldExtent;
    const float height = r.within("height", r.number("height"), -kExtent, kExtent);
    const float base = r.within("base", r.number("base", 0.0f), -kExtent, kExtent);
    const engine::HeightField shape = shapeOf(r, t.columns, t.rows);
    std::vector<FlatArea> flats;
    for (const AssetReader& f : r.optionalObjects("flatten")) {
        const glm::vec2 center = f.vec2("center");
        const glm::vec2 size = f.vec2("size");
        for (int i = 0; i < 2; ++i) {
            f.within("center", center[i], -kExtent, kExtent);
            f.within("size", size[i], 0.0f, AssetReader::kWorldSize);
        }
        flats.push_back(
            {center, size, f.within("height", f.number("height", 0.0f), -kExtent, kExtent),
             f.within("margin", f.number("margin", 0.0f), 0.0f, AssetReader::kWorldSize),
             f.flag("cut", false)});
        f.finish();
    }
    const glm::vec2 half(static_cast<float>(t.columns - 1) * t.cellSize * 0.5f,
                         static_cast<float>(t.rows - 1) * t.cellSize * 0.5f);
    t.heights.resize(static_cast<std::size_t>(t.columns) * static_cast<std::size_t>(t.rows));
    for (int row = 0; row < t.rows; ++row)
        for (int column = 0; column < t.columns; ++column)
            t.heights[static_cast<std::size_t>(row * t.columns + column)] =
                base + height * shape.at(column, row);
    // Each area in turn, over the grid points it reaches (its box and margin): every point still
    // takes the areas in the order the asset lists them.
    for (const FlatArea& a : flats) {
        const glm::vec2 reach = a.size * 0.5f + glm::vec2(std::max(a.margin, 0.0f));
        const glm::vec2 low = (a.center - reach + half) / t.cellSize;
        const glm::vec2 high = (a.center + reach + half) / t.cellSize;
        if (!(high.x >= 0.0f && high.y >= 0.0f && low.x <= static_cast<float>(t.columns - 1) &&
              low.y <= static_cast<float>(t.rows - 1)))
            continue;
        const int c0 = std::max(0, static_cast<int>(std::floor(low.x)));
        const int c1 = std::min(t.columns - 1, static_cast<int>(std::ceil(high.x)));
        const int r0 = std::max(0, static_cast<int>(std::floor(low.y)));
        const int r1 = std::min(t.rows - 1, static_cast<int>(std::ceil(high.y)));
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                float& h = t.heights[static_cast<std::size_t>(row * t.columns + column)];
                const glm::vec2 p(static_cast<float>(column) * t.cellSize - half.x,
                                  static_cast<float>(row) * t.cellSize - half.y);
                if (!a.cut || h > a.height) h += (a.height - h) * flatWeight(a, p);
            }
        }
    }
    return t;
}

bool TerrainSampler::contains(float x, float z) const {
    const float hx = static_cast<float>(columns - 1) * cellSize * 0.5f;
    const float hz = static_cast<float>(rows - 1) * cellSize * 0.5f;
    return std::abs(x - origin.x) <= hx && std::abs(z - origin.z) <= hz;
}

float TerrainSampler::heightAt(float x, float z) const {
    const float gx = (x - origin.x) / cellSize + static_cast<float>(columns - 1) * 0.5f;
    const float gz = (z - origin.z) / cellSize + static_cast<float>(rows - 1) * 0.5f;
    const int c0 = std::clamp(static_cast<int>(std::floor(gx)), 0, columns - 2);
    const int r0 = std::clamp(static_cast<int>(std::floor(gz)), 0, rows - 2);
    const float fx = std::clamp(gx - static_cast<float>(c0), 0.0f, 1.0f);
    const float fz = std::clamp(gz - static_cast<float>(r0), 0.0f, 1.0f);
    auto at = [&](int c, int r) { return heights[static_cast<std::size_t>(r * columns + c)]; };
    // The same two triangles a cell is made of: split along the diagonal from (c0, r0).
    const float h00 = at(c0, r0), h11 = at(c0 + 1, r0 + 1);
    const float h = fx >= fz ? h00 + (at(c0 + 1, r0) - h00) * fx + (h11 - at(c0 + 1, r0)) * fz
                             : h00 + (at(c0, r0 + 1) - h00) * fz + (h11 - at(c0, r0 + 1)) * fx;
    return origin.y + h;
}

namespace {

void buildTerrain(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const TerrainSampler t = readTerrain(r);
    const glm::vec4 color = r.color("color", {0.35f, 0.55f, 0.3f, 1.0f});
    const std::string pattern = r.text("pattern", "grass");
    const glm::vec4 second = r.color("secondColor", color * 0.8f);
    const float sizeX = static_cast<float>(t.columns - 1) * t.cellSize;
    const float sizeZ = static_cast<float>(t.rows - 1) * t.cellSize;

    auto& ground = go.addComponent<engine::HeightFieldCollider>();
    ground.setCenter({-sizeX * 0.5f, 0.0f, -sizeZ * 0.5f});
    ground.setHeights(t.columns, t.rows, t.cellSize, t.heights);

    engine::HeightField field;
    field.columns = t.columns;
    field.rows = t.rows;
    field.heights = t.heights;
    addTerrainLook(b.engine, go, field, {sizeX, 1.0f, sizeZ}, color, pattern, second);
}

// --- runway ----------------------------------------------------------------------------------
// Keys: "size" ([width, length], metres). A solid strip whose top lies at the object's height.
void buildRunway(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec2 size = r.vec2("size");
    if (size.x <= 0.0f || size.y <= 0.0f) r.fail("size", "sizes must be positive");
    for (int i = 0; i < 2; ++i) r.within("size", size[i], 0.0f, AssetReader::kWorldSize);
    constexpr float kThickness = 1.0f;
    addBox(go, {size.x, kThickness, size.y}, {0.0f, -kThickness * 0.5f, 0.0f}, false);
    addRunwayLook(b.engine, go, size);
}

// --- building --------------------------------------------------------------------------------
// Keys: "size" ([width, height, depth]), "color", "pattern" (default "windows"). Solid scenery
// standing on the object's position; tagged "Environment" (the city's buildings).
void buildBuilding(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {20.0f, 40.0f, 20.0f});
    const glm::vec4 color = r.color("color", {0.7f, 0.7f, 0.72f, 1.0f});
    const std::string pattern = r.text("pattern", "windows");
    addBox(go, size, {0.0f, size.y * 0.5f, 0.0f}, false);
    addBuildingLook(b.engine, go, size, color, pattern);
}

// --- tree ------------------------------------------------------------------------------------
// Keys: "height" (default 12), "color" (the crown), "crown" ("cone" or "ball", default "cone").
// A trunk and a crown; only the trunk is solid.
void buildTree(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float height = positiveNumber(r, "height", 12.0f);
    const glm::vec4 color = r.color("color", {0.2f, 0.45f, 0.2f, 1.0f});
    const std::string crown = r.text("crown", "cone");
    if (crown != "cone" && crown != "ball") r.fail("crown", "expected \"cone\" or \"ball\"");
    const float trunk = height * 0.35f;
    addBox(go, {height * 0.08f, trunk, height * 0.08f}, {0.0f, trunk * 0.5f, 0.0f}, false);
    addTreeLook(b.engine, go, height, color, crown);
}

// --- prop ------------------------------------------------------------------------------------
// Keys: "shape" ("box", "cylinder", "cone" or "sphere"), "size" ([x, y, z]: a box's edges, or a
// round shape's diameter, height and depth), "color", "pattern", "solid" (default true).
// Scenery of one primitive centred on its position.
void buildProp(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const std::string shape = r.text("shape");
    const glm::vec3 size = positiveSize(r, "size", glm::vec3(1.0f));
    const glm::vec4 color = r.color("color", {0.6f, 0.6f, 0.6f, 1.0f});
    const std::string pattern = r.text("pattern", "plain");
    const bool solid = r.flag("solid", true);
    if (shape != "box" && shape != "cylinder" && shape != "cone" && shape != "sphere")
        r.fail("shape", fmt::format("unknown shape '{}' (box, cylinder, cone or sphere)", shape));
    if (solid) addBox(go, size, glm::vec3(0.0f), false);
    addPropLook(b.engine, go, shape, size, color, pattern);
}

// --- volume ----------------------------------------------------------------------------------
// Keys: "size" ([x, y, z]), "tag" (required: what the plane's reactions key on, such as
// "Fuel", "Booster", "ResArea", "boundry", "moveup"), "color" (drawn as a faint box of that
// colour). A trigger box the plane reacts to by its tag. Without a colour, fuel, booster and
// restricted areas are drawn in their own looks and the others are not drawn.
void buildVolume(LevelBuild& b, const AssetReader& r, GameObject& go) {
    if (!r.has("tag")) r.fail("tag", "missing (a volume is known by its tag)");
    const glm::vec3 size = positiveSize(r, "size", glm::vec3(10.0f));
    addBox(go, size, glm::vec3(0.0f), true);
    if (r.has("color")) {
        addVolumeLook(b.engine, go, size, r.color("color"));
    } else if (go.compareTag("Fuel")) {
        addFuelVolumeLook(b.engine, go, size);
    } else if (go.compareTag("Booster")) {
        addBoosterVolumeLook(b.engine, go, size);
    } else if (go.compareTag("ResArea")) {
        addRestrictedAreaLook(b.engine, go, size);
    }
}

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"terrain", "Recover", buildTerrain},
        {"runway", "Untagged", buildRunway},
        {"checkpoint", "Untagged", buildCheckpoint},
        {"finish", "Untagged", buildFinish},
        {"building", "Environment", buildBuilding},
        {"tree", "Untagged", buildTree},
        {"prop", "Untagged", buildProp},
        {"volume", "Untagged", buildVolume},
        {"boostring", "Booster", buildBoostRing},
        {"spawnpos", "spawnpos", buildSpawnPos},
        {"cash", "Untagged", buildCash},
        {"turret", "Untagged", buildTurret},
        {"military", "Untagged", buildMilitaryTrigger},
        {"storm", "Untagged", buildStorm},
        {"passenger", "Untagged", buildPassenger},
        {"ladder", "Untagged", buildLadder},
        {"passengerreset", "Untagged", buildPassengerReset},
        {"car", "Untagged", buildCar},
        {"windmill", "Untagged", buildWindmill},
        {"atmosphere", "Untagged", buildAtmosphere},
        {"scenery", "Untagged", buildScenery},
        // The lessons of the first levels.
        {"lesson", "Untagged", buildLesson},
        // The campaign's water, landmarks, rescue drops, set pieces and rules.
        {"water", "Recover", buildWater},
        {"lighthouse", "Environment", buildLighthouse},
        {"ferriswheel", "Environment", buildFerrisWheel},
        {"banner", "Untagged", buildBanner},
        {"billboard", "Untagged", buildBillboard},
        {"balloon", "Environment", buildBalloon},
        {"signalfire", "Untagged", buildSignalFire},
        {"supplycrate", "Box", buildSupplyCrate},
        {"boxzone", "Untagged", buildBoxZone},
        {"activator", "Untagged", buildActivator},
        {"inairwin", "Untagged", buildInAirWin},
        {"lessonend", "Untagged", buildLessonEnd},
        {"parkedplanes", "Untagged", buildParkedPlanes},
        {"deadline", "Untagged", buildDeadline},
        {"fuelburn", "Untagged", buildFuelBurn},
    };
    return table;
}

const Kind* kindNamed(std::string_view name) {
    for (const Kind& k : kinds())
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace

std::vector<std::string_view> levelObjectKinds() {
    std::vector<std::string_view> names;
    for (const Kind& k : kinds()) names.push_back(k.name);
    return names;
}

void buildLevelObjects(LevelBuild& build, const AssetReader& asset) {
    std::set<std::string, std::less<>> names;
    for (const AssetReader& r : asset.objects("objects")) {
        const std::string type = r.text("type");
        const Kind* kind = kindNamed(type);
        if (!kind)
            r.fail("type", fmt::format("unknown object type '{}' (one of: {})", type,
                                       fmt::join(levelObjectKinds(), ", ")));
        const std::string name = r.text("name");
        if (name.empty() || name.find('/') != std::string::npos)
            r.fail("name", "a name is not empty and has no '/'");
        if (!names.insert(name).second) r.fail("name", fmt::format("'{}' is used twice", name));

        GameObject& go = build.engine.createObject(name, &build.root);
        build.named.emplace(name, &go);
        go.transform().setLocalPosition(r.position("position", glm::vec3(0.0f)));
        go.transform().setLocalEulerAngles(r.angles("rotation", glm::vec3(0.0f)));
        const glm::vec3 scale = positiveSize(r, "scale", glm::vec3(1.0f));
        for (int i = 0; i < 3; ++i) r.within("scale", scale[i], 0.0f, kLargestScale);
        go.transform().setLocalScale(scale);
        go.setTag(r.text("tag", kind->tag));
        kind->build(build, r, go);
        if (!r.flag("active", true)) go.setActive(false);
        r.finish();
    }
    for (const auto& link : build.links) link();
    build.links.clear();
}

}  // namespace content
