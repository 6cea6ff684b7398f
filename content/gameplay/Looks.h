#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Assets.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// The looks of the gameplay scene: one low-poly style for the whole game. Faceted primitives in
// flat colours, a few generated patterns (see engine/render/gl/TexturePatterns.h), glow for what
// the player must find (rings, pickups, lights), translucent volumes for areas.
//
// The level-object builders own the objects, their colliders and their behaviour; they call the
// `add...Look` helpers below for what is drawn. A helper only adds renderers and effects: it
// creates its children under the object it is given (named as documented, so drivers and tests
// can reach them), never a collider or a game component, and returns what a builder may want to
// wire (the object a spinning or scrolling component goes on, the turret's heads). Ground
// and buildings also mark what the world's scenery should know: a terrain's shape
// (TerrainShape) and the ground it keeps off (SceneryClearing) go on the object itself.
//
// Forward is +z, up is +y, sizes in metres; a helper's shape stands on the object's origin
// unless it says it is centred.

// --- materials -------------------------------------------------------------------------------

// A material: `color` over a generated pattern (`secondColor` is the pattern's second colour).
// Colours with alpha below 1 make it translucent.
engine::TextureRef makeTexture(const std::string& name, glm::vec4 color,
                               const std::string& pattern = "plain",
                               glm::vec4 secondColor = {0.8f, 0.8f, 0.8f, 1.0f});
engine::MaterialRef makeMaterial(const std::string& name, glm::vec4 color,
                                 const std::string& pattern = "plain",
                                 glm::vec4 secondColor = {0.8f, 0.8f, 0.8f, 1.0f});
// A material that glows in its own colour (`strength` 0 to about 1.5) as well as being lit:
// rings, pickups, lamps, tracers.
engine::MaterialRef makeGlowMaterial(const std::string& name, glm::vec4 color,
                                     float strength = 0.8f);
// A see-through material drawn from both sides (volumes, glass, storm clouds); `additive`
// brightens what lies behind instead of covering it.
engine::MaterialRef makeClearMaterial(const std::string& name, glm::vec4 color,
                                      const std::string& pattern = "plain",
                                      glm::vec4 secondColor = {1.0f, 1.0f, 1.0f, 1.0f},
                                      bool additive = false);

// Gives an object a mesh renderer with one material.
engine::MeshRenderer& addRenderer(engine::GameObject& go, engine::MeshRef mesh,
                                  engine::MaterialRef material);
// A child object `name` of `parent` with a mesh renderer, at `position` (local).
engine::GameObject& addShape(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                             engine::MeshRef mesh, engine::MaterialRef material,
                             glm::vec3 position = glm::vec3(0.0f));

// A particle effect that waits, inactive, for the code that turns it on.
engine::ParticleSystem& addEffect(engine::Engine& e, engine::GameObject& parent,
                                  const std::string& name, const std::string& look, glm::vec4 color,
                                  bool active = false);

// --- ground and scenery ------------------------------------------------------------------------

// The ground of a terrain object: child "Surface", a faceted height-field over `size` (x, z;
// heights already in metres, so size.y is 1) centred on the object, in square chunks (children
// "Chunk0", ...) so the camera draws only the ones in view. Each face takes a shade between
// the ground's two colours by its slope, its height and a little chance: flats in `color`,
// banks towards `secondColor`; `pattern` says what ground it is ("grass", "sand": the lee of
// the dunes in shade, "snow": rock showing on steep faces, "rock", "dirt"). It is the same
// ground the collider feels.
engine::GameObject& addTerrainLook(engine::Engine& e, engine::GameObject& go,
                                   const engine::HeightField& field, glm::vec3 size,
                                   glm::vec4 color, const std::string& pattern,
                                   glm::vec4 secondColor);
// A runway's strip: child "Surface", a slab `size` (width, length) whose top lies at the
// object's height (0.02 above it, so it never flickers against flat ground), with its markings
// (edge lines, centre dashes, threshold bars), a border of grass-free shoulder and edge lights.
engine::GameObject& addRunwayLook(engine::Engine& e, engine::GameObject& go, glm::vec2 size);
// A building standing on the object: child "Shape" (walls of `size` with `pattern` in `color`,
// default windows) and a roof with its plant (child "Roof"). Its look follows its proportions:
// towers get a crown and an antenna, low blocks a flat roof with vents.
engine::GameObject& addBuildingLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size,
                                    glm::vec4 color, const std::string& pattern = "windows");
// A tree standing on the object: children "Trunk" and "Crown". `crown` is "cone" (a fir:
// stacked faceted cones) or "ball" (a broadleaf: clustered faceted spheres).
void addTreeLook(engine::Engine& e, engine::GameObject& go, float height, glm::vec4 color,
                 const std::string& crown = "cone");
// One primitive centred on the object: child "Shape". `shape` is "box", "cylinder", "cone" or
// "sphere"; `size` a box's edges, or a round shape's diameter, height and depth. Faceted.
engine::GameObject& addPropLook(engine::Engine& e, engine::GameObject& go, const std::string& shape,
                                glm::vec3 size, glm::vec4 color, const std::string& pattern);
// A crate (the boxes a level scatters), centred: child "Shape".
engine::GameObject& addCrateLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size);

