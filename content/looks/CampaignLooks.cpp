// The campaign's landmarks: water, lighthouses, big wheels, balloons, banners, sprites, signal
// fires, supply crates and parked planes.
#include "content/looks/CampaignLooks.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/gameplay/Looks.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/looks/MeshKit.h"
#include "content/looks/PlaneParts.h"
#include "content/looks/SceneryClearing.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWaterTile = 40.0f;  // metres of water per repeat of its ripples

// About x, a positive angle carries +y towards +z and a negative one carries +z towards +y. The
// beam and the spokes below depend on these signs.
glm::quat turnAbout(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

// --- water -------------------------------------------------------------------------------------

GameObject& addWaterLook(engine::Engine& e, GameObject& go, glm::vec2 size, glm::vec4 color) {
    engine::MeshBuilder b;
    // The texture repeats once per kWaterTile metres, whatever the size: 200 by 100 m of water
    // gets 5 by 2.5 repeats. The clearing below takes half sizes, here 100 by 50 m.
    b.plane(size, 1, size / kWaterTile);
    auto water = makeMaterial(go.name() + " Water", color, "water", looks::shade(color, 1.25f));
    water->setFloat("_Glossiness", 0.9f);
    // The world's scenery keeps off the water.
    go.addComponent<SceneryClearing>().halfSize = size * 0.5f;
    return addShape(e, go, "Surface", b.build("Water"), water);
}

// --- landmarks ---------------------------------------------------------------------------------

GameObject& addLighthouseLook(engine::Engine& e, GameObject& go, float height) {
    // Nearly every measure follows from height. At 30 m the base radius is 2.7 m, the banded tower
    // ends at 24 m, and the lantern stands above that.
    const float base = height * 0.09f;
    looks::SlotMesh tower;
    // Red and white bands up a tapering tower.
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = height * 0.8f * static_cast<float>(i) / kBands;
        const float y1 = height * 0.8f * static_cast<float>(i + 1) / kBands;
        // The radius depends on the absolute height, so one band's upper radius equals the next
        // one's lower radius and the wall has no steps. At the top of the bands, 0.8 of the
        // height, the factor is 1 - 0.35 * 0.8 = 0.72, so a base of 2.7 m narrows to about 1.94 m.
        const float r0 = base * (1.0f - 0.35f * y0 / height);
        const float r1 = base * (1.0f - 0.35f * y1 / height);
        tower.in(i % 2 == 0 ? looks::Slot::First : looks::Slot::Second)
            .setTransform({0.0f, (y0 + y1) * 0.5f, 0.0f})
            .cylinder(r0, r1, y1 - y0, 12, true, true);
    }
    // The gallery is centred 0.3 m above this level and is 0.6 m thick, so it rests on the last
    // band. Its radius of 0.95 of the base juts out past the tower's 0.72.
    const float top = height * 0.8f;
    tower.in(looks::Slot::Second)
        .setTransform({0.0f, top + 0.3f, 0.0f})
        .cylinder(base * 0.95f, base * 0.95f, 0.6f, 12, true, true);  // the gallery
    tower.in(looks::Slot::First)
        .setTransform({0.0f, top + height * 0.17f, 0.0f})
        .cone(base * 0.75f, height * 0.08f, 12);  // the roof
    auto paint = std::make_shared<engine::Material>("Lighthouse");
    paint->setMainTexture(
        looks::twoTone("Lighthouse", {0.85f, 0.15f, 0.12f, 1.0f}, {0.96f, 0.96f, 0.94f, 1.0f}));
    GameObject& shape = addShape(e, go, "Tower", tower.build("Lighthouse"), paint);
    // The lantern needs a mesh of its own because it glows, while the tower is drawn with the
    // two-tone paint.
    engine::MeshBuilder lantern;
    lantern.setTransform({0.0f, top + height * 0.09f, 0.0f})
        .cylinder(base * 0.6f, base * 0.6f, height * 0.12f, 10, true, true);
    addShape(e, shape, "Lantern", lantern.build("Lantern"),
             makeGlowMaterial("Lantern", {1.0f, 0.92f, 0.6f, 1.0f}, 1.2f));

    // The beam's origin lies on the tower's axis at the lantern's mid-height, so turning the
    // returned object about y sweeps both rays around the tower.
    GameObject& beam = e.createObject("Beam", &go);
    beam.transform().setLocalPosition({0.0f, top + height * 0.09f, 0.0f});
    engine::MeshBuilder rays;
    const float reach = height * 4.0f;
    // Each ray is centred half its reach from the lantern and turned so that its wide end, the
    // cylinder's upper one, points away. A 30 m tower throws rays 120 m to either side, widening
    // from 0.81 m to 4.32 m in radius.
    for (const float side : {-1.0f, 1.0f})
        rays.setTransform({0.0f, 0.0f, side * reach * 0.5f}, turnAbout({1, 0, 0}, side * 90.0f))
            .cylinder(base * 0.3f, base * 1.6f, reach, 10, false, false);
    addShape(e, beam, "Rays", rays.build("LighthouseBeam"),
             makeClearMaterial("LighthouseBeam", {1.0f, 0.95f, 0.7f, 0.18f}, "plain",
                               {1.0f, 1.0f, 1.0f, 1.0f}, true));
    return beam;
}

