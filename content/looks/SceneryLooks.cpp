// Ground and scenery: terrain, runways, buildings, trees, props, crates.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"
#include "content/looks/SceneryClearing.h"
#include "content/looks/TerrainDetail.h"
#include "content/looks/TerrainShape.h"

namespace content {

using engine::GameObject;
using looks::shade;
using looks::shared;

namespace {

std::string colourKey(glm::vec4 c) {
    return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b, c.a);
}

float hash01(int a, int b) {
    std::uint32_t h =
        static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffU) / 65535.0f;
}

// How a terrain's faces pick their colour between the ground's two colours: 0 takes the first,
// 1 the second. Low-poly ground reads by its faces: flats light, slopes darker, lee sides of
// dunes in shade, rock showing through snow on steep faces.
struct GroundTone {
    glm::vec4 flat;
    glm::vec4 steep;
    float slopeWeight;    // how much the slope darkens
    float slopeStart;     // the slope (1 - normal.y) where the second colour starts
    float jitter;         // random variation per face
    glm::vec3 lee{0.0f};  // faces turned this way take the second colour (dunes)
};

GroundTone toneFor(const std::string& pattern, glm::vec4 color, glm::vec4 second) {
    if (pattern == "sand")
        return {shade(color, 0.9f),
                shade(second, 0.72f),
                1.2f,
                0.02f,
                0.12f,
                glm::normalize(glm::vec3(0.0f, 0.0f, -1.0f))};
    if (pattern == "snow") return {color, glm::vec4(0.38f, 0.4f, 0.47f, 1.0f), 2.6f, 0.28f, 0.08f};
    if (pattern == "rock") return {color, shade(second, 0.8f), 1.6f, 0.05f, 0.2f};
    // Grass, dirt and the rest: light meadows, darker banks.
    return {shade(color, 0.88f), shade(second, 0.66f), 2.2f, 0.04f, 0.22f};
}

constexpr int kChunkCells = 20;  // a terrain chunk's cells a side
constexpr int kCoarseStep = 4;   // a coarse chunk keeps every fourth sample

struct ChunkArea {
    int column, row;  // the chunk's first sample
    glm::ivec2 cells;
};

