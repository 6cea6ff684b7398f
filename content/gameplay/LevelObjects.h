#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/gameplay/AssetReader.h"
#include "content/route/LevelRoute.h"
#include "engine/core/Engine.h"

namespace content {

// The objects of a level or environment asset. Each entry of the asset's "objects" array is one
// object:
//
//     {"type": "checkpoint", "name": "Checkpoint1", "position": [0, 80, 900],
//      "rotation": [0, 15, 0], "radius": 30}
//
// Every object has a "type" (one of the kinds below), a "name" (unique in the asset: the
// object's name in the scene, so drivers and tests reach it by path), and optionally
// "position" (metres), "rotation" (degrees about x, y, z), "scale", "tag" (overrides the kind's
// tag) and "active" (false to start hidden). The other keys belong to the kind; an unknown key
// is an error. To add a kind, write its builder and add one line to the table in
// LevelObjects.cpp.
//
// Kinds: terrain, runway, checkpoint, finish, building, tree, prop, volume, boostring, spawnpos,
// cash, turret, military, storm, passenger, ladder, passengerreset, car, windmill, atmosphere,
// lesson, water, lighthouse, ferriswheel, banner, billboard, balloon, signalfire, supplycrate,
// boxzone, activator, inairwin, lessonend, parkedplanes, deadline, fuelburn (see
// LevelObjects.cpp and the files it names for their keys).
//
// Some keys name another object of the same asset (a checkpoint's "next" ring, a military
// trigger's "base"): the name of a top-level object, resolved once every object is built; an
// unknown name is an error at that key.
struct LevelBuild {
    LevelBuild(engine::Engine& e, engine::GameObject& levelRoot, LevelRoute* levelRoute = nullptr)
        : engine(e), root(levelRoot), route(levelRoute) {}

    engine::Engine& engine;
    engine::GameObject& root;
    LevelRoute* route = nullptr;  // levels have one; environments do not

    // Reads the object name under `key` and calls `wire` with that object once every object of
    // the asset exists.
    void refer(const AssetReader& r, std::string_view key,
               std::function<void(engine::GameObject&)> wire);

    // The asset's objects by name, and the wiring waiting for them (used by buildLevelObjects).
    std::map<std::string, engine::GameObject*, std::less<>> named;
    std::vector<std::function<void()>> links;
};

// Builds every object of the "objects" array under the build's root.
void buildLevelObjects(LevelBuild& build, const AssetReader& asset);

// The names of the kinds, in the order the table lists them.
std::vector<std::string_view> levelObjectKinds();

// Terrain heights as the terrain kind lays them out, for content that must fit the ground
// (route checks, spawn points): the height at a world x, z of a terrain object, or nothing when
// the point lies outside it.
struct TerrainSampler {
    glm::vec3 origin{0.0f};  // the terrain object's position: the grid is centred on it
    int columns = 0;
    int rows = 0;
    float cellSize = 1.0f;
    std::vector<float> heights;  // row-major, row 0 at the -z edge
    bool contains(float x, float z) const;
    float heightAt(float x, float z) const;
};
TerrainSampler readTerrain(const AssetReader& terrainObject);

}  // namespace content