GameObject& addFerrisWheelLook(engine::Engine& e, GameObject& go, float diameter) {
    const float r = diameter * 0.5f;
    // Raises the axle so that the rim clears the ground by 0.08 of the diameter. A 50 m wheel has
    // its hub at 29 m and its lowest rim point at 4 m.
    const float hub = r + diameter * 0.08f;
    const auto steel = makeMaterial("WheelSteel", {0.85f, 0.86f, 0.9f, 1.0f}, "metal");
    engine::MeshBuilder stand;
    for (const float side : {-1.0f, 1.0f})
        for (const float lean : {-1.0f, 1.0f}) {
            const glm::vec3 foot(side * r * 0.12f, 0.0f, lean * r * 0.55f);
            const glm::vec3 top(side * r * 0.12f, hub, 0.0f);
            const glm::vec3 mid = (foot + top) * 0.5f;
            const float length = glm::length(top - foot);
            stand.setTransform(mid, turnAbout({1, 0, 0}, glm::degrees(std::atan2(foot.z, hub))))
                .box({0.8f, length, 0.8f});
        }
    addShape(e, go, "Stand", stand.build("WheelStand"), steel);

    // The origin is the axle, so rim, spokes and gondolas all turn about the hub when the returned
    // object is rotated about x.
    GameObject& wheel = e.createObject("Wheel", &go);
    wheel.transform().setLocalPosition({0.0f, hub, 0.0f});
    engine::MeshBuilder rim;
    const glm::quat facingX = turnAbout({0, 1, 0}, 90.0f);  // the rim in the y-z plane
    for (const float side : {-1.0f, 1.0f})
        rim.setTransform({side * r * 0.06f, 0.0f, 0.0f}, facingX).torus(r, 0.35f, 40, 6);
    constexpr int kSpokes = 16;
    for (int i = 0; i < kSpokes; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kSpokes;
        // A spoke is a box of length r along z, centred halfway out. Turning it by -a lays it
        // along (sin a, cos a) in y and z, the same direction as its centre, so it runs from the
        // hub to the rim.
        rim.setTransform({0.0f, std::sin(a) * r * 0.5f, std::cos(a) * r * 0.5f},
                         turnAbout({1, 0, 0}, -glm::degrees(a)))
            .box({0.25f, 0.25f, r});
    }
    addShape(e, wheel, "Rim", rim.build("WheelRim"),
             makeGlowMaterial("WheelLights", {1.0f, 0.85f, 0.5f, 1.0f}, 0.5f));
    looks::SlotMesh cars;
    // Every other spoke carries a car, which makes eight; i runs 0, 2, 4 and so on, so i % 4
    // alternates the two colours.
    for (int i = 0; i < kSpokes; i += 2) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kSpokes;
        // Dropping a 2.4 m box by 1.4 m puts its roof 0.2 m below the rim point and its floor 2.6
        // m below. With the hub's clearance of 0.08 of the diameter, the lowest car stays off the
        // ground only for wheels over 32.5 m. Its half width of 0.08 r fits between the stand's
        // legs at 0.12 r: for r = 25, 2.0 m against their inner faces at 2.6 m.
        cars.in(i % 4 == 0 ? looks::Slot::First : looks::Slot::Second)
            .setTransform({0.0f, std::sin(a) * r - 1.4f, std::cos(a) * r})
            .box({r * 0.16f, 2.4f, 2.0f});
    }
    auto paint = std::make_shared<engine::Material>("WheelCars");
    paint->setMainTexture(
        looks::twoTone("WheelCars", {0.2f, 0.55f, 0.9f, 1.0f}, {0.95f, 0.35f, 0.3f, 1.0f}));
    addShape(e, wheel, "Gondolas", cars.build("WheelCars"), paint);
    return wheel;
}

