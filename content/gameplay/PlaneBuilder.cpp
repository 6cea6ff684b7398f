#include "content/gameplay/PlaneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "content/gameplay/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/world/RouteFollower.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kWheelRadius = 0.35f;
constexpr float kGearHeight = 0.9f;  // underside of the fuselage above the ground

// The plane's measures, from its catalogue entry.
struct Shape {
    float length, span, radius, chord;
    float bodyY;  // the fuselage's axis
    float wingY;  // the wing's middle
    float tailZ;  // the tail surfaces' middle
    explicit Shape(const PlaneSpec& p)
        : length(p.length),
          span(p.wingspan),
          radius(p.length * 0.075f),
          chord(p.length * 0.2f),
          bodyY(kGearHeight + p.length * 0.075f),
          wingY(p.highWing ? kGearHeight + p.length * 0.15f : kGearHeight + p.length * 0.02f),
          tailZ(-p.length * 0.42f) {}
};

const glm::quat kAlongZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));

void collider(engine::Engine& e, GameObject& plane, const char* name, glm::vec3 at, glm::vec3 size,
              bool trigger = false) {
    GameObject& go = e.createObject(name, &plane);
    go.transform().setLocalPosition(at);
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(trigger);
}

engine::MeshRef fuselageMesh(const Shape& s, float squash) {
    engine::MeshBuilder b;
    const float r = s.radius;
    const float half = s.length * 0.5f;
    // A lathe about y, laid along z: nose at +z, tail cone at -z.
    b.setTransform({0.0f, s.bodyY, 0.0f}, kAlongZ, {1.0f, 1.0f, squash});
    b.lathe({{0.0f, -half},
             {r * 0.35f, -half + 0.1f},
             {r * 0.7f, -half * 0.6f},
             {r, -half * 0.1f},
             {r, half * 0.55f},
             {r * 0.8f, half * 0.92f},
             {0.0f, half}},
            14);
    return b.build("Fuselage");
}

engine::MeshRef wingsMesh(const Shape& s) {
    engine::MeshBuilder b;
    b.setTransform({0.0f, s.wingY, s.length * 0.1f});
    b.taperedBox({s.span, 0.18f, s.chord}, {1.0f, 0.7f});
    b.setTransform({0.0f, s.bodyY + s.radius * 0.2f, s.tailZ});
    b.taperedBox({s.span * 0.36f, 0.12f, s.chord * 0.7f}, {1.0f, 0.75f});
    b.setTransform({0.0f, s.bodyY + s.radius * 1.9f, s.tailZ - s.chord * 0.1f});
    b.taperedBox({0.12f, s.radius * 2.2f, s.chord * 0.75f}, {1.0f, 0.55f}, {0.0f, -0.25f});
    return b.build("Wings");
}

engine::MeshRef trimMesh(const Shape& s, const PlaneSpec& p) {
    engine::MeshBuilder b;
    // Canopy, cowling ring and the three wheels with their struts.
    b.setTransform({0.0f, s.bodyY + s.radius * 0.75f, s.length * 0.18f}, glm::quat(1, 0, 0, 0),
                   {s.radius * 1.4f, s.radius * 1.1f, s.radius * 2.6f});
    b.sphere(0.5f, 12, 8, true);
    b.setTransform({0.0f, s.bodyY, s.length * 0.44f}, kAlongZ);
    b.cylinder(s.radius * 0.95f, s.radius * 0.8f, s.length * 0.08f, 14);
    const glm::quat axle = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    for (const glm::vec3 at : {glm::vec3(-s.span * 0.1f, kWheelRadius, -s.length * 0.1f),
                               glm::vec3(s.span * 0.1f, kWheelRadius, -s.length * 0.1f),
                               glm::vec3(0.0f, kWheelRadius, s.length * 0.33f)}) {
        b.setTransform(at, axle);
        b.cylinder(kWheelRadius, kWheelRadius, 0.22f, 12);
        b.setTransform({at.x * 0.7f, (kWheelRadius + s.bodyY) * 0.5f, at.z});
        b.box({0.08f, s.bodyY - kWheelRadius, 0.08f});
    }
    if (p.engines == 2) {
        for (const float side : {-1.0f, 1.0f}) {
            b.setTransform(
                {side * s.span * 0.28f, s.wingY - 0.25f, s.length * 0.1f + s.chord * 0.3f},
                kAlongZ);
            b.cylinder(s.radius * 0.45f, s.radius * 0.35f, s.chord * 1.2f, 10);
        }
    }
    return b.build("Trim");
}

engine::MeshRef propellerMesh(float blade) {
    engine::MeshBuilder b;
    b.box({blade, blade * 0.12f, 0.06f});
    b.setTransform(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), {1.0f, 1.0f, 1.0f});
    b.sphere(blade * 0.08f, 8, 6);
    return b.build("Propeller");
}

void part(engine::Engine& e, GameObject& parent, const char* name, engine::MeshRef mesh,
          glm::vec4 color, const std::string& pattern) {
    GameObject& go = e.createObject(name, &parent);
    addRenderer(go, std::move(mesh), makeMaterial(name, color, pattern, color * 0.8f));
}

}  // namespace