// One chunk of ground: its samples every `step`th one (the last always kept), centred on the
// chunk's middle, faceted (every face with vertices of its own, split along the collider's
// cell diagonal), each face shaded by `tone`; skirts hang from its borders so that a coarse
// chunk beside a detailed one leaves no crack.
engine::MeshRef chunkMesh(const engine::HeightField& field, const ChunkArea& a, int step,
                          glm::vec2 cell, float heightScale, const GroundTone& tone, float lowest,
                          float span, int seed) {
    std::vector<int> cs, rs;
    for (int c = 0; c < a.cells.x; c += step) cs.push_back(c);
    cs.push_back(a.cells.x);
    for (int r = 0; r < a.cells.y; r += step) rs.push_back(r);
    rs.push_back(a.cells.y);
    const glm::vec2 half =
        cell * glm::vec2(static_cast<float>(a.cells.x), static_cast<float>(a.cells.y)) * 0.5f;
    auto point = [&](std::size_t i, std::size_t j) {
        return glm::vec3(cell.x * static_cast<float>(cs[i]) - half.x,
                         field.at(a.column + cs[i], a.row + rs[j]) * heightScale,
                         cell.y * static_cast<float>(rs[j]) - half.y);
    };
    engine::MeshBuilder b;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (std::size_t j = 0; j + 1 < rs.size(); ++j)
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
            looks::facetFacing(b, point(i, j), point(i, j + 1), point(i + 1, j + 1), up);
            looks::facetFacing(b, point(i, j), point(i + 1, j + 1), point(i + 1, j), up);
        }
    const std::size_t faces = b.vertexCount();
    const glm::vec3 down(0.0f, -40.0f, 0.0f);
    const std::size_t li = cs.size() - 1, lj = rs.size() - 1;
    for (std::size_t i = 0; i < li; ++i) {
        looks::quadFacing(b, point(i, 0), point(i + 1, 0), point(i + 1, 0) + down,
                          point(i, 0) + down, {0, 0, -1});
        looks::quadFacing(b, point(i, lj), point(i + 1, lj), point(i + 1, lj) + down,
                          point(i, lj) + down, {0, 0, 1});
    }
    for (std::size_t j = 0; j < lj; ++j) {
        looks::quadFacing(b, point(0, j), point(0, j + 1), point(0, j + 1) + down,
                          point(0, j) + down, {-1, 0, 0});
        looks::quadFacing(b, point(li, j), point(li, j + 1), point(li, j + 1) + down,
                          point(li, j) + down, {1, 0, 0});
    }
    engine::MeshRef mesh = b.build("Ground");
    // Each face (three vertices of its own) takes one colour between the ground's two; the
    // skirts take the colour of the flats. The colours are the vertices' own, so the ground
    // needs no texture.
    mesh->colors.resize(mesh->positions.size());
    for (std::size_t i = 0; i + 2 < mesh->positions.size(); i += 3) {
        float t = 0.0f;
        if (i < faces) {
            const glm::vec3 n = mesh->normals[i];
            const float slope = 1.0f - std::clamp(n.y, 0.0f, 1.0f);
            t = std::max(slope - tone.slopeStart, 0.0f) * tone.slopeWeight;
            if (glm::length(tone.lee) > 0.0f)
                t += std::max(glm::dot(glm::vec3(n.x, 0.0f, n.z), tone.lee), 0.0f) * 2.2f;
            const float height =
                (mesh->positions[i].y + mesh->positions[i + 1].y + mesh->positions[i + 2].y) / 3.0f;
            t += (height - lowest) / span * 0.15f;  // higher ground a shade darker
            t += (hash01(static_cast<int>(i) * step + seed * 7919, 7) - 0.5f) * tone.jitter;
        }
        const glm::vec4 colour = glm::mix(tone.flat, tone.steep, std::clamp(t, 0.0f, 1.0f));
        mesh->colors[i] = mesh->colors[i + 1] = mesh->colors[i + 2] = colour;
    }
    return mesh;
}

}  // namespace

GameObject& addTerrainLook(engine::Engine& e, GameObject& go, const engine::HeightField& field,
                           glm::vec3 size, glm::vec4 color, const std::string& pattern,
                           glm::vec4 secondColor) {
    const GroundTone tone = toneFor(pattern, color, secondColor);
    const float lowest = *std::min_element(field.heights.begin(), field.heights.end()) * size.y;
    const float highest = *std::max_element(field.heights.begin(), field.heights.end()) * size.y;
    const float span = std::max(highest - lowest, 1.0f);
    auto material = std::make_shared<engine::Material>(go.name() + " Ground");
    material->setFloat("_Glossiness", pattern == "snow" ? 0.35f : 0.05f);
    auto& shape = go.addComponent<TerrainShape>();
    shape.field = std::make_shared<const engine::HeightField>(field);
    shape.size = {size.x, size.z};
    shape.lowest = lowest;
    shape.highest = highest;

    // The ground in square chunks, so that the renderer leaves out the ones the camera does not
    // see, each with a coarse mesh for when it is far (TerrainDetail swaps them).
    GameObject& surface = e.createObject("Surface", &go);
    auto& detail = surface.addComponent<TerrainDetail>();
    const glm::vec2 cell(size.x / static_cast<float>(field.columns - 1),
                         size.z / static_cast<float>(field.rows - 1));
    const glm::vec3 origin = go.transform().position();
    int chunk = 0;
    for (int r0 = 0; r0 + 1 < field.rows; r0 += kChunkCells)
        for (int c0 = 0; c0 + 1 < field.columns; c0 += kChunkCells) {
            const ChunkArea area{c0,
                                 r0,
                                 {std::min(kChunkCells, field.columns - 1 - c0),
                                  std::min(kChunkCells, field.rows - 1 - r0)}};
            const glm::vec2 lo(-size.x * 0.5f + cell.x * static_cast<float>(c0),
                               -size.z * 0.5f + cell.y * static_cast<float>(r0));
            const glm::vec2 hi = lo + cell * glm::vec2(static_cast<float>(area.cells.x),
                                                       static_cast<float>(area.cells.y));
            const glm::vec2 centre = (lo + hi) * 0.5f;
            TerrainDetail::Chunk c;
            c.detailed = chunkMesh(field, area, 1, cell, size.y, tone, lowest, span, chunk);
            c.coarse = chunkMesh(field, area, kCoarseStep, cell, size.y, tone, lowest, span, chunk);
            GameObject& piece = addShape(e, surface, "Chunk" + std::to_string(chunk++), c.detailed,
                                         material, {centre.x, 0.0f, centre.y});
            c.renderer = *piece.getComponent<engine::MeshRenderer>();
            shape.pieces.push_back({c.detailed, centre});
            shape.pieces.push_back({c.coarse, centre});
            c.lo = lo + glm::vec2(origin.x, origin.z);
            c.hi = hi + glm::vec2(origin.x, origin.z);
            detail.chunks.push_back(std::move(c));
        }
    return surface;
}

