#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "content/gameplay/PlaneCatalog.h"
#include "engine/core/Engine.h"

// The looks of the campaign's own landmarks, in the style of content/gameplay/Looks.h (the same
// rules: a helper adds renderers and effects under the object it is given, never a collider or a
// game component, and returns what a builder wires; forward is +z, up +y, metres).
namespace content {

// --- water -------------------------------------------------------------------------------------

// A sheet of water: child "Surface", a flat plane of `size` (x, z) centred on the object, its
// top at the object's height, in `color` over a rippled pattern repeating every 40 m. Its
// material is its own, so a component may move its texture (the water's flow). The world's
// scenery keeps off it.
engine::GameObject& addWaterLook(engine::Engine& e, engine::GameObject& go, glm::vec2 size,
                                 glm::vec4 color);

// --- landmarks ---------------------------------------------------------------------------------

// A lighthouse `height` tall standing on the object: child "Tower" (a striped tapering tower
// with its gallery and lantern) and child "Beam", two long glowing beams crossing at the
// lantern; the beam turns about its own y axis (put the turning component on it).
engine::GameObject& addLighthouseLook(engine::Engine& e, engine::GameObject& go, float height);
// A big wheel of `diameter` standing on the object, facing along z: child "Stand" (two
// A-frames) and child "Wheel" (the rim, spokes and gondolas) turning about its own x axis at the
// hub (put the spinning component on it).
engine::GameObject& addFerrisWheelLook(engine::Engine& e, engine::GameObject& go, float diameter);
// A hot-air balloon standing on the object (the basket's floor at its origin): child "Envelope"
// in `color` and its stripes, child "Basket".
void addBalloonLook(engine::Engine& e, engine::GameObject& go, glm::vec4 color);
// A banner of `size` (width, height) between two poles standing on the object: child "Cloth",
// striped in `color` and `secondColor`, whose material is its own (a scrolling component moves
// its texture).
engine::GameObject& addBannerLook(engine::Engine& e, engine::GameObject& go, glm::vec2 size,
                                  glm::vec4 color, glm::vec4 secondColor);
// A flat see-through picture of `size` (width, height) centred on the object, drawn from both
// sides: child "Sprite" in `color` over `pattern` (a cloud, a puff of smoke). Put the
// camera-facing component on the object.
engine::GameObject& addSpriteLook(engine::Engine& e, engine::GameObject& go, glm::vec2 size,
                                  glm::vec4 color, const std::string& pattern);

// --- rescue ------------------------------------------------------------------------------------

// A signal fire `size` tall standing on the object: child "Logs", child "Flames" (a glowing
// flip-book picture centred above the logs, its material its own: put the flip-book component on
// it) and child "Smoke" (a playing smoke column).
engine::GameObject& addSignalFireLook(engine::Engine& e, engine::GameObject& go, float size);
// A supply crate of `size` under its parachute, centred on the crate: child "Shape" (the crate)
// and child "Parachute" (the canopy and its lines).
void addSupplyCrateLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size);

// --- planes ------------------------------------------------------------------------------------

// A plane of the catalogue as a model only (no body, no colliders, no flight model), standing
// on the object in its first paint scheme: child "Model" with its paint, trim, glass, lights,
// gear and propellers.
engine::GameObject& addParkedPlaneLook(engine::Engine& e, engine::GameObject& go,
                                       const PlaneEntry& plane);

}  // namespace content
