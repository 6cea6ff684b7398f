#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/gameplay/PlaneCatalog.h"
#include "engine/core/Engine.h"
#include "engine/render/Assets.h"

namespace content {

// Builds plane `index` of the catalogue, inactive, as the level start expects it: an object
// "Plane" + index tagged "Player" with its rigid body and flight model, the two-axis input
// adapter (enabled), the four-axis adapter, the autopilot and the route follower (disabled);
// child 0 the wreck (inactive), child 1 the intact model, then the collision shapes, the landing
// gear (three wheels under "Gear"), the collector volume tagged "checkCollector", the spinning
// parts (the flight model's two slots: a single-engine plane fills slot 0 only; propellers,
// jet turbines seen in their nozzles, or a helicopter's rotor and tail rotor, each turned by
// the flight model about its own z axis, hanging from a "...Mount" object when that axis is not
// the plane's forward axis), the two engine fires (inactive), the trail and the boost effect
// (inactive). The plane's origin lies on the ground under its wheels, so a spawn point on a
// runway's surface stands it there.
//
// The intact model (child 1) draws with four materials: "Body" (the paint), "Trim" (tyres,
// blades, bare metal), "Glass" and "Lights". The paint is the plane's first gameplay material:
// its detail and emission maps ("_DetailAlbedoMap", "_EmissionMap") carry the paint scheme, so
// that swapping them (as the gameplay plane's material component does every frame from the
// stored "TextureGameplay") repaints the plane: the plane carries that component,
// ChangeMaterialProp, with its paint and the three schemes' textures, so it flies in the scheme
// picked in the hangar. The first overload wears the scheme stored under "TextureGameplay" (0 to
// 2; anything else wears scheme 0).
engine::GameObject& buildPlane(engine::Engine& e, const PlaneEntry& entry, int index,
                               engine::GameObject* parent = nullptr);
engine::GameObject& buildPlane(engine::Engine& e, const PlaneEntry& entry, int index,
                               int paintScheme, engine::GameObject* parent);

// The plane's three paint schemes as the textures its paint material's detail map takes, in
// the order of "TextureGameplay": the gameplay plane material component's `planeDetailMap1`.
std::array<engine::TextureRef, kPaintSchemes> paintSchemeTextures(const PlaneEntry& entry);
// Puts a scheme on a paint material (the detail and the emission map).
void applyPaintScheme(engine::Material& paint, const engine::TextureRef& scheme);

// A plane's looks alone, for showing it off (the hangar's turntable, the skins screen): the
// parts its intact model draws, "Body" (in `paint`) first, then "Trim", "Glass", "Lights", the
// retractable gear's "GearDoors" and "GearWheels" where it has them, and its propellers, rotors
// or turbines standing still (named after them: "Propeller", "Rotor", ...). Each is a mesh with
// its material and its place in the plane's frame; there is no physics, flight code or effect.
struct PlaneLookPart {
    std::string name;
    engine::MeshRef mesh;
    engine::MaterialRef material;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
std::vector<PlaneLookPart> planeLookParts(const PlaneEntry& entry,
                                          const engine::MaterialRef& paint);
// Builds the parts, in that order, as the children of a new object `name` under `parent`.
engine::GameObject& buildPlaneLook(engine::Engine& e, const PlaneEntry& entry,
                                   const engine::MaterialRef& paint, const std::string& name,
                                   engine::GameObject* parent = nullptr);
// A paint for showing a plane off whose main texture carries the scheme, as the hangar swaps
// it (the gameplay paint keeps the scheme in its detail map instead).
engine::MaterialRef showcasePaint(const PlaneEntry& entry, const engine::TextureRef& scheme);
// The plane's three schemes as main textures for a showcase paint, in the order of
// "TextureGameplay".
std::array<engine::TextureRef, kPaintSchemes> showcaseSchemeTextures(const PlaneEntry& entry);

}  // namespace content
