// People, traffic, weather and pickups: passengers and their stairs, cars, storms, cash.
#include <fmt/format.h>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"

namespace content {

using engine::GameObject;
using looks::Slot;

namespace {

// Alpha is left out and each channel is rounded to three decimals, so two colours that differ only
// there give the same key: reds of 0.1234 and 0.1233 both print as "0.123".
std::string colourKey(glm::vec4 c) {
    return fmt::format("{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b);
}

// Two colours in one material, shared by everyone with the same two.
engine::MaterialRef twoToneMaterial(const std::string& kind, glm::vec4 first, glm::vec4 second,
                                    float gloss = 0.2f) {
    // The key also names the material and its texture. It does not hold `gloss`, so a kind must
    // keep to one gloss: while a material lives, later callers get the gloss it was made with.
    const std::string key = kind + " " + colourKey(first) + " " + colourKey(second);
    // The lambda captures this call's arguments by reference, so it must run before `shared`
    // returns and must not be stored.
    return looks::shared(key, [&] {
        auto m = std::make_shared<engine::Material>(key);
        m->setMainTexture(looks::twoTone(key, first, second));
        m->setFloat("_Glossiness", gloss);
        return m;
    });
}

// Two glowing colours: lamps.
engine::MaterialRef lampMaterial(const std::string& kind, glm::vec4 first, glm::vec4 second) {
    // The key is the kind alone. The colours count only when the material is made, so one kind
    // must stand for one pair of colours.
    return looks::shared(kind, [&] {
        auto m = std::make_shared<engine::Material>(kind);
        // The same texture serves as colour and as emission map; both read the same coordinates,
        // so each lamp glows in its own colour.
        const engine::TextureRef t = looks::twoTone(kind, first, second);
        m->setMainTexture(t);
        m->setTexture("_EmissionMap", t);
        m->setFloat("_Emission", 1.0f);
        return m;
    });
}

}  // namespace

// Modelled with the soles at y = 0 and facing +z, about 1.84 tall to the top of the hair. The
// meshes hang under a new "Body" child, which is returned, so it can be moved without moving `go`.
GameObject& addPassengerLook(engine::Engine& e, GameObject& go, glm::vec4 shirt) {
    const glm::vec4 jeans{0.18f, 0.22f, 0.36f, 1.0f};
    const glm::vec4 skin{0.86f, 0.66f, 0.5f, 1.0f};
    const glm::vec4 hair{0.22f, 0.15f, 0.1f, 1.0f};
    GameObject& body = e.createObject("Body", &go);
    // Clothes: torso and arms in the shirt, legs and shoes in the trousers.
    looks::SlotMesh clothes;
    // Legs are 0.9 tall and centred at 0.45, so they stand on the ground and end just inside the
    // torso, which starts at 0.89.
    for (const float x : {-0.12f, 0.12f}) {
        clothes.in(Slot::Second)
            .setTransform({x, 0.45f, 0.0f})
            .taperedBox({0.17f, 0.9f, 0.2f}, {1.1f, 1.1f});
        // Moving the shoe 0.05 forward makes it run from z = -0.1 to 0.2, so the toes point ahead.
        clothes.in(Slot::Second).setTransform({x, 0.05f, 0.05f}).box({0.16f, 0.1f, 0.3f});
    }
    clothes.in(Slot::First)
        .setTransform({0.0f, 1.2f, 0.0f})
        .taperedBox({0.46f, 0.62f, 0.26f}, {1.1f, 1.0f});
    // The tilt takes its sign from x: 0.29 * 0.25 is about 0.07 rad, which swings the lower end of
    // each arm outwards. The hands below are set at x * 1.02 to meet it.
    for (const float x : {-0.29f, 0.29f})
        clothes.in(Slot::First)
            .setTransform({x, 1.18f, 0.0f}, glm::angleAxis(x * 0.25f, glm::vec3(0, 0, 1)))
            .box({0.12f, 0.6f, 0.14f});
    addShape(e, body, "Clothes", clothes.build("Clothes"),
             twoToneMaterial("Clothes", shirt, jeans));
    // A material carries two colours, so skin and hair need a second mesh beside shirt and jeans.
    looks::SlotMesh head;
    head.in(Slot::First).setTransform({0.0f, 1.62f, 0.0f}).sphere(0.13f, 7, 5, true);
    for (const float x : {-0.29f, 0.29f})
        head.in(Slot::First)
            .setTransform({x * 1.02f, 0.84f, 0.0f})
            .box({0.1f, 0.1f, 0.1f});                                                     // hands
    // The hair is slightly larger than the head but sits higher and further back, so it covers the
    // crown and leaves the face clear.
    head.in(Slot::Second).setTransform({0.0f, 1.7f, -0.02f}).sphere(0.135f, 7, 3, true);  // hair
    addShape(e, body, "Head", head.build("Head"), twoToneMaterial("Skin", skin, hair));
    return body;
}

// The stairs climb at 45 degrees from the origin to (y, z) = (height, height), so a single
// fraction t gives both coordinates of a point on the slope.
GameObject& addLadderLook(engine::Engine& e, GameObject& go, float height, float width) {
    // The diagonal of a square with side `height`: a height of 2 gives a length of 2.83.
    const float length = height * 1.41421356f;
    // A negative turn about x lifts the +z end of the long boxes.
    const glm::quat slope = glm::angleAxis(-0.78539816f, glm::vec3(1, 0, 0));
    const float half = width * 0.5f;
    looks::SlotMesh stairs;
    // Stringers and handrails along the slope, posts under the rails, steps across.
    for (const float x : {-half, half}) {
        stairs.in(Slot::First)
            .setTransform({x, height * 0.5f, height * 0.5f}, slope)
            .box({0.1f, 0.3f, length});
        stairs.in(Slot::Second)
            .setTransform({x, height * 0.5f + 1.0f, height * 0.5f}, slope)
            .box({0.06f, 0.06f, length});
        // Five posts, at t = 0, 0.25, 0.5, 0.75 and 1. The bound lies a little above 1 so that
        // rounding cannot drop the top one.
        for (float t = 0.0f; t <= 1.01f; t += 0.25f)
            stairs.in(Slot::Second)
                .setTransform({x, height * t + 0.5f, height * t})
                .box({0.05f, 1.0f, 0.05f});
    }
    // One step per 0.25 of height, rounded down, with at least two for very low stairs.
    const int steps = std::max(2, static_cast<int>(height / 0.25f));
    for (int i = 1; i <= steps; ++i) {
        // Dividing by steps + 1 keeps steps off both ends: a height of 2 has 8 steps, the first at
        // 2/9 = 0.22.
        const float t = static_cast<float>(i) / static_cast<float>(steps + 1);
        stairs.in(Slot::First)
            .setTransform({0.0f, height * t, height * t})
            .box({width, 0.06f, 0.3f});
    }
    // A level landing that begins where the slope ends and reaches one unit further along +z.
    stairs.in(Slot::First)
        .setTransform({0.0f, height, height + 0.5f})
        .box({width + 0.1f, 0.08f, 1.0f});
    return addShape(
        e, go, "Stairs", stairs.build("Stairs"),
        twoToneMaterial("Stairs", {0.75f, 0.76f, 0.78f, 1.0f}, {0.95f, 0.75f, 0.1f, 1.0f}, 0.5f));
}

GameObject& addCarLook(engine::Engine& e, GameObject& go, glm::vec4 color) {
    const glm::vec4 dark{0.09f, 0.1f, 0.12f, 1.0f};
    GameObject& body = e.createObject("Body", &go);
    looks::SlotMesh car;
    // The body: bonnet, cabin and boot as one faceted loft, painted.
    looks::loft(car.in(Slot::First),
                {{-2.15f, 0.82f, 0.3f, 0.62f},
                 {-2.05f, 0.86f, 0.38f, 0.72f},
                 {-1.2f, 0.88f, 0.4f, 0.78f},
                 {1.3f, 0.88f, 0.36f, 0.74f},
                 {2.1f, 0.84f, 0.28f, 0.62f},
                 {2.15f, 0.78f, 0.22f, 0.58f}},
                8);
    // The dark glass box that follows is 1.6 wide against the cabin's 1.55, so it shows on the
    // flanks, and lower, so a painted roof stays above it.
    car.in(Slot::First)
        .setTransform({0.0f, 1.22f, -0.25f})
        .taperedBox({1.55f, 0.5f, 2.1f}, {0.85f, 0.7f}, {0.0f, -0.1f});
    // Glass band, bumpers and wheels in the dark tone.
    car.in(Slot::Second)
        .setTransform({0.0f, 1.18f, -0.25f})
        .taperedBox({1.6f, 0.34f, 2.0f}, {0.88f, 0.78f}, {0.0f, -0.08f});
    for (const float z : {-2.2f, 2.2f})
        car.in(Slot::Second).setTransform({0.0f, 0.5f, z}).box({1.72f, 0.22f, 0.15f});
    // The axle height equals the wheel radius, 0.34, so the tyres touch y = 0.
    for (const float x : {-0.82f, 0.82f})
        for (const float z : {-1.35f, 1.35f})
            car.in(Slot::Second)
                .setTransform({x, 0.34f, z}, looks::alongX())
                .cylinder(0.34f, 0.34f, 0.24f, 8, true, true);
    addShape(e, body, "Paint", car.build("Car"), twoToneMaterial("CarPaint", color, dark, 0.75f));
    // Lamps are a mesh of their own because their material glows over its whole surface.
    looks::SlotMesh lamps;
    for (const float x : {-0.6f, 0.6f}) {
        lamps.in(Slot::First).setTransform({x, 0.78f, 2.16f}).box({0.34f, 0.14f, 0.06f});
        lamps.in(Slot::Second).setTransform({x, 0.82f, -2.16f}).box({0.34f, 0.12f, 0.06f});
    }
    addShape(e, body, "Lamps", lamps.build("CarLamps"),
             lampMaterial("CarLamps", {1.0f, 0.96f, 0.8f, 1.0f}, {0.95f, 0.1f, 0.08f, 1.0f}));
    return body;
}

GameObject& addWindmillLook(engine::Engine& e, GameObject& go, float height) {
    const glm::vec4 white{0.92f, 0.93f, 0.95f, 1.0f};
    const glm::vec4 red{0.85f, 0.15f, 0.12f, 1.0f};
    looks::SlotMesh mast;
    mast.in(Slot::First)
        .setTransform({0.0f, height * 0.5f, 0.0f})
        .cylinder(height * 0.035f, height * 0.02f, height, 8, true, true);
    mast.in(Slot::First).setTransform({0.0f, height, 0.2f}).box({1.4f, 1.4f, 3.2f});
    mast.in(Slot::Second).setTransform({0.0f, height + 0.8f, -1.2f}).box({0.3f, 0.3f, 0.3f});
    addShape(e, go, "Mast", mast.build("Mast"), twoToneMaterial("Windmill", white, red, 0.4f));
    looks::SlotMesh rotor;
    rotor.in(Slot::First)
        .setTransform(glm::vec3(0.0f), looks::alongZ())
        .cylinder(0.7f, 0.2f, 1.2f, 8, true, true);
    // Each blade's offset and orientation use the same turn, in steps of 120 degrees, so a blade
    // points away from the hub.
    for (int i = 0; i < 3; ++i) {
        const glm::quat turn =
            glm::angleAxis(static_cast<float>(i) * 2.0943951f, glm::vec3(0, 0, 1));
        // For a height of 50 the blade is 21 long; the red tip is centred at 20.16 and 1.68 long,
        // so it ends exactly at 21.
        const float blade = height * 0.42f;
        rotor.in(Slot::First)
            .setTransform(turn * glm::vec3(0.0f, blade * 0.5f, 0.0f), turn)
            .taperedBox({1.1f, blade * 0.92f, 0.2f}, {0.35f, 1.0f});
        rotor.in(Slot::Second)
            .setTransform(turn * glm::vec3(0.0f, blade * 0.96f, 0.0f), turn)
            .box({0.4f, blade * 0.08f, 0.2f});
    }
    // The rotor is modelled about its own origin and placed at the hub, so turning the returned
    // object about z spins the blades in place.
    return addShape(e, go, "Blades", rotor.build("Blades"),
                    twoToneMaterial("Windmill", white, red, 0.4f), {0.0f, height, 2.0f});
}

void addStormLook(engine::Engine& e, GameObject& storm, glm::vec3 size) {
    // Billowing puffs of a towering cumulonimbus.
    engine::MeshBuilder cloud;
    // Positions are fractions of `size`. This array and `sizes` are paired by index, and the loop
    // bound of 8 must match both.
    const glm::vec3 puffs[] = {{0.0f, 0.0f, 0.0f},      {0.3f, 0.08f, 0.15f},
                               {-0.3f, 0.05f, -0.15f},  {0.1f, 0.25f, -0.25f},
                               {-0.12f, 0.3f, 0.22f},   {0.05f, 0.42f, 0.0f},
                               {0.28f, -0.15f, -0.28f}, {-0.28f, -0.12f, 0.28f}};
    const float sizes[] = {0.36f, 0.28f, 0.28f, 0.25f, 0.25f, 0.22f, 0.24f, 0.24f};
    for (int i = 0; i < 8; ++i)
        cloud
            .setTransform(puffs[i] * size,
                          glm::angleAxis(static_cast<float>(i), glm::vec3(0, 1, 0)),
                          size * sizes[i])
            .sphere(1.0f, 8, 5, true);
    // The material can be shared between storms; the mesh is built for each because the storm's
    // size is baked into its vertices.
    addShape(e, storm, "Puffs", cloud.build("StormCloud"), looks::shared("StormCloud", [] {
                 return makeClearMaterial("StormCloud", {0.24f, 0.25f, 0.3f, 0.5f});
             }));
    // At 300 drops a second living 1.5 seconds, about 450 are in the air at once.
    engine::ParticleSystem& rain =
        addEffect(e, storm, "Rain", "rain", {0.65f, 0.7f, 0.8f, 0.6f}, true);
    rain.boxSize = {size.x * 0.8f, size.y * 0.3f, size.z * 0.8f};
    rain.gameObject().transform().setLocalPosition({0.0f, -size.y * 0.2f, 0.0f});
    rain.emissionRate = 300.0f;
    rain.startSize = 0.4f;
    rain.startSpeed = 30.0f;
    rain.startLifetime = 1.5f;
    engine::ParticleSystem& lightning =
        addEffect(e, storm, "Lightning", "sparks", {0.75f, 0.8f, 1.0f, 1.0f}, true);
    lightning.boxSize = size * 0.6f;
    lightning.emissionRate = 10.0f;
    // The floor of 1 keeps sparks visible in low storms: a height of 20 would give only 0.8.
    lightning.startSize = std::max(size.y * 0.04f, 1.0f);
    lightning.startSpeed = size.y * 0.3f;
    lightning.startLifetime = 0.25f;
}

GameObject& addCashLook(engine::Engine& e, GameObject& go, float size) {
    GameObject& cash = e.createObject("Coins", &go);
    // The pile is modelled for a size of 8, so a size of 4 halves it.
    cash.transform().setLocalScale(glm::vec3(size / 8.0f));
    looks::SlotMesh notes;
    for (int i = 0; i < 4; ++i) {
        const float y = -0.9f + 0.45f * static_cast<float>(i);
        notes.in(Slot::First)
            .setTransform({0.0f, y, 0.0f},
                          glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0)))
            .box({3.2f, 0.38f, 1.5f});
        // The band repeats the bundle's transform and is slightly taller and deeper, so it wraps
        // round it and turns with it.
        notes.in(Slot::Second)
            .setTransform({0.0f, y, 0.0f},
                          glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0)))
            .box({0.5f, 0.42f, 1.56f});
    }
    auto money = looks::shared("Cash", [] {
        auto m = std::make_shared<engine::Material>("Cash");
        const engine::TextureRef t =
            looks::twoTone("Cash", {0.35f, 0.75f, 0.35f, 1.0f}, {0.95f, 0.85f, 0.35f, 1.0f});
        m->setMainTexture(t);
        m->setTexture("_EmissionMap", t);
        m->setFloat("_Emission", 0.5f);
        return m;
    });
    addShape(e, cash, "Notes", notes.build("Notes"), money);
    engine::MeshBuilder coin;
    // Stood on edge above the notes: its rim reaches down to 1.0, while the top band ends at 0.66.
    coin.setTransform({0.0f, 2.2f, 0.0f}, looks::alongZ())
        .cylinder(1.2f, 1.2f, 0.3f, 12, true, true);
    addShape(e, cash, "Coin", coin.build("Coin"),
             makeGlowMaterial("CashCoin", {1.0f, 0.8f, 0.2f, 1.0f}, 0.6f));
    return cash;
}

}  // namespace content