// --- route markers -----------------------------------------------------------------------------

// A checkpoint ring around the object's z axis (fly through along +z): child "Ring", a glowing
// faceted ring of `radius` (to the middle of its tube) in `color`, with four marker fins. Put a
// spinning component on the returned "Ring".
engine::GameObject& addCheckpointRingLook(engine::Engine& e, engine::GameObject& go, float radius,
                                          glm::vec4 color = {1.0f, 0.75f, 0.1f, 1.0f});
// The burst shown when a ring is collected: an inactive spark effect child `name`.
engine::GameObject& addCelebrationEffect(engine::Engine& e, engine::GameObject& go,
                                         glm::vec4 color = {1.0f, 0.85f, 0.3f, 1.0f},
                                         const std::string& name = "Particles");
// A boost ring: child "Ring" (an electric-blue ring of `radius`) and, inside it, child
// "Arrows", a translucent disc of chevrons pointing along +z whose main texture offset a
// scrolling component moves (its material is its own).
struct BoostRingLook {
    engine::GameObject* ring = nullptr;
    engine::GameObject* arrows = nullptr;
};
BoostRingLook addBoostRingLook(engine::Engine& e, engine::GameObject& go, float radius);
// The finish gate: two striped pylons (children "PylonLeft", "PylonRight") under a chequered
// banner (child "Banner") spanning `size` (width, height, depth), centred on the object.
void addFinishGateLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size,
                       glm::vec4 color = {0.9f, 0.15f, 0.15f, 1.0f});

// --- volumes -----------------------------------------------------------------------------------
// Areas the plane reacts to, centred on the object, `size` their box: child "Shape".

// A fuel area: a translucent green column with a glowing fuel can turning in its middle
// (child "Can").
engine::GameObject& addFuelVolumeLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size);
// A booster area: translucent blue with chevrons along +z.
engine::GameObject& addBoosterVolumeLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size);
// A restricted area: red, hazard-striped translucent walls with no roof (seen from inside too).
engine::GameObject& addRestrictedAreaLook(engine::Engine& e, engine::GameObject& go,
                                          glm::vec3 size);
// Any other volume that should be seen: a faint box in `color`.
engine::GameObject& addVolumeLook(engine::Engine& e, engine::GameObject& go, glm::vec3 size,
                                  glm::vec4 color);

// --- the restricted area's guards --------------------------------------------------------------

// The machine-gun turret standing on the object: a sandbagged base and four heads (children
// "Head1" to "Head4", each turning freely about its own origin, barrels along its +z) with two
// muzzles each ("Muzzle1" and "Muzzle2" under every head, at the barrels' ends). Put the
// turret's component wherever the builder likes and wire `heads` and `muzzles` (muzzles 0 and 1
// belong to head 0, and so on).
struct TurretLook {
    std::array<engine::GameObject*, 4> heads{};
    std::array<engine::GameObject*, 8> muzzles{};
};
TurretLook addTurretLook(engine::Engine& e, engine::GameObject& go);
// A tracer round, centred, flying along +z: child "Shape" (glowing, additive).
engine::GameObject& addBulletLook(engine::Engine& e, engine::GameObject& go);
// A small military base around the object: tents, sandbags, a radar mast and a flag
// (child "Base"); no solid parts.
engine::GameObject& addMilitaryBaseLook(engine::Engine& e, engine::GameObject& go);

// --- people, traffic, weather, pickups ---------------------------------------------------------

// A passenger, 1.8 m tall, standing on the object and facing +z: child "Body" (legs, torso in
// `shirt`, arms, head). Variety: pass a different shirt colour per passenger.
engine::GameObject& addPassengerLook(engine::Engine& e, engine::GameObject& go,
                                     glm::vec4 shirt = {0.2f, 0.45f, 0.85f, 1.0f});
// Boarding stairs `width` wide rising at 45 degrees along +z from the object to a small platform
// `height` up: child "Stairs".
engine::GameObject& addLadderLook(engine::Engine& e, engine::GameObject& go, float height,
                                  float width = 2.0f);
// A car standing on the object, nose along +z, 4.3 m long: child "Body" (painted `color`, with
// its glass, bumpers, wheels and lamps).
engine::GameObject& addCarLook(engine::Engine& e, engine::GameObject& go, glm::vec4 color);
// A wind turbine `height` tall standing on the object, its rotor on the +z side of the mast:
// child "Mast" (with the nacelle) and child "Blades" (three blades turning about their own z
// axis at the hub; put the spinning component on it).
engine::GameObject& addWindmillLook(engine::Engine& e, engine::GameObject& go, float height);
// A storm's look inside the object that is the storm (centred on it, `size` its extent): child
// "Puffs", a dark towering cloud drawn see-through so a plane inside it stays visible; child
// "Rain" (playing) falling through it; child "Lightning" (playing), flickering flashes.
void addStormLook(engine::Engine& e, engine::GameObject& storm, glm::vec3 size);
// A cash pickup, centred: a glowing stack of banknotes under a turning gold coin (child
// "Coins": the object the pickup hides once it is taken), about `size` across.
engine::GameObject& addCashLook(engine::Engine& e, engine::GameObject& go, float size = 8.0f);

}  // namespace content
