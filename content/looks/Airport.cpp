/*
 * Builds the airport scenery as a single object tree of generated meshes and prepares, for four
 * environments, the textures that repaint it. buildAirport first fills the level's texture lists
 * from the paint table, then makes five materials that wear the green set, and passes them to the
 * builders of the ground, terminal, hangars, tower and services. Materials and textures are stored
 * on the level in matching order, so texture i of a list belongs on material i. Positions are
 * metres in the airport's frame, with the ground at y = 0.
 */
#include "content/looks/Airport.h"

#include <cmath>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using engine::GameObject;
using looks::Slot;

namespace {

// A colour as an airport material's texture must hold it: the material shows texture x detail
// x 2 with both the same texture.
glm::vec4 underDetail(glm::vec4 c) {
    // Solves 2 x t x t = c for t. A channel of 0.72 is stored as 0.6, since 0.6 x 0.6 x 2 = 0.72;
    // a full 1 becomes about 0.71, so the result stays within 0 to 1. Alpha is passed on
    // unchanged.
    return {std::sqrt(c.r * 0.5f), std::sqrt(c.g * 0.5f), std::sqrt(c.b * 0.5f), c.a};
}

// Converts both colours of the pattern, so use it only for materials that carry the same texture
// in the main and the detail slot; elsewhere the colours would come out wrong.
engine::TextureRef detailed(const std::string& name, const std::string& pattern, glm::vec4 color,
                            glm::vec4 second) {
    return makeTexture(name, underDetail(color), pattern, underDetail(second));
}

// The colours of one environment, in pairs of a base and its pattern's second colour (facade with
// glass, walls with wallLines, roof with roofLines, apron with joints). The tower has one colour
// and derives its second by shading.
struct EnvironmentPaint {
    const char* name;
    glm::vec4 facade, glass, walls, wallLines, roof, roofLines, apron, joints, tower;
};

// Each name is used twice: as the prefix of its textures' names and to choose the level's lists in
// buildAirport. There the last branch takes any name other than the first three, so a fifth row
// would overwrite the snow lists unless it got a branch of its own.
constexpr EnvironmentPaint kPaints[] = {
    {"Desert",
     {0.84f, 0.72f, 0.54f, 1},
     {0.3f, 0.36f, 0.42f, 1},
     {0.78f, 0.66f, 0.5f, 1},
     {0.62f, 0.5f, 0.36f, 1},
     {0.7f, 0.44f, 0.32f, 1},
     {0.58f, 0.36f, 0.26f, 1},
     {0.66f, 0.6f, 0.5f, 1},
     {0.56f, 0.5f, 0.42f, 1},
     {0.9f, 0.82f, 0.66f, 1}},
    {"Green",
     {0.88f, 0.88f, 0.86f, 1},
     {0.3f, 0.4f, 0.5f, 1},
     {0.66f, 0.7f, 0.74f, 1},
     {0.5f, 0.54f, 0.58f, 1},
     {0.55f, 0.57f, 0.6f, 1},
     {0.45f, 0.47f, 0.5f, 1},
     {0.5f, 0.5f, 0.49f, 1},
     {0.41f, 0.41f, 0.4f, 1},
     {0.92f, 0.92f, 0.9f, 1}},
    {"City",
     {0.62f, 0.66f, 0.72f, 1},
     {0.22f, 0.3f, 0.42f, 1},
     {0.56f, 0.6f, 0.66f, 1},
     {0.44f, 0.48f, 0.54f, 1},
     {0.4f, 0.42f, 0.46f, 1},
     {0.32f, 0.34f, 0.37f, 1},
     {0.42f, 0.42f, 0.44f, 1},
     {0.34f, 0.34f, 0.36f, 1},
     {0.78f, 0.8f, 0.84f, 1}},
    {"Snow",
     {0.86f, 0.86f, 0.9f, 1},
     {0.26f, 0.34f, 0.46f, 1},
     {0.72f, 0.22f, 0.17f, 1},
     {0.56f, 0.16f, 0.13f, 1},
     {0.95f, 0.96f, 1.0f, 1},
     {0.84f, 0.87f, 0.92f, 1},
     {0.62f, 0.65f, 0.7f, 1},
     {0.84f, 0.87f, 0.93f, 1},
     {0.96f, 0.96f, 0.98f, 1}},
};

// The order terminal, hangar walls, roofs must stay that of level.airportMaterial, because the
// lists are matched by index.
std::vector<engine::TextureRef> airportTextures(const EnvironmentPaint& p) {
    const std::string env = p.name;
    return {detailed(env + "Terminal", "windows", p.facade, p.glass),
            detailed(env + "HangarWalls", "panels", p.walls, p.wallLines),
            detailed(env + "Roofs", "metal", p.roof, p.roofLines)};
}

// Apron, then tower, as in level.airportMainMaterial. These two materials have no detail map, so
// their colours go in as they are, without underDetail.
std::vector<engine::TextureRef> mainTextures(const EnvironmentPaint& p) {
    const std::string env = p.name;
    return {makeTexture(env + "Apron", p.apron, "concrete", p.joints),
            makeTexture(env + "Tower", p.tower, "concrete", looks::shade(p.tower, 0.85f))};
}

// Puts the same texture in the main and the detail slot, which is what the colours made by
// detailed() count on. A repaint has to change both slots together, or the colours shift.
engine::MaterialRef swappable(const std::string& name, const engine::TextureRef& start) {
    auto m = std::make_shared<engine::Material>(name);
    m->setMainTexture(start);
    m->setTexture("_DetailAlbedoMap", start);
    m->setFloat("_Glossiness", 0.2f);
    return m;
}

// Adds a box collider in the object's own frame; since the centre is the middle of the box,
// callers pass half the height as y to stand it on the ground.
void solid(GameObject& go, glm::vec3 size, glm::vec3 centre) {
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setCenter(centre);
}

// A strip of pavement lying on the ground along z (rotated by `yaw` about y), its pattern along
// its length every `repeat` metres.
engine::MeshRef pavement(glm::vec2 size, float repeat) {
    engine::MeshBuilder b;
    // The pattern repeats a whole number of times, and at least once: 700 m at 40 m is 17.5 and
    // rounds to 18 repeats, 44 m at 40 m gives 1. Across the width it is laid once.
    b.plane(size, 1, {1.0f, std::max(1.0f, std::round(size.y / repeat))});
    return b.build("Pavement");
}

void buildGround(engine::Engine& e, GameObject& airport, const engine::MaterialRef& apron) {
    auto taxi =
        makeMaterial("Taxiway", {0.25f, 0.25f, 0.27f, 1.0f}, "road", {0.95f, 0.78f, 0.15f, 1.0f});
    // The layers lie at different heights, taxiway 0.04, links 0.03 and apron 0.02, so that
    // overlapping pavement does not flicker for want of a clear order in depth.
    const float y = 0.04f;
    addShape(e, airport, "Taxiway", pavement({16.0f, 700.0f}, 40.0f), taxi, {62.0f, y, -40.0f});
    for (const float z : {-360.0f, -40.0f, 280.0f}) {
        GameObject& link = addShape(e, airport, "TaxiLink", pavement({14.0f, 44.0f}, 40.0f), taxi,
                                    {43.0f, y - 0.01f, z});
        // The quarter turn lays the 44 m length along x, from 21 to 65, so each link runs under
        // the taxiway, whose near edge is at x = 54.
        link.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }
    addShape(e, airport, "Apron", pavement({120.0f, 280.0f}, 280.0f), apron,
             {131.0f, y - 0.02f, -190.0f});
}

void buildTerminal(engine::Engine& e, GameObject& airport, const engine::MaterialRef& facade,
                   const engine::MaterialRef& roof) {
    GameObject& terminal = e.createObject("Terminal", &airport);
    terminal.transform().setLocalPosition({212.0f, 0.0f, -200.0f});
    const glm::vec3 size{34.0f, 14.0f, 110.0f};
    // The box covers the main block only, from the ground to 14 m; the roof, its plant and the jet
    // bridges reach beyond it.
    solid(terminal, size, {0.0f, size.y * 0.5f, 0.0f});
    engine::MeshBuilder walls;
    // Only the sides are built, as the roof slab closes the top.
    looks::tiledBox(walls, size, {12.0f, 28.0f}, {0.0f, size.y * 0.5f, 0.0f}, looks::kSides);
    addShape(e, terminal, "Walls", walls.build("TerminalWalls"), facade);
    // A glass curtain wall along the apron side, an overhanging roof with its plant.
    engine::MeshBuilder glass;
    // The pane is centred 0.3 m outside the wall and is 0.4 m thick, so its back stands 0.1 m
    // clear of the wall and the two surfaces never coincide. It faces -x, where the apron lies.
    glass.setTransform({-size.x * 0.5f - 0.3f, 6.0f, 0.0f}).box({0.4f, 8.0f, size.z * 0.8f});
    auto curtain = looks::shared("TerminalGlass", [] {
        auto m = makeMaterial("TerminalGlass", {0.3f, 0.45f, 0.6f, 1.0f}, "stripes",
                              {0.22f, 0.34f, 0.48f, 1.0f});
        m->setFloat("_Glossiness", 0.9f);
        m->mainTextureScale = {1.0f, 3.0f};
        return m;
    });
    addShape(e, terminal, "Glass", glass.build("TerminalGlass"), curtain);
    engine::MeshBuilder top;
    // The slab rests on the walls, from 14 to 15.2 m. It is 8 m wider than the block but shifted
    // by -2, so it overhangs 6 m on the apron side and 2 m at the back.
    top.setTransform({-2.0f, size.y + 0.6f, 0.0f}).box({size.x + 8.0f, 1.2f, size.z + 6.0f});
    top.setTransform({6.0f, size.y + 3.0f, -20.0f}).box({10.0f, 3.6f, 18.0f});
    top.setTransform({6.0f, size.y + 2.0f, 25.0f}).box({8.0f, 2.0f, 12.0f});
    addShape(e, terminal, "Roof", top.build("TerminalRoof"), roof);
    // Jet bridges reaching out over the apron.
    engine::MeshBuilder bridges;
    for (const float z : {-30.0f, 15.0f}) {
        // Each bridge starts at the wall and runs 24 m towards -x, to x = 171 in the airport's
        // frame, over the apron that ends at 191. The leg under its far end is 4.4 m tall and runs
        // up into the bridge, whose floor is at 3.5 m, so no gap shows.
        bridges.setTransform({-size.x * 0.5f - 12.0f, 5.0f, z}).box({24.0f, 3.0f, 3.2f});
        bridges.setTransform({-size.x * 0.5f - 24.0f, 2.2f, z}).box({1.2f, 4.4f, 1.2f});
    }
    addShape(e, terminal, "JetBridges", bridges.build("JetBridges"), looks::shared("JetBridge", [] {
                 return makeMaterial("JetBridge", {0.7f, 0.72f, 0.74f, 1.0f}, "panels",
                                     {0.55f, 0.57f, 0.6f, 1.0f});
             }));
}

void buildHangars(engine::Engine& e, GameObject& airport, const engine::MaterialRef& walls,
                  const engine::MaterialRef& roof) {
    const glm::vec3 size{40.0f, 12.0f, 44.0f};
    auto doors = looks::shared("HangarDoors", [] {
        auto m = makeMaterial("HangarDoors", {0.3f, 0.32f, 0.35f, 1.0f}, "stripes",
                              {0.26f, 0.28f, 0.3f, 1.0f});
        m->mainTextureScale = {6.0f, 1.0f};
        return m;
    });
    int n = 1;
    // The hangars are 44 m deep and 52 m apart, which leaves 8 m between neighbours.
    for (const float z : {0.0f, 52.0f, 104.0f}) {
        GameObject& hangar = e.createObject("Hangar" + std::to_string(n++), &airport);
        hangar.transform().setLocalPosition({110.0f, 0.0f, z});
        // The collider includes the roof: 12 m of wall plus 0.3 x 44 = 13.2 m of arch make 25.2 m.
        // Being a box, it also fills the corners beside the curve. Change the 0.3 here and in the
        // arch together.
        solid(hangar, {size.x, size.y + size.z * 0.3f, size.z},
              {0.0f, (size.y + size.z * 0.3f) * 0.5f, 0.0f});
        engine::MeshBuilder box;
        looks::tiledBox(box, size, {8.0f, 12.0f}, {0.0f, size.y * 0.5f, 0.0f}, looks::kSides);
        addShape(e, hangar, "Walls", box.build("HangarWalls"), walls);
        // A barrel roof along x: a half cylinder, flattened.
        engine::MeshBuilder arch;
        // A cylinder of radius 1 and height 1 is laid along x and stretched: 13.2 m up, 41 m long
        // and 22.5 m to each side. That overhangs the walls by half a metre at every edge. Its
        // axis lies at the eaves, so the lower half is inside the hangar.
        arch.setTransform({0.0f, size.y, 0.0f}, looks::alongX(),
                          {size.z * 0.3f, size.x + 1.0f, size.z * 0.5f + 0.5f})
            .cylinder(1.0f, 1.0f, 1.0f, 16, true, true);
        engine::MeshRef roofMesh = arch.build("HangarRoof");
        // Keep the upper half of the cylinder only: drop facets under the eaves.
        std::vector<std::uint32_t> kept;
        // Goes through the index list one triangle at a time and judges each by the mean height of
        // its corners.
        for (std::size_t i = 0; i + 2 < roofMesh->indices.size(); i += 3) {
            const float y = (roofMesh->positions[roofMesh->indices[i]].y +
                             roofMesh->positions[roofMesh->indices[i + 1]].y +
                             roofMesh->positions[roofMesh->indices[i + 2]].y) /
                            3.0f;
            // The centimetre of slack keeps triangles that lie level with the eaves in spite of
            // rounding.
            if (y >= size.y - 0.01f)
                kept.insert(kept.end(), roofMesh->indices.begin() + static_cast<std::ptrdiff_t>(i),
                            roofMesh->indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        // Only the indices are replaced; the vertices of the dropped triangles stay in the mesh
        // unused. It must happen before the mesh is handed to addShape.
        roofMesh->indices = std::move(kept);
        addShape(e, hangar, "Roof", roofMesh, roof);
        engine::MeshBuilder door;
        // The door is 0.3 m thick and centred 0.15 m outside the wall, so it sits against it, from
        // the ground to 10.8 m, on the side that faces the taxiway.
        door.setTransform({-size.x * 0.5f - 0.15f, size.y * 0.45f, 0.0f})
            .box({0.3f, size.y * 0.9f, size.z * 0.86f});
        addShape(e, hangar, "Doors", door.build("HangarDoors"), doors);
    }
}

void buildTower(engine::Engine& e, GameObject& airport, const engine::MaterialRef& tower,
                const engine::MaterialRef& roof) {
    GameObject& go = e.createObject("Tower", &airport);
    go.transform().setLocalPosition({112.0f, 0.0f, -372.0f});
    // The collider ends at 38 m, just above the roof cap; the mast and the beacon rise past it.
    solid(go, {10.0f, 38.0f, 10.0f}, {0.0f, 19.0f, 0.0f});
    engine::MeshBuilder body;
    // The parts overlap so that no seams open: the base reaches 6 m and the shaft starts at 5; the
    // shaft ends at 31 and the flare starts at 30.5. The flare ends at 32.5 m with radius 5.2,
    // exactly where and how wide the cab begins.
    body.setTransform({0.0f, 3.0f, 0.0f}).box({12.0f, 6.0f, 12.0f});
    body.setTransform({0.0f, 18.0f, 0.0f}).cylinder(2.8f, 2.4f, 26.0f, 10, false, true);
    body.setTransform({0.0f, 31.5f, 0.0f}).cylinder(3.2f, 5.2f, 2.0f, 10, true, true);
    addShape(e, go, "Shaft", body.build("TowerShaft"), tower);
    engine::MeshBuilder cab;
    cab.setTransform({0.0f, 34.5f, 0.0f}).cylinder(5.2f, 5.6f, 4.0f, 10, false, true);
    addShape(e, go, "Cab", cab.build("TowerCab"), looks::shared("TowerGlass", [] {
                 auto m = makeMaterial("TowerGlass", {0.2f, 0.34f, 0.45f, 1.0f});
                 m->setFloat("_Glossiness", 0.95f);
                 return m;
             }));
    engine::MeshBuilder hat;
    // The cap sits on the cab's top edge at 36.5 m, and the mast stands on the cap from 37.5 to
    // 42.5 m, with the beacon around its tip.
    hat.setTransform({0.0f, 37.0f, 0.0f}).cylinder(6.0f, 4.5f, 1.0f, 10, true, true);
    hat.setTransform({0.0f, 40.0f, 0.0f}).cylinder(0.15f, 0.08f, 5.0f, 5, true, true);
    addShape(e, go, "Top", hat.build("TowerTop"), roof);
    engine::MeshBuilder beacon;
    beacon.setTransform({0.0f, 42.6f, 0.0f}).sphere(0.35f, 6, 4, true);
    addShape(e, go, "Beacon", beacon.build("TowerBeacon"),
             makeGlowMaterial("TowerBeacon", {1.0f, 0.2f, 0.1f, 1.0f}, 1.5f));
}

void buildServices(engine::Engine& e, GameObject& airport) {
    // The fuel farm: three tanks with a coloured band.
    looks::SlotMesh tanks;
    for (int i = 0; i < 3; ++i) {
        // The tanks are modelled in the airport's frame, at z = 60, 86 and 112, and share one
        // mesh.
        const glm::vec3 at{215.0f, 0.0f, 60.0f + 26.0f * static_cast<float>(i)};
        tanks.in(Slot::First)
            .setTransform(at + glm::vec3(0.0f, 5.0f, 0.0f))
            .cylinder(9.0f, 9.0f, 10.0f, 14, true, true);
        // The band's radius is 8 cm larger than the tank's, so it shows in front of the wall
        // instead of fighting with it for the same depth.
        tanks.in(Slot::Second)
            .setTransform(at + glm::vec3(0.0f, 7.5f, 0.0f))
            .cylinder(9.08f, 9.08f, 1.5f, 14, false, true);
        tanks.in(Slot::First)
            .setTransform(at + glm::vec3(0.0f, 10.6f, 0.0f))
            .cylinder(9.0f, 6.0f, 1.2f, 14, true, true);
    }
    auto tankPaint = std::make_shared<engine::Material>("FuelTanks");
    tankPaint->setMainTexture(
        looks::twoTone("FuelTanks", {0.9f, 0.9f, 0.88f, 1.0f}, {0.85f, 0.2f, 0.12f, 1.0f}));
    tankPaint->setFloat("_Glossiness", 0.5f);
    GameObject& farm = addShape(e, airport, "FuelFarm", tanks.build("FuelTanks"), tankPaint);
    // One box for all three tanks, centred on the middle one. The centre is in the airport's frame
    // because the mesh is too; 72 m of length covers the tanks' 51 to 121 with a metre to spare at
    // each end.
    solid(farm, {20.0f, 12.0f, 72.0f}, {215.0f, 6.0f, 86.0f});

    // The radar: a lattice mast under a turning dish (still here), and a windsock by the runway.
    looks::SlotMesh radar;
    const glm::vec3 r0{250.0f, 0.0f, -20.0f};
    // The angles are thirds of a full turn in radians, which spaces the three legs evenly on a
    // circle of radius 1.2 m.
    for (const float a : {0.0f, 2.094f, 4.189f})
        radar.in(Slot::First)
            .setTransform(r0 + glm::vec3(std::sin(a) * 1.2f, 8.0f, std::cos(a) * 1.2f))
            .cylinder(0.25f, 0.15f, 16.0f, 5, true, true);
    // A sphere squashed to half-axes of 5, 1.5 and 3 m stands in for the dish, tilted by about 20
    // degrees; its centre is 1 m above the top of the legs.
    radar.in(Slot::Second)
        .setTransform(r0 + glm::vec3(0.0f, 17.0f, 0.0f), glm::angleAxis(-0.35f, glm::vec3(1, 0, 0)),
                      {1.0f, 0.3f, 0.6f})
        .sphere(5.0f, 10, 4, true);
    auto mast = std::make_shared<engine::Material>("Radar");
    mast->setMainTexture(
        looks::twoTone("Radar", {0.85f, 0.3f, 0.15f, 1.0f}, {0.92f, 0.92f, 0.92f, 1.0f}));
    addShape(e, airport, "Radar", radar.build("Radar"), mast);

    looks::SlotMesh sock;
    const glm::vec3 s0{30.0f, 0.0f, -300.0f};
    sock.in(Slot::Second)
        .setTransform(s0 + glm::vec3(0.0f, 4.0f, 0.0f))
        .cylinder(0.08f, 0.06f, 8.0f, 5, true, true);
    for (int i = 0; i < 4; ++i) {
        // Each ring is 0.08 m narrower at one end, and the next starts with that radius: 0.55 to
        // 0.47, then 0.47 to 0.39, and so on. The centres are 0.8 m apart, one ring's length, and
        // each sinks 0.1 m, so the sock droops away from the pole.
        const float r = 0.55f - 0.08f * static_cast<float>(i);
        sock.in(i % 2 ? Slot::Second : Slot::First)
            .setTransform(s0 + glm::vec3(0.5f + 0.8f * static_cast<float>(i),
                                         7.6f - 0.1f * static_cast<float>(i), 0.0f),
                          looks::alongX())
            .cylinder(r, r - 0.08f, 0.8f, 8, false, true);
    }
    auto sockPaint = std::make_shared<engine::Material>("Windsock");
    sockPaint->setMainTexture(
        looks::twoTone("Windsock", {0.98f, 0.45f, 0.08f, 1.0f}, {0.96f, 0.96f, 0.96f, 1.0f}));
    // Turns face culling off, since the rings are open tubes and their inside can be seen.
    sockPaint->setFloat("_Cull", 0.0f);
    addShape(e, airport, "Windsock", sock.build("Windsock"), sockPaint);

    // Lamp posts round the apron, a car park behind the terminal.
    engine::MeshBuilder posts, heads;
    // Posts and heads go into two meshes because they need different materials: the heads glow.
    // Each head starts at 14 m, where its post ends.
    for (const float z : {-320.0f, -255.0f, -190.0f, -125.0f, -70.0f}) {
        posts.setTransform({74.0f, 7.0f, z}).cylinder(0.2f, 0.14f, 14.0f, 5, true, true);
        heads.setTransform({74.0f, 14.2f, z}).box({1.4f, 0.4f, 0.8f});
    }
    addShape(e, airport, "LampPosts", posts.build("LampPosts"), looks::shared("LampPost", [] {
                 return makeMaterial("LampPost", {0.45f, 0.46f, 0.48f, 1.0f});
             }));
    addShape(e, airport, "Lamps", heads.build("Lamps"),
             makeGlowMaterial("ApronLamps", {1.0f, 0.92f, 0.7f, 1.0f}, 1.0f));
    GameObject& park = e.createObject("CarPark", &airport);
    addShape(e, park, "Lot", pavement({40.0f, 90.0f}, 90.0f),
             looks::shared("CarPark",
                           [] {
                               auto m = makeMaterial("CarPark", {0.3f, 0.3f, 0.32f, 1.0f},
                                                     "concrete", {0.8f, 0.8f, 0.78f, 1.0f});
                               // The lot's mesh carries the pattern once over its 90 m, so this
                               // scale alone sets how often the concrete repeats.
                               m->mainTextureScale = {2.0f, 2.0f};
                               return m;
                           }),
             {255.0f, 0.02f, -200.0f});
    const glm::vec4 colours[] = {{0.8f, 0.1f, 0.1f, 1},    {0.15f, 0.3f, 0.7f, 1},
                                 {0.92f, 0.92f, 0.92f, 1}, {0.1f, 0.1f, 0.12f, 1},
                                 {0.95f, 0.75f, 0.1f, 1},  {0.55f, 0.56f, 0.6f, 1}};
    for (int i = 0; i < 8; ++i) {
        GameObject& car = e.createObject("Car" + std::to_string(i + 1), &park);
        // Even cars stand at x = 246 and odd ones at 264, turned opposite ways, while z grows by
        // 11 m per car from -236 to -159. All of them fit on the lot, which spans x 235 to 275 and
        // z -245 to -155.
        car.transform().setLocalPosition({246.0f + 18.0f * static_cast<float>(i % 2), 0.0f,
                                          -236.0f + 11.0f * static_cast<float>(i)});
        car.transform().setLocalEulerAngles({0.0f, i % 2 ? 90.0f : -90.0f, 0.0f});
        // With six colours for eight cars, the last two wear the first two colours again.
        addCarLook(e, car, colours[i % 6]);
    }
}

}  // namespace

void buildAirport(engine::Engine& e, game::gameManager& level) {
    GameObject& airport = e.createObject("Airport");
    level.desertAirport = airport;

    // This loop must run before the materials are made, since they take their first textures from
    // the green lists it fills.
    for (const EnvironmentPaint& p : kPaints) {
        const std::string env = p.name;
        if (env == "Desert") {
            level.desertAirportTex = airportTextures(p);
            level.desMainAirportTex = mainTextures(p);
        } else if (env == "Green") {
            level.greenAirportTex = airportTextures(p);
            level.greenMainAirportTex = mainTextures(p);
        } else if (env == "City") {
            level.cityAirportTex = airportTextures(p);
            level.cityMainAirportTex = mainTextures(p);
        } else {
            level.snowAirportTex = airportTextures(p);
            level.snowMainAirportTex = mainTextures(p);
        }
    }
    // The materials start as the green ones; every environment repaints them.
    const engine::MaterialRef facade = swappable("AirportTerminal", level.greenAirportTex[0]);
    const engine::MaterialRef walls = swappable("AirportHangar", level.greenAirportTex[1]);
    const engine::MaterialRef roofs = swappable("AirportRoofs", level.greenAirportTex[2]);
    auto apron = std::make_shared<engine::Material>("AirportApron");
    apron->setMainTexture(level.greenMainAirportTex[0]);
    // The apron's mesh has the pattern once over 120 x 280 m; 4 by 9 repeats make slabs of about
    // 30 x 31 m, nearly square.
    apron->mainTextureScale = {4.0f, 9.0f};
    apron->setFloat("_Glossiness", 0.1f);
    auto tower = std::make_shared<engine::Material>("AirportTower");
    tower->setMainTexture(level.greenMainAirportTex[1]);
    tower->setFloat("_Glossiness", 0.2f);
    // The level holds the same material objects that the shapes below draw with, so setting a
    // texture on one repaints each part that uses it; the roof material, for instance, covers the
    // terminal, the hangars and the tower's top.
    level.airportMaterial = {facade, walls, roofs};
    level.airportMainMaterial = {apron, tower};

    buildGround(e, airport, apron);
    buildTerminal(e, airport, facade, roofs);
    buildHangars(e, airport, walls, roofs);
    buildTower(e, airport, tower, roofs);
    buildServices(e, airport);
    // The finished airport stays hidden until it is activated through level.desertAirport, which
    // holds this one object whatever the environment.
    airport.setActive(false);
}

}  // namespace content