void addBalloonLook(engine::Engine& e, GameObject& go, glm::vec4 color) {
    engine::MeshBuilder envelope;
    // The object's origin is the basket's floor. Stretched by 1.15, the sphere of radius 8 spans
    // 6.8 to 25.2 m in height; the neck added next runs from 5 to 8 m and so overlaps its
    // underside.
    envelope.setTransform({0.0f, 16.0f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 1.15f, 1.0f})
        .sphere(8.0f, 12, 10, true);
    envelope.setTransform({0.0f, 6.5f, 0.0f}).cylinder(1.5f, 4.5f, 3.0f, 12, false, true);
    addShape(e, go, "Envelope", envelope.build("BalloonEnvelope"),
             makeMaterial(go.name() + " Envelope", color, "stripes", looks::shade(color, 1.5f)));
    engine::MeshBuilder basket;
    basket.setTransform({0.0f, 0.6f, 0.0f}).box({1.6f, 1.2f, 1.6f});
    // Four posts rise from the basket's rim at 1.2 m to 4.8 m, just under the neck.
    for (const float x : {-0.7f, 0.7f})
        for (const float z : {-0.7f, 0.7f})
            basket.setTransform({x, 3.0f, z}).box({0.06f, 3.6f, 0.06f});
    addShape(e, go, "Basket", basket.build("BalloonBasket"),
             makeMaterial("BalloonBasket", {0.55f, 0.38f, 0.2f, 1.0f}, "planks"));
}

GameObject& addBannerLook(engine::Engine& e, GameObject& go, glm::vec2 size, glm::vec4 color,
                          glm::vec4 secondColor) {
    // Leaves 5.5 m free under the cloth and 0.5 m of pole above it. A banner 20 by 4 m gets 10 m
    // poles, with the cloth between 5.5 and 9.5 m.
    const float poleHeight = size.y + 6.0f;
    engine::MeshBuilder poles;
    for (const float side : {-0.5f, 0.5f})
        poles.setTransform({side * size.x, poleHeight * 0.5f, 0.0f})
            .cylinder(0.3f, 0.3f, poleHeight, 8, true, true);
    addShape(e, go, "Poles", poles.build("BannerPoles"),
             makeMaterial("BannerPoles", {0.8f, 0.8f, 0.82f, 1.0f}, "metal"));
    engine::MeshBuilder cloth;
    cloth.quad(size, true);
    auto look = makeMaterial(go.name() + " Cloth", color, "stripes", secondColor);
    // Repeating the pattern by the aspect ratio keeps it from being stretched: a cloth of 20 by 4
    // m shows it 5 times across.
    look->mainTextureScale = {size.x / size.y, 1.0f};
    return addShape(e, go, "Cloth", cloth.build("BannerCloth"), look,
                    {0.0f, poleHeight - size.y * 0.5f - 0.5f, 0.0f});
}

