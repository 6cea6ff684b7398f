// The restricted area's guards: the machine-gun turret, its tracers, the military base.
#include <cmath>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"

namespace content {

using engine::GameObject;
using looks::Slot;

namespace {

constexpr float kPi = 3.14159265359f;

const glm::vec4 kOlive{0.36f, 0.4f, 0.24f, 1.0f};
const glm::vec4 kGunMetal{0.2f, 0.21f, 0.23f, 1.0f};
const glm::vec4 kSand{0.72f, 0.64f, 0.46f, 1.0f};

// Olive drab and gun metal in one material: the turret's and the base's hardware.
engine::MaterialRef hardware() {
    // One material serves both colours: the meshes drawn with it come from SlotMesh, whose texture
    // coordinates pick olive for Slot::First and gun metal for Slot::Second.
    return looks::shared("MilitaryHardware", [] {
        auto m = std::make_shared<engine::Material>("MilitaryHardware");
        m->setMainTexture(looks::twoTone("MilitaryHardware", kOlive, kGunMetal));
        m->setFloat("_Glossiness", 0.35f);
        return m;
    });
}

engine::MaterialRef sandbags() {
    return looks::shared("Sandbags", [] {
        return makeMaterial("Sandbags", kSand, "noise", looks::shade(kSand, 0.8f));
    });
}

// A low ring wall of sandbags, `radius` to its middle, two courses high.
void sandbagRing(engine::MeshBuilder& b, glm::vec3 at, float radius, int bags, float gap = 0.0f) {
    for (int course = 0; course < 2; ++course)
        for (int i = 0; i < bags; ++i) {
            // The upper course is shifted by half a bag, as in brickwork, so its joints fall over
            // the middles of the bags below.
            const float a = (static_cast<float>(i) + 0.5f * static_cast<float>(course)) /
                            static_cast<float>(bags) * 2.0f * kPi;
            // `gap` is half the opening's angle in radians, centred on +z, where `a` is 0. The
            // remainder folds angles into -pi to pi, so bags near the end of the full turn are
            // left out just like those at its start.
            if (gap > 0.0f && std::abs(std::remainder(a, 2.0f * kPi)) < gap) continue;
            const glm::vec3 p =
                at + glm::vec3(std::sin(a) * radius, 0.25f + 0.45f * static_cast<float>(course),
                               std::cos(a) * radius);
            // Turning by `a` lays each bag's width along the ring. The width is the bag's share of
            // the circumference plus 5%, so neighbours overlap: 14 bags at radius 4.6 are about
            // 2.17 m wide each.
            b.setTransform(p, glm::angleAxis(a, glm::vec3(0, 1, 0)))
                .taperedBox({2.0f * kPi * radius / static_cast<float>(bags) * 1.05f, 0.48f, 0.7f},
                            {0.92f, 0.8f});
        }
}

}  // namespace

TurretLook addTurretLook(engine::Engine& e, GameObject& go) {
    // The mount: a pedestal on a platform, inside a ring of sandbags.
    looks::SlotMesh mount;
    mount.in(Slot::First)
        .setTransform({0.0f, 0.4f, 0.0f})
        .cylinder(3.2f, 3.0f, 0.8f, 10, true, true);
    // Geometry takes the colour of the latest in() call, so each part names its slot before it is
    // added.
    mount.in(Slot::Second)
        .setTransform({0.0f, 2.0f, 0.0f})
        .cylinder(0.8f, 0.6f, 2.6f, 8, true, true);
    mount.in(Slot::First).setTransform({0.0f, 3.5f, 0.0f}).box({4.2f, 0.5f, 4.2f});
    addShape(e, go, "Mount", mount.build("TurretMount"), hardware());
    engine::MeshBuilder bags;
    sandbagRing(bags, glm::vec3(0.0f), 4.6f, 14);
    addShape(e, go, "Sandbags", bags.build("TurretSandbags"), sandbags());

    // Four heads on the platform's corners: a housing and two barrels along +z.
    looks::SlotMesh head;
    head.in(Slot::First).box({1.1f, 0.9f, 1.5f});
    head.in(Slot::First).setTransform({0.0f, 0.55f, -0.2f}).box({0.7f, 0.25f, 0.9f});
    for (const float x : {-0.25f, 0.25f}) {
        head.in(Slot::Second)
            .setTransform({x, 0.0f, 1.6f}, looks::alongZ())
            .cylinder(0.09f, 0.09f, 2.0f, 6, true, true);
        head.in(Slot::Second)
            .setTransform({x, 0.0f, 2.55f}, looks::alongZ())
            .cylinder(0.14f, 0.14f, 0.25f, 6, true, true);
    }
    // The four heads share this mesh but are separate objects, each with its own pair of muzzles
    // as children that move with it.
    const engine::MeshRef headMesh = head.build("TurretHead");
    TurretLook look;
    const glm::vec3 corners[] = {
        {-1.2f, 4.3f, 1.2f}, {1.2f, 4.3f, 1.2f}, {-1.2f, 4.3f, -1.2f}, {1.2f, 4.3f, -1.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& h =
            addShape(e, go, "Head" + std::to_string(i + 1), headMesh, hardware(), corners[i]);
        look.heads[static_cast<std::size_t>(i)] = &h;
        for (int m = 0; m < 2; ++m) {
            GameObject& muzzle = e.createObject("Muzzle" + std::to_string(m + 1), &h);
            // The barrels lie at x -0.25 and 0.25 and their end collars are centred at z 2.55, so
            // a muzzle at 2.8 sits just ahead of the metal.
            muzzle.transform().setLocalPosition({m == 0 ? -0.25f : 0.25f, 0.0f, 2.8f});
            // Muzzles are stored in pairs by head: head index 2 owns entries 4 and 5, so a
            // muzzle's index halved gives its head.
            look.muzzles[static_cast<std::size_t>(i * 2 + m)] = &muzzle;
        }
    }
    return look;
}

GameObject& addBulletLook(engine::Engine& e, GameObject& go) {
    // Every bullet of a volley draws the same streak.
    auto streak = looks::sharedMesh("Tracer", [] {
        engine::MeshBuilder b;
        // The scale stretches the sphere along z, the forward axis, to 9.6 times its thickness.
        b.setTransform(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), {0.25f, 0.25f, 2.4f})
            .sphere(0.5f, 6, 4, true);
        return b.build("Tracer");
    });
    // Materials and meshes are cached in separate maps, so both can use the key "Tracer".
    auto tracer = looks::shared("Tracer", [] {
        auto m =
            makeClearMaterial("Tracer", {1.0f, 0.75f, 0.3f, 0.95f}, "plain", glm::vec4(1.0f), true);
        m->unlit = true;
        return m;
    });
    return addShape(e, go, "Shape", streak, tracer);
}

GameObject& addMilitaryBaseLook(engine::Engine& e, GameObject& go) {
    GameObject& base = e.createObject("Base", &go);
    // Ridge tents in two rows, camouflaged.
    engine::MeshBuilder tents;
    for (int i = 0; i < 4; ++i) {
        // The tents stand at x -24, -8, 8 and 24, which leaves 7 m between their 9 m wide bases.
        // The top keeps 0.04 of the width but the full length, so the ridge runs along z.
        const float x = -24.0f + 16.0f * static_cast<float>(i);
        for (const float z : {-20.0f, 20.0f})
            tents.setTransform({x, 2.0f, z}).taperedBox({9.0f, 4.0f, 12.0f}, {0.04f, 1.0f});
    }
    addShape(e, base, "Tents", tents.build("Tents"), looks::shared("Tents", [] {
                 return makeMaterial("Tents", {0.4f, 0.44f, 0.27f, 1.0f}, "camo",
                                     {0.28f, 0.3f, 0.18f, 1.0f});
             }));
    // Sandbag walls with a gate, a radar mast, fuel drums.
    engine::MeshBuilder bags;
    // Bags are about 0.07 rad apart here, so a gap of 0.12 drops three from the lower course (0
    // and one step either side) and four from the upper (half a step and one and a half steps
    // either side). The gate is on the +z side.
    sandbagRing(bags, glm::vec3(0.0f), 40.0f, 90, 0.12f);
    addShape(e, base, "Walls", bags.build("BaseWalls"), sandbags());
    looks::SlotMesh gear;
    gear.in(Slot::Second)
        .setTransform({30.0f, 9.0f, 0.0f})
        .cylinder(0.35f, 0.25f, 18.0f, 6, true, true);
    // The dish is a sphere flattened to a quarter of its height and tipped by 0.4 rad, about 23
    // degrees, just above the mast's top at 18 m.
    gear.in(Slot::First)
        .setTransform({30.0f, 18.5f, 0.0f}, glm::angleAxis(0.4f, glm::vec3(1, 0, 0)),
                      {1.0f, 0.25f, 1.0f})
        .sphere(3.0f, 8, 4, true);
    // Drums 1.2 m across stand 1.4 m apart, leaving 0.2 m between them, and alternate colours
    // starting with gun metal.
    for (int i = 0; i < 5; ++i)
        gear.in(i % 2 ? Slot::First : Slot::Second)
            .setTransform({-30.0f + 1.4f * static_cast<float>(i), 0.7f, -4.0f})
            .cylinder(0.6f, 0.6f, 1.4f, 8, true, true);
    gear.in(Slot::Second)
        .setTransform({0.0f, 7.0f, -34.0f})
        .cylinder(0.15f, 0.12f, 14.0f, 5, true, true);
    addShape(e, base, "Gear", gear.build("BaseGear"), hardware());
    engine::MeshBuilder flag;
    // The cloth's middle is 1.6 m to the side of the pole, so half its 3 m width reaches back
    // almost to the pole's axis.
    flag.setTransform({1.6f, 12.6f, -34.0f}).quad({3.0f, 1.8f}, true);
    auto cloth =
        makeMaterial("BaseFlag", {0.8f, 0.15f, 0.12f, 1.0f}, "stripes", {0.95f, 0.95f, 0.9f, 1.0f});
    cloth->setFloat("_Cull", 0.0f);
    addShape(e, base, "Flag", flag.build("Flag"), cloth);
    return base;
}

}  // namespace content
