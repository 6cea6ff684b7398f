/*
 * Dresses a level's terrain once: paints its faces for the chosen biome, scatters plants, rocks
 * and buildings over it, and hands the copies to instanced batches. `build` runs from `start`,
 * then from each `update` until a terrain with a height field turns up. It gathers clearings and
 * route into a `Ground`, which the biome functions read while they fill a list of `Placed` copies.
 * Painters and planters share tests such as `isForest`, so ground colour and plants agree.
 * `hash01` and `noise` depend on their arguments alone, so the same level gives the same scenery.
 */
#include "content/looks/WorldScenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>
#include <map>
#include <vector>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"
#include "content/looks/SceneryClearing.h"
#include "content/looks/SceneryKit.h"
#include "content/looks/TerrainShape.h"
#include "content/route/LevelRoute.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/MeshInstances.h"

namespace content {

using scenery::Shape;

namespace {

constexpr float kCell = 600.0f;  // the side of a batch's square of ground

// Mixes three integers into a repeatable number from 0 to 1, both ends included. The unsigned
// products wrap by design, and the low 24 bits fit a float exactly. Changing a constant here moves
// all the scenery.
float hash01(int a, int b, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093U ^
                      static_cast<std::uint32_t>(b) * 19349663U ^
                      static_cast<std::uint32_t>(salt) * 83492791U;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    h *= 0x27d4eb2dU;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffU) / 16777215.0f;
}

// Smooth noise in -1..1 with a little detail, `scale` metres across its features.
float noise(glm::vec2 p, float scale, float seed) {
    // The seed shifts the sampled window, so forests, rocks and pines follow unrelated patterns.
    // The weights 0.7 and 0.3 add up to 1, which keeps the sum within the range.
    const glm::vec2 q = p / scale + glm::vec2(seed * 17.3f, seed * 5.1f);
    return glm::simplex(q) * 0.7f + glm::simplex(q * 2.7f + 11.0f) * 0.3f;
}

// 0 is flat and 1 vertical, but the scale is not linear: it is one minus the cosine of the angle,
// so 45 degrees gives about 0.29 and 60 degrees 0.5.
float slopeOf(glm::vec3 normal) {
    return 1.0f - std::clamp(normal.y, 0.0f, 1.0f);
}

// Scales the brightness by `k`, stopping each channel at 1 and leaving alpha alone.
glm::vec4 vary(glm::vec4 c, float k) {
    return glm::vec4(glm::min(glm::vec3(c) * k, glm::vec3(1.0f)), c.a);
}

struct Placed {
    Shape shape;
    engine::MeshInstance copy;
};

// What a biome needs to know about the ground it dresses.
struct Ground {
    // A reference here and raw pointers below: a Ground borrows scene objects and must not outlive
    // the `build` call that fills it.
    const TerrainShape& terrain;
    std::vector<const SceneryClearing*> clearings;
    std::vector<glm::vec2> route;  // the route's markers in order, (x, z)
    glm::vec2 cityCentre{0.0f};
    float density = 1.0f;

    bool clear(glm::vec2 p) const {
        for (const SceneryClearing* c : clearings)
            if (c->covers(p)) return false;
        return true;
    }
    float routeDistance(glm::vec2 p) const {
        // With no route this large value comes back, so nothing counts as near it.
        float best = 1e9f;
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            const glm::vec2 a = route[i], d = route[i + 1] - route[i];
            // Projects the point on the segment and holds it between the ends: from (0, 0) to
            // (100, 0), the point (150, 0) gives t = 1 and a distance of 50. The small floor under
            // the divisor covers two markers at the same place.
            const float t =
                std::clamp(glm::dot(p - a, d) / std::max(glm::dot(d, d), 1e-3f), 0.0f, 1.0f);
            best = std::min(best, glm::length(p - (a + d * t)));
        }
        // A lone marker makes no segment, so the loop above never ran.
        if (route.size() == 1) best = glm::length(p - route[0]);
        return best;
    }
};