GameObject& addSpriteLook(engine::Engine& e, GameObject& go, glm::vec2 size, glm::vec4 color,
                          const std::string& pattern) {
    engine::MeshBuilder b;
    b.quad(size, true);
    // The material's key holds the pattern and the colour but not the size, which only the mesh
    // uses. Colours are rounded to two decimals, so 0.301 and 0.304 give the same key. Anything
    // else the material comes to depend on has to join the key.
    return addShape(
        e, go, "Sprite", b.build("Sprite"),
        looks::shared(fmt::format("Sprite {} {:.2f} {:.2f} {:.2f} {:.2f}", pattern, color.r,
                                  color.g, color.b, color.a),
                      [&] { return makeClearMaterial("Sprite " + pattern, color, pattern); }));
}

// --- rescue ------------------------------------------------------------------------------------

GameObject& addSignalFireLook(engine::Engine& e, GameObject& go, float size) {
    engine::MeshBuilder logs;
    // The right-hand turn acts first and lays the log flat; the left-hand one then swings it
    // round. Each log passes through the centre, so four steps of 45 degrees are enough for a star
    // with eight ends.
    for (int i = 0; i < 4; ++i)
        logs.setTransform(
                {0.0f, size * 0.06f, 0.0f},
                turnAbout({0, 1, 0}, 45.0f * static_cast<float>(i)) * turnAbout({1, 0, 0}, 90.0f))
            .cylinder(size * 0.05f, size * 0.05f, size * 0.6f, 6, true, true);
    addShape(e, go, "Logs", logs.build("FireLogs"),
             makeMaterial("FireLogs", {0.3f, 0.2f, 0.12f, 1.0f}, "planks"));
    engine::MeshBuilder flames;
    flames.quad({size * 0.8f, size}, true);
    auto fire = makeClearMaterial(go.name() + " Flames", {1.0f, 0.55f, 0.15f, 0.9f}, "noise",
                                  {1.0f, 0.9f, 0.4f, 1.0f}, true);
    // Lifting the quad by half its height stands its lower edge on the ground.
    GameObject& shape =
        addShape(e, go, "Flames", flames.build("Flames"), fire, {0.0f, size * 0.5f, 0.0f});
    engine::ParticleSystem& smoke =
        addEffect(e, go, "Smoke", "smoke", {0.35f, 0.35f, 0.38f, 0.7f}, true);
    // The smoke starts at the flames' tip. At 6 particles a second living 8 seconds, about 48
    // exist at once.
    smoke.transform().setLocalPosition({0.0f, size, 0.0f});
    smoke.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // rising
    smoke.boxSize = {size * 0.3f, 0.5f, size * 0.3f};
    smoke.startSize = size * 0.8f;
    smoke.startSpeed = 4.0f;
    smoke.startLifetime = 8.0f;
    smoke.emissionRate = 6.0f;
    return shape;
}

