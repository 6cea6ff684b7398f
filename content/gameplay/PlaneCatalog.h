#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/flight/AeroplaneControlSurfaceAnimator.h"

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
// "motion" (see PlaneMotion) gives its sound, propeller blur, control surfaces and exhaust.
// How a plane sounds and moves, the "motion" object of its entry:
//     "motion": {"engineSound": "cubEngine", "windSound": "wind",
//                "propeller": {"maxRpm": 2000, "blurStart": 0.25, "blurEnd": 0.5,
//                              "blur": [0.3, 0.5, 0.7, 0.9]},
//                "surfaces": [{"type": "Aileron", "amount": 20},
//                             {"type": "Rudder", "amount": 25, "finX": 0.2, "cant": 20}],
//                "exhaust": {"colour": [r, g, b, a], "minColour": [r, g, b, a]}}
// engineSound, windSound: the clips' names (the sound output makes a sound from the words of a
// name: one with "engine" drones, one with "wind" rushes). propeller: the blades' top speed and
// the throttle band over which they blur, with one blur texture per opacity (the first is never
// shown: below the band the blades show); it applies to every propeller and rotor of the model.
// surfaces: the moving control surfaces, of the types Aileron (a pair at the wing tips, the left
// one moving the other way), Elevator (a pair on the tail plane), Rudder, RuddervatorNegative and
// RuddervatorPositive (on the fin, or a pair of fins `finX` of the span out to each side, leaning
// out by `cant` degrees; a ruddervator pair puts the negative one on the left fin), with their
// deflection in degrees. exhaust: the jet flame at full throttle and at idle, behind every jet
// turbine of the model. Every key but the clips may be left out: no blur, no surfaces, no
// exhaust.
struct PlaneMotion {
    struct Surface {
        game::AeroplaneControlSurfaceAnimator::ControlSurface::Type type;
        float amount = 0.0f;
        float finX = 0.0f;  // fraction of the span
        float cant = 0.0f;  // degrees
    };
    std::string engineSound = "engine";
    std::string windSound = "wind";
    float maxRpm = 2000.0f;
    float blurStart = 0.25f;
    float blurEnd = 0.5f;
    std::vector<float> blurOpacities;
    std::vector<Surface> surfaces;
    bool exhaust = false;
    glm::vec4 exhaustColour{1.0f, 0.6f, 0.25f, 0.9f};
    glm::vec4 exhaustMinColour{0.6f, 0.6f, 0.65f, 0.3f};
};

struct PlaneEntry {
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
    PlaneMotion motion;
};

constexpr int kPlaneCount = 15;
constexpr int kPaintSchemes = 3;

// Reads and checks the catalogue: exactly kPlaneCount planes, each of a known kind with three
// paints.
std::vector<PlaneEntry> readPlaneCatalog(engine::AssetStore& assets);

}  // namespace content