// Walks the ground on a jittered grid of `spacing` metres, calling `place` with each point
// (x, z) that lies on the terrain and off every clearing, and a random number for it.
template <class Place>
void scatter(const Ground& g, float spacing, int salt, Place&& place) {
    const glm::vec2 lo = g.terrain.centre() - g.terrain.size * 0.5f;
    // Rounding down leaves a strip bare at the far edge: 1000 m at a spacing of 420 m makes 2
    // steps, and the last 160 m get no points.
    const int nx = static_cast<int>(g.terrain.size.x / spacing);
    const int nz = static_cast<int>(g.terrain.size.y / spacing);
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            // The jitter stays between 0.15 and 0.85 of a step, so points of neighbouring steps
            // keep at least 0.3 of the spacing apart, 7.8 m for 26 m.
            const glm::vec2 p =
                lo + glm::vec2(
                         (static_cast<float>(i) + 0.15f + 0.7f * hash01(i, j, salt)) * spacing,
                         (static_cast<float>(j) + 0.15f + 0.7f * hash01(j, i, salt + 1)) * spacing);
            if (!g.terrain.contains(p) || !g.clear(p)) continue;
            // One call uses four salts, from `salt` to `salt + 3`. Passes therefore need salts at
            // least 4 apart, or their numbers would be correlated.
            place(p, hash01(i, j, salt + 2), hash01(i, j, salt + 3));
        }
}

engine::MeshInstance copyAt(const Ground& g, glm::vec2 p, float height, glm::vec3 shape, float turn,
                            float shade) {
    engine::MeshInstance c;
    // Sunk by 0.3 m so that the downhill side of a base does not hang in the air on a slope.
    c.position = {p.x, g.terrain.heightAt(p) - 0.3f, p.y};
    c.turn = turn;
    // `shape` holds proportions and `height` the size; buildings pass a height of 1 and so keep
    // their mesh's own size.
    c.scale = shape * height;
    c.shade = shade;
    return c;
}

// --- farmland ---------------------------------------------------------------------------------

const glm::vec4 kCrops[] = {{0.78f, 0.7f, 0.36f, 1},
                            {0.46f, 0.62f, 0.27f, 1},
                            {0.5f, 0.4f, 0.26f, 1},
                            {0.36f, 0.52f, 0.22f, 1},
                            {0.66f, 0.66f, 0.34f, 1}};
const glm::vec4 kForestFloor{0.17f, 0.3f, 0.14f, 1.0f};

// Painting and planting both ask this, so trees thicken where the forest floor is painted. A
// change here moves both.
bool isForest(glm::vec2 p, float slope) {
    return noise(p, 1300.0f, 1.0f) > 0.22f && slope < 0.5f;
}

// Which field a point of gentle ground lies in: the fields run on a grid turned off the axes.
int fieldAt(glm::vec2 p) {
    // Turns the point by 0.35 radians, about 20 degrees, before cutting the plane into plots of
    // 170 by 120 m.
    const float c = std::cos(0.35f), s = std::sin(0.35f);
    const glm::vec2 q(c * p.x - s * p.y, s * p.x + c * p.y);
    const int u = static_cast<int>(std::floor(q.x / 170.0f));
    const int v = static_cast<int>(std::floor(q.y / 120.0f));
    const float h = hash01(u, v, 41);
    // A plot's hash decides for the whole plot: 0.2 is meadow, while 0.475 gives 47 % 5 = 2, the
    // third crop. A hash of 1 gives 100 % 5 = 0, still a valid index.
    return h < 0.3f ? -1 : static_cast<int>(h * 100.0f) % 5;  // -1: meadow
}

glm::vec4 paintFarmland(glm::vec3 c, glm::vec3 n, glm::vec4 colour) {
    const glm::vec2 p(c.x, c.z);
    const float slope = slopeOf(n);
    const float jitter = 0.9f + 0.2f * hash01(static_cast<int>(c.x), static_cast<int>(c.z), 5);
    // Forest goes before fields, since gentle ground can pass both tests. Meadows and open slopes
    // of 0.12 or more keep the colour they came with.
    if (isForest(p, slope)) return vary(kForestFloor, jitter);
    if (slope < 0.12f) {
        const int field = fieldAt(p);
        if (field >= 0) return vary(kCrops[field], jitter);
    }
    return colour;
}

