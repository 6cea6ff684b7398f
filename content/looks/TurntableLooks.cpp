/*
 * Builds a closed showroom from boxes under the given object, with its own air and sun, and a
 * turntable in the middle. Everything but the disc and its rim hangs on the object itself, so
 * turning the returned table leaves the room, lamps and plinth still.
 */
#include "content/looks/TurntableLooks.h"

#include "content/gameplay/Looks.h"
#include "content/looks/Atmosphere.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kRoomHalf = 45.0f;
constexpr float kRoomHeight = 26.0f;

GameObject& slab(engine::Engine& e, GameObject& parent, const char* name, glm::vec3 size,
                 glm::vec3 at, const engine::MaterialRef& look) {
    return addShape(e, parent, name, engine::meshes::box(size), look, at);
}

}  // namespace

GameObject& addShowroomLook(engine::Engine& e, GameObject& go) {
    auto& air = go.addComponent<Atmosphere>();
    air.ambientLight = {0.42f, 0.46f, 0.55f, 1.0f};
    air.sunColor = {1.0f, 0.95f, 0.86f, 1.0f};
    air.sunIntensity = 1.1f;
    air.sunAngles = {38.0f, 20.0f, 0.0f};
    GameObject& sun = e.createObject("Sun", &go);
    sun.addComponent<engine::Light>();
    // The light takes its angles from the Atmosphere, so the two agree on where the sun stands.
    sun.transform().setEulerAngles(air.sunAngles);

    const engine::MaterialRef floor = makeMaterial("Showroom Floor", {0.2f, 0.23f, 0.28f, 1.0f},
                                                   "concrete", {0.13f, 0.15f, 0.19f, 1.0f});
    floor->mainTextureScale = {10.0f, 10.0f};
    const engine::MaterialRef wall = makeMaterial("Showroom Wall", {0.1f, 0.15f, 0.24f, 1.0f},
                                                  "panels", {0.07f, 0.1f, 0.17f, 1.0f});
    wall->mainTextureScale = {8.0f, 3.0f};
    const engine::MaterialRef lamp =
        makeGlowMaterial("Showroom Lamp", {1.0f, 0.93f, 0.78f, 1.0f}, 1.2f);

    // Half the thickness below zero puts the floor's top at exactly y = 0, the level the plinth
    // stands on.
    slab(e, go, "Floor", {kRoomHalf * 2, 0.2f, kRoomHalf * 2}, {0, -0.1f, 0}, floor);
    slab(e, go, "BackWall", {kRoomHalf * 2, kRoomHeight, 0.5f}, {0, kRoomHeight * 0.5f, kRoomHalf},
         wall);
    slab(e, go, "FrontWall", {kRoomHalf * 2, kRoomHeight, 0.5f},
         {0, kRoomHeight * 0.5f, -kRoomHalf}, wall);
    slab(e, go, "LeftWall", {0.5f, kRoomHeight, kRoomHalf * 2}, {-kRoomHalf, kRoomHeight * 0.5f, 0},
         wall);
    slab(e, go, "RightWall", {0.5f, kRoomHeight, kRoomHalf * 2}, {kRoomHalf, kRoomHeight * 0.5f, 0},
         wall);
    slab(e, go, "Ceiling", {kRoomHalf * 2, 0.5f, kRoomHalf * 2}, {0, kRoomHeight, 0}, wall);
    // Lamp strips over the turntable and down the corners of the back wall.
    for (int i = 0; i < 5; ++i) {
        // The five strips lie at x = -32, -16, 0, 16 and 32. Their tops, at 25.6 + 0.15 = 25.75 m,
        // just meet the underside of the ceiling.
        const float x = (static_cast<float>(i) - 2.0f) * 16.0f;
        slab(e, go, "CeilingLamp", {0.8f, 0.3f, 22.0f}, {x, kRoomHeight - 0.4f, 0}, lamp);
    }
    // Set in by 0.5 m, each lamp touches the inner faces of the back and side walls, both at 44.75
    // m.
    for (const float x : {-1.0f, 1.0f})
        slab(e, go, "CornerLamp", {0.5f, kRoomHeight, 0.5f},
             {x * (kRoomHalf - 0.5f), kRoomHeight * 0.5f, kRoomHalf - 0.5f}, lamp);

    addShape(e, go, "Plinth", engine::meshes::cylinder(8.5f, 0.3f, 48),
             makeMaterial("Showroom Plinth", {0.08f, 0.09f, 0.11f, 1.0f}), {0, 0.15f, 0});
    GameObject& table = e.createObject("Turntable", &go);
    // The plinth ends at 0.3 m; the disc, 0.4 m thick and centred there, sinks 0.2 m into it and
    // rises to 0.5 m.
    table.transform().setLocalPosition({0, 0.3f, 0});
    addShape(e, table, "Disc", engine::meshes::cylinder(8.0f, 0.4f, 48),
             makeMaterial("Showroom Disc", {0.55f, 0.58f, 0.64f, 1.0f}, "metal",
                          {0.42f, 0.45f, 0.5f, 1.0f}),
             {0, 0.0f, 0});
    GameObject& rim =
        addShape(e, table, "Rim", engine::meshes::torus(8.0f, 0.1f, 64, 6),
                 makeGlowMaterial("Showroom Rim", {1.0f, 0.7f, 0.2f, 1.0f}, 0.6f), {0, 0.2f, 0});
    // The ring has to be tipped a quarter turn to lie flat around the disc's upper edge.
    rim.transform().setLocalEulerAngles({90, 0, 0});
    return table;
}

}  // namespace content