void addSupplyCrateLook(engine::Engine& e, GameObject& go, glm::vec3 size) {
    addCrateLook(e, go, size);
    // The canopy is wider than the crate's longer side, so an oblong crate still hangs beneath a
    // round one. A crate of 2 by 2 by 2 m gets a span of 4.4 m.
    const float span = std::max(size.x, size.z) * 2.2f;
    engine::MeshBuilder canopy;
    canopy.setTransform({0.0f, size.y * 2.6f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 0.45f, 1.0f})
        .sphere(span * 0.5f, 10, 6, true);
    auto silk = makeMaterial("Parachute", {0.95f, 0.5f, 0.15f, 1.0f}, "stripes",
                             {0.97f, 0.95f, 0.9f, 1.0f});
    silk->setFloat("_Cull", 0.0f);
    GameObject& parachute = addShape(e, go, "Parachute", canopy.build("Parachute"), silk);
    engine::MeshBuilder lines;
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            const glm::vec3 low(x * size.x * 0.5f, size.y * 0.5f, z * size.z * 0.5f);
            // With 0.35 of the span on both axes the upper ends lie 0.495 of the span from the
            // centre, just inside the canopy's radius of 0.5, and slightly below its middle. For
            // the 2 m crate that is 2.18 m against 2.2 m.
            const glm::vec3 high(x * span * 0.35f, size.y * 2.5f, z * span * 0.35f);
            const glm::vec3 d = high - low;
            // This glm constructor gives the rotation from the first direction to the second and
            // expects unit vectors, hence the normalize. The box's long y axis then runs from low
            // to high.
            lines
                .setTransform((low + high) * 0.5f, glm::quat(glm::vec3(0, 1, 0), glm::normalize(d)))
                .box({0.05f, glm::length(d), 0.05f});
        }
    // The lines are children of the parachute, so hiding or moving it takes them along.
    addShape(e, parachute, "Lines", lines.build("ParachuteLines"),
             makeMaterial("ParachuteLines", {0.9f, 0.9f, 0.88f, 1.0f}));
}

// --- planes ------------------------------------------------------------------------------------

GameObject& addParkedPlaneLook(engine::Engine& e, GameObject& go, const PlaneEntry& entry) {
    // The entry's kind must be one that modelKind finds, as the result is dereferenced at once.
    const looks::ModelKind& kind = *looks::modelKind(entry.kind);
    const looks::PlaneFrame f(entry.length, entry.wingspan, kind.highWing);
    looks::PlaneModel model;
    // Fills the model's separate paint, trim and glass meshes, and has to run before the glow,
    // legs and fans are read below.
    kind.build(f, model);
    // The same three wheel points as the flying planes stand on.
    looks::gear(model, f,
                {glm::vec3(-f.span * 0.1f, looks::kWheelRadius, -f.length * 0.1f),
                 glm::vec3(f.span * 0.1f, looks::kWheelRadius, -f.length * 0.1f),
                 glm::vec3(0.0f, looks::kWheelRadius, f.length * 0.33f)});
    GameObject& body = e.createObject("Model", &go);
    auto paint = std::make_shared<engine::Material>(entry.name + " Parked Paint");
    paint->setMainTexture(makeTexture(entry.name + " Parked Paint", glm::vec4(1.0f)));
    // A parked plane wears the first of its entry's paint schemes.
    applyPaintScheme(*paint, paintSchemeTextures(entry)[0]);
    paint->setFloat("_Emission", model.glow);
    auto trim = std::make_shared<engine::Material>(entry.name + " Parked Trim");
    trim->setMainTexture(looks::twoTone(entry.name + " Parked Trim", {0.09f, 0.09f, 0.1f, 1.0f},
                                        {0.62f, 0.64f, 0.68f, 1.0f}));
    addShape(e, body, "Body", model.paint.build(entry.name + " Parked Body"), paint);
    addShape(e, body, "Trim", model.trim.build(entry.name + " Parked Trim"), trim);
    addShape(e, body, "Glass", model.glass.build(entry.name + " Parked Glass"),
             makeMaterial(entry.name + " Parked Glass", {0.16f, 0.26f, 0.36f, 1.0f}));
    // Legs get an object only if the gear produced geometry for that mesh.
    if (!model.legsTrim.empty())
        addShape(e, body, "Legs", model.legsTrim.build(entry.name + " Parked Gear"), trim);
    // Each fan gets its own object, placed and turned by its mount, so it can spin apart from the
    // body. All of them share the trim material and hang below the returned object, which
    // therefore moves the whole plane.
    for (const looks::FanMount& fan : model.fans) {
        GameObject& mount = e.createObject(fan.name, &body);
        mount.transform().setLocalPosition(fan.at);
        mount.transform().setLocalRotation(fan.mount);
        addRenderer(mount, looks::fanMesh(fan), trim);
    }
    return body;
}

}  // namespace content