void farmland(const Ground& g, std::vector<Placed>& out, float share) {
    const float d = g.density * share;
    scatter(g, 26.0f, 100, [&](glm::vec2 p, float r, float r2) {
        const float slope = slopeOf(g.terrain.normalAt(p));
        const bool forest = isForest(p, slope);
        // At a density of 1 about 85% of the points in a forest get a tree and 2% of those
        // outside. Halving the density halves both shares; above roughly 1.18 a forest has a tree
        // at every point and grows no thicker.
        if (r > (forest ? 0.85f : 0.02f) * d) return;
        // The same number picks the kind and the height, so broadleaves stand 11 to 16 m tall and
        // firs 16 to 19 m.
        const Shape shape = r2 < 0.62f ? Shape::Broadleaf : Shape::Fir;
        out.push_back({shape, copyAt(g, p, 11.0f + 8.0f * r2, glm::vec3(1.0f), r2 * 40.0f,
                                     0.8f + 0.4f * hash01(static_cast<int>(p.x), 3, 7))});
    });
    scatter(g, 420.0f, 200, [&](glm::vec2 p, float r, float r2) {
        const float slope = slopeOf(g.terrain.normalAt(p));
        // The slope limit of 0.06 is about 20 degrees.
        if (slope > 0.06f || isForest(p, slope) || r > 0.55f * d) return;
        const float turn = r2 * 6.28f;
        out.push_back({Shape::House, copyAt(g, p, 1.0f, glm::vec3(1.0f), turn, 0.95f)});
        // The barn stands 22 m along the house's own x axis, turned with it. `scatter` tested just
        // the house's point, so this one needs its own tests against the clearings and the
        // terrain's edge.
        const glm::vec2 beside = p + glm::vec2(std::cos(turn), -std::sin(turn)) * 22.0f;
        if (g.clear(beside) && g.terrain.contains(beside))
            out.push_back({Shape::Barn, copyAt(g, beside, 1.0f, glm::vec3(1.0f), turn, 1.0f)});
    });
}

// --- desert -----------------------------------------------------------------------------------

const glm::vec4 kDesertRock{0.62f, 0.46f, 0.32f, 1.0f};

// Shared by the painter and the planters below: rocks gather on the painted rock, bushes keep off
// it.
bool isRocky(glm::vec2 p, float slope) {
    return noise(p, 900.0f, 2.0f) > 0.2f || slope > 0.35f;
}

glm::vec4 paintDesert(glm::vec3 c, glm::vec3 n, glm::vec4 colour) {
    if (!isRocky({c.x, c.z}, slopeOf(n))) return colour;
    const float jitter = 0.85f + 0.25f * hash01(static_cast<int>(c.x), static_cast<int>(c.z), 9);
    return vary(kDesertRock, jitter);
}

void desert(const Ground& g, std::vector<Placed>& out) {
    const float d = g.density;
    scatter(g, 38.0f, 300, [&](glm::vec2 p, float r, float r2) {
        const bool rocky = isRocky(p, slopeOf(g.terrain.normalAt(p)));
        if (r > (rocky ? 0.6f : 0.03f) * d) return;
        // Points that got this far have a small `r`, at most 0.6 at a density of 1, so the height
        // factor ends at 0.96 there rather than 1.2.
        const glm::vec3 shape(1.0f + 0.4f * r2, 0.6f + 0.6f * r, 1.0f + 0.3f * (1.0f - r2));
        // Squaring `r2` favours small rocks: the range is 3 to 14 m, yet a middling 0.5 gives 5.75
        // m.
        out.push_back({Shape::Rock,
                       copyAt(g, p, 3.0f + 11.0f * r2 * r2, shape, r2 * 30.0f, 0.85f + 0.3f * r)});
    });
    scatter(g, 24.0f, 400, [&](glm::vec2 p, float r, float r2) {
        if (isRocky(p, slopeOf(g.terrain.normalAt(p))) || r > 0.3f * d) return;
        out.push_back({Shape::Bush, copyAt(g, p, 1.6f + 2.2f * r2, glm::vec3(1.0f), r2 * 20.0f,
                                           0.8f + 0.4f * r)});
    });
    scatter(g, 95.0f, 500, [&](glm::vec2 p, float r, float r2) {
        // The density test comes first because it is cheap; the walk along the route then runs for
        // about a quarter of the points. Cacti stay 60 m away from it.
        if (r > 0.25f * d || g.routeDistance(p) < 60.0f) return;
        out.push_back({Shape::Cactus, copyAt(g, p, 5.0f + 4.0f * r2, glm::vec3(1.0f), r2 * 30.0f,
                                             0.9f + 0.2f * r)});
    });
}

// --- city -------------------------------------------------------------------------------------