GameObject& addRunwayLook(engine::Engine& e, GameObject& go, glm::vec2 size) {
    // The world's scenery keeps off the strip and the airport beside it.
    go.addComponent<SceneryClearing>().halfSize = {size.x * 0.5f + 350.0f, size.y * 0.5f + 250.0f};
    GameObject& surface = e.createObject("Surface", &go);
    // The strip: markings along its length, tiled so the dashes keep a runway's rhythm.
    engine::MeshBuilder strip;
    strip.setTransform({0.0f, 0.02f, 0.0f}).plane({size.x, size.y}, 1, {1.0f, 1.0f});
    auto paint = shared("Runway", [] {
        return makeMaterial("Runway", {0.2f, 0.2f, 0.22f, 1.0f}, "runway",
                            {0.95f, 0.95f, 0.9f, 1.0f});
    });
    addRenderer(surface, strip.build("Runway"), paint);
    // Shoulders and the slab's sides, a shade lighter than the strip.
    engine::MeshBuilder edge;
    for (const float side : {-1.0f, 1.0f}) {
        edge.setTransform({side * (size.x * 0.5f + 2.0f), 0.005f, 0.0f})
            .box({4.0f, 0.03f, size.y + 8.0f});
    }
    edge.setTransform({0.0f, 0.005f, size.y * 0.5f + 2.0f}).box({size.x, 0.03f, 4.0f});
    edge.setTransform({0.0f, 0.005f, -size.y * 0.5f - 2.0f}).box({size.x, 0.03f, 4.0f});
    auto shoulder = shared("RunwayShoulder", [] {
        return makeMaterial("RunwayShoulder", {0.42f, 0.41f, 0.38f, 1.0f}, "asphalt");
    });
    addShape(e, surface, "Shoulders", edge.build("Shoulders"), shoulder);
    // Edge lights every 50 m and green threshold lights across both ends.
    engine::MeshBuilder lamps;
    for (float z = -size.y * 0.5f; z <= size.y * 0.5f + 0.1f; z += 50.0f)
        for (const float side : {-1.0f, 1.0f})
            lamps.setTransform({side * (size.x * 0.5f + 1.0f), 0.25f, z}).box({0.5f, 0.5f, 0.5f});
    auto white = shared("RunwayLamp", [] {
        return makeGlowMaterial("RunwayLamp", {1.0f, 0.95f, 0.8f, 1.0f}, 1.2f);
    });
    addShape(e, surface, "EdgeLights", lamps.build("EdgeLights"), white);
    engine::MeshBuilder ends;
    for (const float end : {-1.0f, 1.0f})
        for (float x = -size.x * 0.5f; x <= size.x * 0.5f + 0.1f; x += size.x / 8.0f)
            ends.setTransform({x, 0.25f, end * (size.y * 0.5f + 1.5f)}).box({0.6f, 0.5f, 0.6f});
    auto green = shared("ThresholdLamp", [] {
        return makeGlowMaterial("ThresholdLamp", {0.3f, 1.0f, 0.45f, 1.0f}, 1.2f);
    });
    addShape(e, surface, "ThresholdLights", ends.build("ThresholdLights"), green);
    return surface;
}

