#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace content {

// One of a plane's three paint schemes: its name (for the hangar), the main colour and the
// accent colour (tail, stripes, cowling, tips: each model says where).
struct PaintScheme {
    std::string name;
    glm::vec4 main{1.0f};
    glm::vec4 accent{1.0f};
};

// The planes of the gameplay scene, index 0 to 14, as the asset "planes" lists them:
//     {"planes": [{"name": "Piper Cub", "planeSpeed": 7, "campos": [0, 2.5, 0],
//                  "mass": 1.2, "drag": 0.3, "angularDrag": 0.15,
//                  "model": {"kind": "cub", "length": 7, "wingspan": 10.5,
//                            "paints": [{"name": "Cub Yellow", "main": [r, g, b],
//                                        "accent": [r, g, b]}, ... three in all]}}, ...]}
// planeSpeed: the race factor (engine power = race slider value x planeSpeed); campos: where the
// plane puts the chase cameras' pivot (metres in its own frame); mass, drag, angularDrag: its
// rigid body. model: the look and the size of its collision shapes. "kind" picks the model
// (content/looks/PlaneModels.cpp lists them: cub, trainer, jet-trainer, bush, twin-utility,
// regional-jet, cargo, biplane, racer, twin-boom, helicopter, floatplane, triplane, fighter,
// alien); the kind fixes the number of engines (the flight model's one or two propeller slots:
// propellers, jet turbines or rotors) and whether the wing sits high or low. The paints are the
// three schemes the hangar offers, in the order of the stored "TextureGameplay" (0, 1, 2).
struct PlaneSpec {
    std::string name;
    float planeSpeed = 1.0f;
    glm::vec3 campos{0.0f};
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::string kind = "cub";
    float length = 7.0f;
    float wingspan = 10.0f;
    int engines = 1;
    bool highWing = true;
    std::array<PaintScheme, 3> paints;
};

constexpr int kPlaneCount = 15;
constexpr int kPaintSchemes = 3;

// Reads and checks the catalogue: exactly kPlaneCount planes, each of a known kind with three
// paints.
std::vector<PlaneSpec> readPlaneCatalog(engine::AssetStore& assets);

}  // namespace content