constexpr float kCityRadius = 2600.0f;
const glm::vec4 kStreet{0.3f, 0.3f, 0.32f, 1.0f};
const glm::vec4 kPavement{0.56f, 0.56f, 0.54f, 1.0f};
const glm::vec4 kLawn{0.34f, 0.52f, 0.28f, 1.0f};

// Divides the ground into a pattern repeating every four cells, used alike by the street painter
// and the building planter. Both must get it from `gridOf`, or houses would end up on streets.
struct CityGrid {
    glm::vec2 origin;  // a street corner
    float cell;        // the terrain's cell: streets are one cell wide, blocks three
    glm::ivec2 cellOf(glm::vec2 p) const { return glm::ivec2(glm::floor((p - origin) / cell)); }
    static bool street(glm::ivec2 c) {
        // Cells whose column or row is a multiple of 4 are street: (5, 8) is one by its row, (5,
        // 6) is a building lot.
        return ((c.x % 4) + 4) % 4 == 0 || ((c.y % 4) + 4) % 4 == 0;
    }
    static bool park(glm::ivec2 c) {
        // Hashes the block rather than the cell, so all nine lots of a block turn into park
        // together. Street cells get an answer too, which is why callers test `street` first.
        const glm::ivec2 block(static_cast<int>(std::floor(static_cast<float>(c.x) / 4.0f)),
                               static_cast<int>(std::floor(static_cast<float>(c.y) / 4.0f)));
        return hash01(block.x, block.y, 61) < 0.12f;
    }
};

CityGrid gridOf(const Ground& g) {
    const TerrainShape& t = g.terrain;
    // Columns are one more than the cells between them. The x spacing serves for both axes, so
    // streets follow the terrain's own faces where its cells are square.
    const float cell = t.size.x / static_cast<float>(std::max(t.field->columns - 1, 1));
    return {t.centre() - t.size * 0.5f, cell};
}

void city(const Ground& g, std::vector<Placed>& out) {
    const float d = g.density;
    const CityGrid grid = gridOf(g);
    // One lot a cell, in the middle of it.
    scatter(g, grid.cell, 600, [&](glm::vec2 p, float r, float r2) {
        // The jittered point only tells which cell this is. `scatter` starts from the same corner
        // with the same step, so no cell comes up twice.
        const glm::ivec2 c = grid.cellOf(p);
        const glm::vec2 lot = grid.origin + (glm::vec2(c) + 0.5f) * grid.cell;
        // The lot's centre is not the point `scatter` checked, so it is tested against the
        // clearings again.
        if (!g.clear(lot)) return;
        // Distance as a share of the city's radius: towers stand within 0.4 (1040 m), blocks
        // within 0.75 (1950 m) and houses beyond.
        const float t = glm::length(lot - g.cityCentre) / kCityRadius;
        if (t > 1.0f || CityGrid::street(c)) return;
        if (CityGrid::park(c)) {
            if (r < 0.8f * d)
                for (int k = 0; k < 3; ++k) {
                    const glm::vec2 q =
                        lot + glm::vec2(hash01(c.x, k, 3) - 0.5f, hash01(c.y, k, 4) - 0.5f) *
                                  grid.cell * 0.7f;
                    out.push_back({Shape::Broadleaf, copyAt(g, q, 9.0f + 5.0f * r2, glm::vec3(1.0f),
                                                            r * 9.0f, 1.0f)});
                }
            return;
        }
        if (slopeOf(g.terrain.normalAt(lot)) > 0.3f) return;
        // Within 170 m of the route the tall kinds are skipped and the lot falls through to
        // houses, even in the centre.
        const bool nearRoute = g.routeDistance(lot) < 170.0f;
        // Truncation leaves whole quarter turns, which keeps buildings square to the streets: 0.6
        // gives 2 and so half a turn.
        const float turn = 1.5708f * static_cast<float>(static_cast<int>(r2 * 4.0f));
        if (t < 0.4f && !nearRoute) {
            if (r > 0.9f * d) return;
            // Towers grow towards the centre: with r2 = 0.5 the factor is 1.3 at the middle, 1.0
            // at t = 0.2 and 0.7 at the edge of the ring.
            const float tall = 0.7f + 1.2f * (1.0f - t / 0.4f) * r2;
            out.push_back(
                {Shape::Tower, copyAt(g, lot, 1.0f, {1.0f, tall, 1.0f}, turn, 0.75f + 0.4f * r)});
        } else if (t < 0.75f && !nearRoute) {
            if (r > 0.85f * d) return;
            out.push_back({Shape::Block, copyAt(g, lot, 1.0f, {1.0f, 0.6f + 0.9f * r2, 1.0f}, turn,
                                                0.75f + 0.4f * r)});
        } else {
            if (r > 0.8f * d) return;
            for (int k = 0; k < 2; ++k) {
                // The pair stands 24 m apart in x and shares one shift of up to 8 m in z.
                const glm::vec2 q = lot + glm::vec2(k == 0 ? -12.0f : 12.0f, (r2 - 0.5f) * 16.0f);
                out.push_back({Shape::House, copyAt(g, q, 1.0f, glm::vec3(1.0f), turn,
                                                    0.85f + 0.3f * hash01(c.x, c.y, k))});
            }
        }
    });
    // Farmland beyond the city.
    Ground outskirts = g;
    // Farmland is scattered over the whole terrain, city included, so it goes to a list of its own
    // first. Only copies more than 150 m outside the city's radius are kept.
    std::vector<Placed> farms;
    farmland(outskirts, farms, 0.6f);
    for (const Placed& p : farms)
        if (glm::length(glm::vec2(p.copy.position.x, p.copy.position.z) - g.cityCentre) >
            kCityRadius + 150.0f)
            out.push_back(p);
}