GameObject& addBuildingLook(engine::Engine& e, GameObject& go, glm::vec3 size, glm::vec4 color,
                            const std::string& pattern) {
    go.addComponent<SceneryClearing>().halfSize = glm::vec2(size.x, size.z) * 0.5f + 12.0f;
    engine::MeshBuilder walls;
    looks::tiledBox(walls, size, {12.0f, 28.0f}, {0.0f, size.y * 0.5f, 0.0f});
    const std::string key = "Facade " + pattern + " " + colourKey(color);
    auto facade = shared(key, [&] {
        return makeMaterial(key, color, pattern, {0.22f, 0.32f, 0.45f, 1.0f});
    });
    GameObject& shape = addShape(e, go, "Shape", walls.build("Walls"), facade);

    // Houses and barns (timber or brick, low) get a gable roof; the rest a flat roof with a
    // parapet and plant rooms, and towers a crown and an antenna.
    if ((pattern == "planks" || pattern == "bricks") && size.y < 15.0f) {
        engine::MeshBuilder gable;
        const float rise = size.x * 0.38f;
        gable.setTransform({0.0f, size.y + rise * 0.5f, 0.0f})
            .taperedBox({size.x + 1.2f, rise, size.z + 1.2f}, {0.02f, 1.0f});
        auto tiles = shared("GableRoof", [] {
            return makeMaterial("GableRoof", {0.3f, 0.28f, 0.28f, 1.0f}, "stripes",
                                {0.26f, 0.24f, 0.24f, 1.0f});
        });
        addShape(e, go, "Roof", gable.build("Roof"), tiles);
        return shape;
    }
    engine::MeshBuilder roof;
    const float top = size.y;
    const float rim = std::min(size.x, size.z) * 0.04f + 0.4f;
    for (const float side : {-1.0f, 1.0f}) {
        roof.setTransform({side * (size.x * 0.5f - rim * 0.5f), top + 0.6f, 0.0f})
            .box({rim, 1.2f, size.z});
        roof.setTransform({0.0f, top + 0.6f, side * (size.z * 0.5f - rim * 0.5f)})
            .box({size.x, 1.2f, rim});
    }
    const float seed =
        hash01(static_cast<int>(size.x * 7 + size.y * 13), static_cast<int>(size.z * 3));
    const bool tower = size.y > 1.6f * std::max(size.x, size.z);
    if (tower) {
        roof.setTransform({0.0f, top + 2.5f, 0.0f}).box({size.x * 0.7f, 5.0f, size.z * 0.7f});
        roof.setTransform({0.0f, top + 5.0f + size.y * 0.08f, 0.0f})
            .cylinder(0.5f, 0.15f, size.y * 0.16f, 6, true, true);
    } else {
        roof.setTransform({size.x * (0.2f - 0.3f * seed), top + 1.75f, size.z * 0.15f})
            .box({size.x * 0.3f, 3.5f, size.z * 0.3f});
        roof.setTransform({-size.x * 0.22f, top + 1.0f, -size.z * (0.1f + 0.2f * seed)})
            .cylinder(1.4f, 1.4f, 2.0f, 8, true, true);
    }
    auto plant = shared("RoofPlant", [] {
        return makeMaterial("RoofPlant", {0.5f, 0.5f, 0.52f, 1.0f}, "metal",
                            {0.62f, 0.62f, 0.64f, 1.0f});
    });
    addShape(e, go, "Roof", roof.build("Roof"), plant);
    return shape;
}