GameObject& buildPlane(engine::Engine& e, const PlaneSpec& spec, int index, GameObject* parent) {
    const Shape s(spec);
    GameObject& plane = e.createObject("Plane" + std::to_string(index), parent);
    plane.setTag("Player");

    // Child 0: the wreck; child 1: the intact model.
    GameObject& wreck = e.createObject("Wreck", &plane);
    part(e, wreck, "Body", fuselageMesh(s, 0.7f), {0.12f, 0.11f, 0.1f, 1.0f}, "noise");
    addEffect(e, wreck, "Smoke", "smoke", {0.2f, 0.2f, 0.2f, 1.0f}, true);
    wreck.setActive(false);
    GameObject& model = e.createObject("Model", &plane);
    part(e, model, "Body", fuselageMesh(s, 1.0f), spec.body, "panels");
    part(e, model, "Wings", wingsMesh(s), spec.wings, "panels");
    part(e, model, "Trim", trimMesh(s, spec), spec.trim, "metal");

    collider(e, plane, "Fuselage", {0.0f, s.bodyY, 0.0f},
             {s.radius * 2.0f, s.radius * 2.0f, s.length});
    collider(e, plane, "Wing", {0.0f, s.wingY, s.length * 0.1f}, {s.span, 0.18f, s.chord});
    collider(e, plane, "Tail", {0.0f, s.bodyY + s.radius * 0.2f, s.tailZ},
             {s.span * 0.36f, 0.12f, s.chord * 0.7f});

    GameObject& gear = e.createObject("Gear", &plane);
    for (const glm::vec3 at : {glm::vec3(-s.span * 0.1f, kWheelRadius, -s.length * 0.1f),
                               glm::vec3(s.span * 0.1f, kWheelRadius, -s.length * 0.1f),
                               glm::vec3(0.0f, kWheelRadius, s.length * 0.33f)}) {
        GameObject& wheel = e.createObject("Wheel", &gear);
        wheel.transform().setLocalPosition(at);
        wheel.addComponent<engine::WheelCollider>().setRadius(kWheelRadius);
    }

    GameObject& collector = e.createObject("Collector", &plane);
    collector.setTag("checkCollector");
    collector.transform().setLocalPosition({0.0f, s.bodyY, 0.0f});
    auto& volume = collector.addComponent<engine::BoxCollider>();
    volume.setSize({s.span * 0.9f, s.radius * 4.0f, s.length * 0.9f});
    volume.setIsTrigger(true);

    auto& flight = plane.addComponent<game::AeroplaneController>();
    flight.planeSpeed = spec.planeSpeed;
    flight.camposX = spec.campos.x;
    flight.camposY = spec.campos.y;
    flight.camposZ = spec.campos.z;
    flight.lowEngineSound = engine::makeClip("lowEngineSound", 2.0f);

    const engine::MaterialRef propLook =
        makeMaterial("Propeller", {0.15f, 0.15f, 0.15f, 1.0f}, "metal");
    auto propeller = [&](const char* name, glm::vec3 at, float blade) -> GameObject& {
        GameObject& go = e.createObject(name, &plane);
        go.transform().setLocalPosition(at);
        addRenderer(go, propellerMesh(blade), propLook);
        return go;
    };
    if (spec.engines == 1) {
        flight.fans[0] =
            propeller("Propeller", {0.0f, s.bodyY, s.length * 0.5f + 0.08f}, s.radius * 2.6f);
    } else {
        const float z = s.length * 0.1f + s.chord * 0.9f + 0.1f;
        flight.fans[0] =
            propeller("PropellerLeft", {-s.span * 0.28f, s.wingY - 0.25f, z}, s.radius * 2.2f);
        flight.fans[1] =
            propeller("PropellerRight", {s.span * 0.28f, s.wingY - 0.25f, z}, s.radius * 2.2f);
    }

    const glm::vec4 flame{1.0f, 0.45f, 0.1f, 1.0f};
    flight.burnParticles[0] = addEffect(e, plane, "Fire0", "fire", flame).gameObject();
    flight.burnParticles[1] = addEffect(e, plane, "Fire1", "fire", flame).gameObject();
    flight.burnParticles[1]->transform().setLocalPosition({s.span * 0.3f, s.wingY, 0.0f});
    flight.burnParticles[0]->transform().setLocalPosition({0.0f, s.bodyY, s.length * 0.4f});
    GameObject& trail =
        addEffect(e, plane, "Trail", "smoke", {1.0f, 1.0f, 1.0f, 0.6f}, true).gameObject();
    trail.transform().setLocalPosition({0.0f, s.bodyY, -s.length * 0.5f});
    flight.trials = trail;
    flight.boostEffect =
        addEffect(e, plane, "BoostEffect", "fire", {0.4f, 0.7f, 1.0f, 1.0f}).gameObject();
    flight.boostEffect->transform().setLocalPosition({0.0f, s.bodyY, -s.length * 0.5f});

    auto& body = plane.addComponent<engine::Rigidbody>();
    body.setMass(spec.mass);
    body.setDrag(spec.drag);
    body.setAngularDrag(spec.angularDrag);

    plane.addComponent<game::AeroplaneUserControl2Axis>();
    plane.addComponent<game::AeroplaneUserControl4Axis>().setEnabled(false);
    plane.addComponent<game::AeroplaneAiControl>().setEnabled(false);
    plane.addComponent<game::RouteFollower>().setEnabled(false);

    plane.setActive(false);
    return plane;
}

}  // namespace content