// --- snow -------------------------------------------------------------------------------------

const glm::vec4 kSnowForest{0.66f, 0.7f, 0.74f, 1.0f};

// Used for planting as well as painting. It takes a position with its height, since pines also
// stop at a tree line.
bool isPineForest(const TerrainShape& t, glm::vec3 c, float slope) {
    const float treeLine = t.lowest + (t.highest - t.lowest) * 0.5f;
    return c.y < treeLine && slope < 0.45f && noise({c.x, c.z}, 1000.0f, 3.0f) > 0.0f;
}

void snow(const Ground& g, std::vector<Placed>& out) {
    const float d = g.density;
    scatter(g, 22.0f, 700, [&](glm::vec2 p, float r, float r2) {
        const glm::vec3 n = g.terrain.normalAt(p);
        const glm::vec3 c(p.x, g.terrain.heightAt(p), p.y);
        const bool forest = isPineForest(g.terrain, c, slopeOf(n));
        if (r > (forest ? 0.8f : 0.02f) * d) return;
        out.push_back({Shape::SnowPine, copyAt(g, p, 10.0f + 10.0f * r2, glm::vec3(1.0f),
                                               r2 * 40.0f, 0.85f + 0.3f * r)});
    });
    scatter(g, 55.0f, 800, [&](glm::vec2 p, float r, float r2) {
        // Boulders need a slope of at least 0.3, about 46 degrees. Pines go up to 0.45, so the two
        // mix in between.
        if (slopeOf(g.terrain.normalAt(p)) < 0.3f || r > 0.45f * d) return;
        out.push_back(
            {Shape::Rock, copyAt(g, p, 4.0f + 10.0f * r2 * r2, {1.2f, 0.8f + 0.5f * r, 1.0f},
                                 r * 30.0f, 0.65f + 0.2f * r2)});
    });
}

// --- batches ----------------------------------------------------------------------------------

struct KindLook {
    // `build` copies these to the batch unchanged.
    float farDistance, thinDistance, drawDistance;
};

KindLook lookOf(Shape shape) {
    switch (shape) {
        case Shape::Bush:
            return {350.0f, 900.0f, 3000.0f};
        case Shape::Cactus:
            return {450.0f, 1200.0f, 3500.0f};
        case Shape::Rock:
            return {600.0f, 1500.0f, 5000.0f};
        case Shape::House:
        case Shape::Barn:
            return {0.0f, 2000.0f, 5000.0f};
        case Shape::Block:
        case Shape::Tower:
            return {0.0f, 0.0f, 0.0f};
        // The trees, broadleaf, fir and snow pine, all come here, as would a newly added shape.
        default:
            return {500.0f, 1400.0f, 5500.0f};
    }
}