void addTreeLook(engine::Engine& e, GameObject& go, float height, glm::vec4 color,
                 const std::string& crown) {
    const float trunk = crown == "cone" ? height * 0.22f : height * 0.38f;
    engine::MeshBuilder stem;
    stem.setTransform({0.0f, trunk * 0.5f, 0.0f})
        .cylinder(height * 0.045f, height * 0.03f, trunk, 5, false, true);
    auto bark = shared("Bark", [] { return makeMaterial("Bark", {0.36f, 0.25f, 0.16f, 1.0f}); });
    addShape(e, go, "Trunk", stem.build("Trunk"), bark);

    engine::MeshBuilder leaves;
    const float spin =
        hash01(static_cast<int>(height * 100.0f), static_cast<int>(color.g * 1000.0f));
    if (crown == "cone") {
        // A fir: three stacked cones, each narrower.
        const float crownHeight = height - trunk * 0.6f;
        for (int i = 0; i < 3; ++i) {
            const float k = static_cast<float>(i);
            const float h = crownHeight * (0.5f - 0.08f * k);
            const float y =
                trunk * 0.6f + crownHeight * (0.18f + 0.27f * k) + h * 0.5f - crownHeight * 0.12f;
            leaves
                .setTransform({0.0f, y, 0.0f},
                              glm::angleAxis(spin * 6.0f + k, glm::vec3(0.0f, 1.0f, 0.0f)))
                .cylinder(height * (0.3f - 0.07f * k), 0.0f, h, 7, true, true);
        }
    } else {
        // A broadleaf: a big faceted ball and two smaller ones.
        const float r = (height - trunk) * 0.42f;
        const float y = trunk + r * 0.8f;
        leaves.setTransform({0.0f, y, 0.0f}, glm::angleAxis(spin * 6.0f, glm::vec3(0, 1, 0)))
            .sphere(r, 7, 5, true);
        leaves.setTransform({r * 0.55f, y + r * 0.35f, r * 0.2f}).sphere(r * 0.62f, 6, 4, true);
        leaves.setTransform({-r * 0.45f, y + r * 0.25f, -r * 0.35f}).sphere(r * 0.58f, 6, 4, true);
    }
    const std::string key = "Leaves " + colourKey(color);
    auto foliage = shared(key, [&] {
        auto m = makeMaterial(key, color);
        m->setFloat("_Glossiness", 0.05f);
        return m;
    });
    addShape(e, go, "Crown", leaves.build("Crown"), foliage);
}

GameObject& addPropLook(engine::Engine& e, GameObject& go, const std::string& shape, glm::vec3 size,
                        glm::vec4 color, const std::string& pattern) {
    engine::MeshBuilder b;
    if (shape == "box") {
        b.box(size);
    } else if (shape == "cylinder") {
        b.setTransform(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), {1.0f, 1.0f, size.z / size.x})
            .cylinder(size.x * 0.5f, size.x * 0.5f, size.y, 10, true, true);
    } else if (shape == "cone") {
        b.setTransform(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), {1.0f, 1.0f, size.z / size.x})
            .cylinder(size.x * 0.5f, 0.0f, size.y, 10, true, true);
    } else {
        b.setTransform(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), size).sphere(0.5f, 10, 6, true);
    }
    const std::string key = "Prop " + pattern + " " + colourKey(color);
    auto material =
        shared(key, [&] { return makeMaterial(key, color, pattern, shade(color, 0.8f)); });
    return addShape(e, go, "Shape", b.build(shape), material);
}

GameObject& addCrateLook(engine::Engine& e, GameObject& go, glm::vec3 size) {
    engine::MeshBuilder b;
    b.box(size * 0.96f);
    // The frame: an edge batten along each of the box's twelve edges.
    const glm::vec3 h = size * 0.5f;
    const float t = std::min({size.x, size.y, size.z}) * 0.08f;
    for (const float a : {-1.0f, 1.0f})
        for (const float c : {-1.0f, 1.0f}) {
            b.setTransform({a * (h.x - t * 0.5f), 0.0f, c * (h.z - t * 0.5f)}).box({t, size.y, t});
            b.setTransform({0.0f, a * (h.y - t * 0.5f), c * (h.z - t * 0.5f)}).box({size.x, t, t});
            b.setTransform({a * (h.x - t * 0.5f), c * (h.y - t * 0.5f), 0.0f}).box({t, t, size.z});
        }
    auto wood = shared("Crate", [] {
        return makeMaterial("Crate", {0.62f, 0.45f, 0.26f, 1.0f}, "planks",
                            {0.5f, 0.35f, 0.2f, 1.0f});
    });
    return addShape(e, go, "Shape", b.build("Crate"), wood);
}

}  // namespace content
