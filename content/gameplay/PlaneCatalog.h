#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace content {

// The planes of the gameplay scene, index 0 to 14, as the asset "planes" lists them:
//     {"planes": [{"name": "Piper Cub", "planeSpeed": 7, "campos": [0, 2.5, 0],
//                  "mass": 1.2, "drag": 0.3, "angularDrag": 0.15,
//                  "model": {"length": 7, "wingspan": 10.5, "engines": 1, "wing": "high",
//                            "body": [r, g, b], "wings": [r, g, b], "trim": [r, g, b]}}, ...]}
// planeSpeed: the race factor (engine power = race slider value x planeSpeed); campos: where the
// plane puts the chase cameras' pivot (metres in its own frame); mass, drag, angularDrag: its
// rigid body. model: the look and the size of its collision shapes; "engines" 1 turns a nose
// propeller, 2 two wing propellers.
struct PlaneSpec {
    std::string name;
    float planeSpeed = 1.0f;
    glm::vec3 campos{0.0f};
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float length = 7.0f;
    float wingspan = 10.0f;
    int engines = 1;
    bool highWing = true;
    glm::vec4 body{1.0f};
    glm::vec4 wings{1.0f};
    glm::vec4 trim{1.0f};
};

constexpr int kPlaneCount = 15;

// Reads and checks the catalogue: exactly kPlaneCount planes.
std::vector<PlaneSpec> readPlaneCatalog(engine::AssetStore& assets);

}  // namespace content