engine::MaterialRef materialFor(Shape shape) {
    if (scenery::hasWindows(shape))
        return looks::shared("SceneryFacade", [] {
            return makeMaterial("SceneryFacade", {0.74f, 0.74f, 0.76f, 1.0f}, "windows",
                                {0.22f, 0.32f, 0.45f, 1.0f});
        });
    return looks::shared("Scenery", [] {
        auto m = makeMaterial("Scenery", glm::vec4(1.0f));
        m->setFloat("_Glossiness", 0.05f);
        return m;
    });
}

// Takes the first enabled terrain that already has its heights; null tells `build` to try again
// later.
const TerrainShape* findTerrain(engine::Engine& e) {
    for (TerrainShape* t : e.findObjectsOfType<TerrainShape>())
        if (t->isActiveAndEnabled() && t->field) return t;
    return nullptr;
}

}  // namespace

void SceneryField::inspect(engine::Inspector<SceneryField>& t) {
    t.field("biome", &SceneryField::biome)
        .field("density", &SceneryField::density)
        .field("built", &SceneryField::built)
        .field("copies", &SceneryField::copies)
        .field("batches", &SceneryField::batches);
}

void SceneryField::start() {
    build();
}

void SceneryField::update() {
    // The terrain may appear after this object starts, so the attempt is repeated each frame until
    // one succeeds.
    if (!built) build();
}

bool SceneryField::build() {
    if (built) return true;
    engine::Engine& e = engine();
    const TerrainShape* terrain = findTerrain(e);
    if (!terrain) return false;
    // Set as soon as a terrain is found, because a second run would paint over the first and add
    // every batch again.
    built = true;

    // Filled by position, in the order Ground declares its members. The terrain's centre stands in
    // as the city's centre until buildings are found below.
    Ground g{*terrain,
             {},
             {},
             terrain->centre(),
             engine::GraphicsSettings::of(e).sceneryDensity() * std::max(density, 0.0f)};
    glm::vec2 buildings(0.0f);
    int buildingCount = 0;
    for (const SceneryClearing* c : e.findObjectsOfType<SceneryClearing>()) {
        if (!c->isActiveAndEnabled()) continue;
        g.clearings.push_back(c);
        // Clearings under 200 m on both sides count as buildings, and their mean position becomes
        // the city's centre: (0, 0) and (200, 100) give (100, 50). Larger ones keep scenery off
        // but do not pull the centre.
        if (c->halfSize.x < 100.0f && c->halfSize.y < 100.0f) {
            const glm::vec3 at = c->transform().position();
            buildings += glm::vec2(at.x, at.z);
            ++buildingCount;
        }
    }
    if (buildingCount > 0) g.cityCentre = buildings / static_cast<float>(buildingCount);
    for (const LevelRoute* route : e.findObjectsOfType<LevelRoute>()) {
        for (const auto& m : route->markers)
            if (const engine::GameObject* marker = m.get()) {
                const glm::vec3 at = marker->transform().position();
                g.route.emplace_back(at.x, at.z);
            }
        // The finish goes in after the markers, so the last leg is kept free as well.
        if (const engine::GameObject* finish = route->finish.get()) {
            const glm::vec3 at = finish->transform().position();
            g.route.emplace_back(at.x, at.z);
        }
    }

    // The ground first (the airfields keep their own grass or sand), then what stands on it.
    struct Painting {
        // Wraps a biome's painter so that faces whose centre lies in a clearing keep their colour,
        // without each painter having to check.
        TerrainShape& terrain;
        const Ground& g;
        void paint(const TerrainShape::Painter& painter) {
            terrain.paint([&](glm::vec3 c, glm::vec3 n, glm::vec4 colour) {
                return g.clear({c.x, c.z}) ? painter(c, n, colour) : colour;
            });
        }
    } ground{const_cast<TerrainShape&>(*terrain), g};
    std::vector<Placed> placed;
    if (biome == "desert") {
        ground.paint(paintDesert);
        desert(g, placed);
    } else if (biome == "city") {
        const CityGrid grid = gridOf(g);
        const glm::vec2 centre = g.cityCentre;
        ground.paint([grid, centre](glm::vec3 c, glm::vec3 n, glm::vec4 colour) {
            const glm::vec2 p(c.x, c.z);
            if (glm::length(p - centre) > kCityRadius) return paintFarmland(c, n, colour);
            const glm::ivec2 cell = grid.cellOf(p);
            // Streets must be tested first: a park block's bordering street cells also answer yes
            // to `park`.
            if (CityGrid::street(cell)) return kStreet;
            return CityGrid::park(cell) ? kLawn : kPavement;
        });
        city(g, placed);
    } else if (biome == "snow") {
        const TerrainShape* t = terrain;
        ground.paint([t](glm::vec3 c, glm::vec3 n, glm::vec4 colour) {
            // The limit of 0.28 is stricter than the 0.45 for planting, so pines on steeper faces
            // stand on unpainted ground.
            return isPineForest(*t, c, slopeOf(n)) && slopeOf(n) < 0.28f ? kSnowForest : colour;
        });
        snow(g, placed);
    } else {
        // Any other biome name ends up here too and gives farmland.
        ground.paint(paintFarmland);
        farmland(g, placed, 1.0f);
    }
    copies = static_cast<int>(placed.size());

    // Into batches: a square of ground and a shape each, the copies in random order so that
    // a far batch drawing only some of them thins evenly.
    std::map<std::tuple<int, int, int>, std::vector<engine::MeshInstance>> cells;
    const glm::vec2 lo = terrain->centre() - terrain->size * 0.5f;
    for (const Placed& p : placed) {
        // `floor` rather than a bare cast, which would fold copies just outside the low edge into
        // square 0 instead of -1.
        const int cx = static_cast<int>(std::floor((p.copy.position.x - lo.x) / kCell));
        const int cz = static_cast<int>(std::floor((p.copy.position.z - lo.y) / kCell));
        cells[{cx, cz, static_cast<int>(p.shape)}].push_back(p.copy);
    }
    const glm::vec3 origin = gameObject().transform().position();
    std::map<std::pair<int, int>, engine::GameObject*> objects;
    for (auto& [key, copiesHere] : cells) {
        const auto [cx, cz, shapeIndex] = key;
        const Shape shape = static_cast<Shape>(shapeIndex);
        // A Fisher-Yates shuffle driven by the hash, so the order repeats on each run. With i = 5
        // and a hash of 0.6 the partner is 0.6 * 4 + 0.5 = 2.9, index 2; even a hash of 1 stays at
        // i - 1.
        for (std::size_t i = copiesHere.size(); i > 1; --i)
            std::swap(copiesHere[i - 1],
                      copiesHere[static_cast<std::size_t>(
                          hash01(cx, cz, static_cast<int>(i)) * static_cast<float>(i - 1) + 0.5f)]);
        // Instances are stored relative to this object. This has to wait until the squares are
        // worked out, which needs world positions.
        for (engine::MeshInstance& c : copiesHere) c.position -= origin;
        // A reference into the map: the first shape in a square creates the object and stores it,
        // and later shapes add their batch to the same one.
        engine::GameObject*& cell = objects[{cx, cz}];
        if (!cell) {
            cell = &e.createObject(fmt::format("Cell{}_{}", cx, cz), &gameObject());
            cell->transform().setLocalPosition(glm::vec3(0.0f));
        }
        auto& batch = cell->addComponent<engine::MeshInstances>();
        batch.mesh = scenery::meshOf(shape);
        batch.farMesh = scenery::farMeshOf(shape);
        batch.material = materialFor(shape);
        const KindLook look = lookOf(shape);
        batch.farDistance = look.farDistance;
        batch.thinDistance = look.thinDistance;
        batch.drawDistance = look.drawDistance;
        batch.instances = std::make_shared<engine::InstanceList>();
        batch.instances->name = batch.mesh->name;
        // The list is moved out, leaving the map's entry empty; nothing reads it afterwards.
        batch.instances->items = std::move(copiesHere);
        ++batches;
    }
    return true;
}

// Only reads and checks the settings; the scenery itself is built later, from the component's
// `start`.
void buildScenery(LevelBuild&, const AssetReader& r, engine::GameObject& go) {
    auto& field = go.addComponent<SceneryField>();
    field.biome = r.text("biome", "farmland");
    if (field.biome != "farmland" && field.biome != "desert" && field.biome != "city" &&
        field.biome != "snow")
        r.fail("biome",
               fmt::format("unknown biome '{}' (farmland, desert, city or snow)", field.biome));
    field.density = r.number("density", 1.0f);
    // `build` still raises a negative density to 0, since the inspector can change the field after
    // this check.
    if (field.density < 0.0f) r.fail("density", "must not be negative");
}

}  // namespace content
