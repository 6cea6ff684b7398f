#include "content/gameplay/PlaneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "content/gameplay/Looks.h"
#include "content/looks/GearPose.h"
#include "content/looks/PlaneParts.h"
#include "content/route/RouteFollower.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneAudio.h"
#include "game/flight/AeroplaneControlSurfaceAnimator.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplanePropellerAnimator.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/flight/JetParticleEffect.h"
#include "game/flight/LandingGear.h"
#include "game/menus/ChangeMaterialProp.h"

namespace content {

using engine::GameObject;
using looks::PlaneFrame;
using looks::PlaneModel;

namespace {

// How far each wheel's suspension travels.
constexpr float kSuspensionTravel = 0.2f;  // metres

// The three wheel points: both mains behind the centre, the nose wheel ahead. They are the
// same for every model (the physics stands every plane level on its wheels); the models draw
// their gear to them.
std::array<glm::vec3, 3> wheelPoints(const PlaneFrame& f) {
    return {glm::vec3(-f.span * 0.1f, looks::kWheelRadius, -f.length * 0.1f),
            glm::vec3(f.span * 0.1f, looks::kWheelRadius, -f.length * 0.1f),
            glm::vec3(0.0f, looks::kWheelRadius, f.length * 0.33f)};
}

void collider(engine::Engine& e, GameObject& plane, const char* name, glm::vec3 at, glm::vec3 size,
              bool trigger = false) {
    GameObject& go = e.createObject(name, &plane);
    go.transform().setLocalPosition(at);
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(trigger);
}

// The plane's materials. The paint is the first gameplay material: its main texture is plain
// white and its detail map (and emission map) carry the paint scheme, two colours at half
// strength since the detail map doubles what it multiplies.
struct PlaneMaterials {
    engine::MaterialRef paint, trim, glass, lights, charred;
};

engine::MaterialRef twoToneMaterial(const std::string& name, glm::vec4 first, glm::vec4 second,
                                    float gloss) {
    auto m = std::make_shared<engine::Material>(name);
    m->setMainTexture(looks::twoTone(name, first, second));
    m->setFloat("_Glossiness", gloss);
    return m;
}

PlaneMaterials materialsFor(const PlaneEntry& entry, const PlaneModel& model,
                            const engine::TextureRef& scheme) {
    PlaneMaterials m;
    m.paint = std::make_shared<engine::Material>(entry.name + " Paint");
    m.paint->setMainTexture(makeTexture(entry.name + " Paint", glm::vec4(1.0f)));
    applyPaintScheme(*m.paint, scheme);
    m.paint->setFloat("_Emission", model.glow);
    m.paint->setFloat("_Glossiness", 0.55f);
    m.trim = twoToneMaterial(entry.name + " Trim", {0.09f, 0.09f, 0.1f, 1.0f},
                             {0.62f, 0.64f, 0.68f, 1.0f}, 0.6f);
    m.glass = std::make_shared<engine::Material>(entry.name + " Glass");
    m.glass->setMainTexture(makeTexture(entry.name + " Glass", {0.16f, 0.26f, 0.36f, 1.0f}));
    m.glass->setFloat("_Glossiness", 0.95f);
    m.lights = twoToneMaterial(entry.name + " Lights", {1.0f, 0.12f, 0.08f, 1.0f},
                               {0.15f, 1.0f, 0.3f, 1.0f}, 0.5f);
    m.lights->setTexture("_EmissionMap", m.lights->mainTexture());
    m.lights->setFloat("_Emission", 1.2f);
    m.charred = makeMaterial(entry.name + " Wreck", {0.09f, 0.085f, 0.08f, 1.0f}, "noise",
                             {0.22f, 0.2f, 0.18f, 1.0f});
    return m;
}

// The same mesh seen from a frame turned by `turn`: its points and normals in that frame.
engine::MeshRef turnedMesh(const engine::Mesh& mesh, const glm::quat& turn) {
    auto out = std::make_shared<engine::Mesh>(mesh);
    const glm::quat back = glm::inverse(turn);
    for (glm::vec3& p : out->positions) p = back * p;
    for (glm::vec3& n : out->normals) n = back * n;
    ++out->version;
    return out;
}

// The propeller's four blur textures: its disc drawn ever more solid.
std::vector<engine::TextureRef> blurTextures(const std::string& name, const PlaneMotion& motion) {
    std::vector<engine::TextureRef> textures;
    for (std::size_t i = 0; i < motion.blurOpacities.size(); ++i)
        textures.push_back(makeTexture(name + " Blur" + std::to_string(i),
                                       {0.12f, 0.12f, 0.13f, motion.blurOpacities[i]}, "propblur",
                                       {0.55f, 0.55f, 0.58f, 1.0f}));
    return textures;
}

// A spinning part: the flight model turns the object about its own z axis, so a part that
// spins about another axis hangs from a mount turned that way. A propeller or rotor draws its
// blades on a child "Hub" whose own y axis is the spin axis (the blur animator turns it about
// y and hangs the blur, child "Blur" until then, from it); a turbine or a core draws on the
// spinning object itself.
GameObject& addFan(engine::Engine& e, GameObject& plane, const PlaneEntry& entry,
                   const looks::FanMount& fan, const PlaneMaterials& materials) {
    const PlaneMotion& motion = entry.motion;
    const bool turned = fan.mount != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    GameObject* parent = &plane;
    if (turned) {
        GameObject& mount = e.createObject(fan.name + "Mount", &plane);
        mount.transform().setLocalPosition(fan.at);
        mount.transform().setLocalRotation(fan.mount);
        parent = &mount;
    }
    GameObject& go = e.createObject(fan.name, parent);
    if (!turned) go.transform().setLocalPosition(fan.at);
    const engine::MeshRef blades = looks::fanMesh(fan);
    const engine::MaterialRef bladeLook =
        fan.kind == looks::FanMount::AlienCore ? materials.paint : materials.trim;
    engine::MeshRef blur = looks::fanBlurMesh(fan);
    if (!blur) {
        addRenderer(go, blades, bladeLook);
        return go;
    }
    const glm::quat spinAxisUp = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    GameObject& hub = e.createObject("Hub", &go);
    hub.transform().setLocalRotation(spinAxisUp);
    addRenderer(hub, turnedMesh(*blades, spinAxisUp), bladeLook);
    // Each disc has its own material: the blur animator swaps its texture.
    engine::MaterialRef look = makeClearMaterial(
        entry.name + " " + fan.name + (fan.kind == looks::FanMount::Rotor ? " Disc" : " Blur"),
        fan.kind == looks::FanMount::Rotor ? glm::vec4{0.15f, 0.15f, 0.16f, 0.35f}
                                           : glm::vec4{0.12f, 0.12f, 0.13f, 0.9f},
        "propblur", {0.55f, 0.55f, 0.58f, 1.0f});
    look->setFloat("_Glossiness", 0.0f);
    GameObject& disc = addShape(e, go, "Blur", std::move(blur), look, {0.0f, 0.0f, 0.02f});

    auto& animator = go.addComponent<game::AeroplanePropellerAnimator>();
    animator.m_PropellorModel = hub;
    animator.m_PropellorBlur = disc;
    animator.m_PropellorBlurTextures = blurTextures(entry.name + " " + fan.name, motion);
    animator.m_MaxRpm = motion.maxRpm;
    animator.m_ThrottleBlurStart = motion.blurStart;
    animator.m_ThrottleBlurEnd = motion.blurEnd;
    return go;
}

// A jet's flame behind its turbine, blown back, burning with the throttle.
void addExhaust(engine::Engine& e, GameObject& plane, const looks::FanMount& fan,
                const PlaneMotion& motion) {
    engine::ParticleSystem& flame =
        addEffect(e, plane, fan.name + "Exhaust", "jet", motion.exhaustColour, true);
    flame.boxSize = glm::vec3(fan.radius * 0.8f);
    flame.startSize = fan.radius * 2.2f;
    flame.startSpeed = 10.0f;
    flame.startLifetime = 0.3f;
    flame.emissionRate = 60.0f;
    flame.transform().setLocalPosition(fan.at - glm::vec3(0.0f, 0.0f, 0.1f));
    flame.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    flame.gameObject().addComponent<game::JetParticleEffect>().minColour = motion.exhaustMinColour;
}

// Where a lifting surface ends at a station across the plane: the rearmost point of the paint
// near `x` between zFrom and zTo and above the gear (its height and place), or `fallback` when
// nothing is there.
glm::vec3 trailingEdge(const engine::Mesh& paint, float x, float zFrom, float zTo,
                       glm::vec3 fallback) {
    constexpr float kBand = 0.3f;
    bool found = false;
    glm::vec3 edge = fallback;
    for (const glm::vec3& p : paint.positions) {
        if (std::abs(p.x - x) > kBand || p.z < zFrom || p.z > zTo) continue;
        if (p.y < looks::kGearHeight + 0.1f) continue;
        if (!found || p.z < edge.z) edge = {x, p.y, p.z};
        found = true;
    }
    return edge;
}

using SurfaceType = game::AeroplaneControlSurfaceAnimator::ControlSurface::Type;

// The moving control surfaces, each hanging from its hinge under "ControlSurfaces": ailerons
// and elevators hinge along x, rudders along their fin's y, ruddervators along their own z (up
// their fin). Each is a slab in the paint over the last part of the surface it belongs to.
void addControlSurfaces(engine::Engine& e, GameObject& plane, const PlaneFrame& f,
                        const PlaneModel& model, const engine::Mesh& paint,
                        const PlaneMaterials& materials, const PlaneMotion& motion) {
    if (motion.surfaces.empty()) return;
    GameObject& holder = e.createObject("ControlSurfaces", &plane);
    auto& animator = plane.addComponent<game::AeroplaneControlSurfaceAnimator>();
    const float wingY = model.liftY > 0.0f ? model.liftY : f.wingY;
    const float tailY = model.tailY > 0.0f ? model.tailY : f.bodyY + f.radius * 0.2f;

    auto add = [&](const std::string& name, SurfaceType type, float amount, glm::vec3 hinge,
                   glm::quat turn, glm::vec3 size, glm::vec3 centre, looks::Slot slot) {
        GameObject& go = e.createObject(name, &holder);
        go.transform().setLocalPosition(hinge);
        go.transform().setLocalRotation(turn);
        looks::SlotMesh slab;
        slab.in(slot).setTransform(centre).box(size);
        addRenderer(go, slab.build(name), materials.paint);
        animator.m_ControlSurfaces.push_back({go, amount, type, {}});
    };
    const glm::quat level(1.0f, 0.0f, 0.0f, 0.0f);
    for (const PlaneMotion::Surface& s : motion.surfaces) {
        switch (s.type) {
            case SurfaceType::Aileron:
            case SurfaceType::Elevator: {
                const bool aileron = s.type == SurfaceType::Aileron;
                const float station = aileron ? f.span * 0.36f : f.span * 0.1f;
                const float width = aileron ? f.span * 0.2f : f.span * 0.11f;
                const float depth = f.chord * (aileron ? 0.25f : 0.3f);
                const float y = aileron ? wingY : tailY;
                const float z = aileron ? f.wingZ : f.tailZ;
                const float behind = f.chord * (aileron ? 1.5f : 1.0f);
                const float ahead = f.chord * (aileron ? 1.5f : 0.5f);
                for (const float side : {-1.0f, 1.0f}) {
                    const glm::vec3 edge =
                        trailingEdge(paint, side * station, z - behind, z + ahead,
                                     {side * station, y, z - f.chord * 0.5f});
                    const std::string name = std::string(aileron ? "Aileron" : "Elevator") +
                                             (side < 0.0f ? "Left" : "Right");
                    // The left aileron moves against the right one; elevators move together.
                    const float amount = aileron && side < 0.0f ? -s.amount : s.amount;
                    add(name, s.type, amount, edge + glm::vec3(0.0f, 0.0f, depth), level,
                        {width, 0.07f, depth}, {0.0f, 0.0f, -depth * 0.5f}, looks::Slot::First);
                }
                break;
            }
            case SurfaceType::Rudder:
            case SurfaceType::RuddervatorNegative:
            case SurfaceType::RuddervatorPositive: {
                const float height = f.radius * 1.5f;
                const float depth = f.chord * 0.28f;
                const float base = f.bodyY + f.radius * 0.7f;
                const bool pair = s.finX > 0.0f;
                for (const float side :
                     pair ? std::vector<float>{-1.0f, 1.0f} : std::vector<float>{0.0f}) {
                    // A ruddervator pair: the negative half on the left fin, the positive on
                    // the right.
                    if (s.type == SurfaceType::RuddervatorNegative && side > 0.0f) continue;
                    if (s.type == SurfaceType::RuddervatorPositive && side < 0.0f) continue;
                    const float x = side * s.finX * f.span;
                    const glm::vec3 edge =
                        trailingEdge(paint, x, f.tailZ - f.chord * 1.5f, f.tailZ + f.chord,
                                     {x, base, f.tailZ - f.chord * 0.2f});
                    const glm::quat lean =
                        glm::angleAxis(glm::radians(-side * s.cant), glm::vec3(0.0f, 0.0f, 1.0f));
                    std::string name = s.type == SurfaceType::Rudder ? "Rudder" : "Ruddervator";
                    if (pair) name += side < 0.0f ? "Left" : "Right";
                    const glm::vec3 hinge(x, base,
                                          std::max(edge.z, f.tailZ - f.chord * 0.6f) + depth);
                    if (s.type == SurfaceType::Rudder) {
                        add(name, s.type, s.amount, hinge, lean, {0.08f, height, depth},
                            {0.0f, height * 0.5f, -depth * 0.5f}, looks::Slot::Second);
                    } else {
                        // Its own z runs up the fin, its y back along the plane.
                        const glm::quat upTheFin =
                            lean *
                            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
                        add(name, s.type, s.amount, hinge, upTheFin, {0.08f, depth, height},
                            {0.0f, depth * 0.5f, height * 0.5f}, looks::Slot::Second);
                    }
                }
                break;
            }
        }
    }
}

int storedPaintScheme(engine::Engine& e) {
    const int scheme = e.store().getInt("TextureGameplay", 0);
    return scheme >= 0 && scheme < kPaintSchemes ? scheme : 0;
}

}  // namespace

std::array<engine::TextureRef, kPaintSchemes> paintSchemeTextures(const PlaneEntry& entry) {
    std::array<engine::TextureRef, kPaintSchemes> textures;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const PaintScheme& p = entry.paints[i];
        textures[i] =
            looks::twoTone(entry.name + " " + p.name, glm::vec4(glm::vec3(p.main) * 0.5f, 1.0f),
                           glm::vec4(glm::vec3(p.accent) * 0.5f, 1.0f));
    }
    return textures;
}

void applyPaintScheme(engine::Material& paint, const engine::TextureRef& scheme) {
    paint.setTexture("_DetailAlbedoMap", scheme);
    paint.setTexture("_EmissionMap", scheme);
}

GameObject& buildPlane(engine::Engine& e, const PlaneEntry& entry, int index, GameObject* parent) {
    return buildPlane(e, entry, index, storedPaintScheme(e), parent);
}

GameObject& buildPlane(engine::Engine& e, const PlaneEntry& entry, int index, int paintScheme,
                       GameObject* parent) {
    const looks::ModelKind& kind = *looks::modelKind(entry.kind);
    const PlaneFrame f(entry.length, entry.wingspan, kind.highWing);
    PlaneModel model;
    kind.build(f, model);
    const std::array<glm::vec3, 3> wheels = wheelPoints(f);
    looks::gear(model, f, wheels);
    const std::array<engine::TextureRef, kPaintSchemes> schemes = paintSchemeTextures(entry);
    const PlaneMaterials materials =
        materialsFor(entry, model,
                     schemes[static_cast<std::size_t>(
                         paintScheme >= 0 && paintScheme < kPaintSchemes ? paintScheme : 0)]);
    const engine::MeshRef paint = model.paint.build(entry.name + " Body");
    const engine::MeshRef trim = model.trim.build(entry.name + " Trim");

    GameObject& plane = e.createObject("Plane" + std::to_string(index), parent);
    plane.setTag("Player");

    // Child 0: the wreck, the same shape burnt and slumped; child 1: the intact model.
    GameObject& wreck = e.createObject("Wreck", &plane);
    wreck.transform().setLocalPosition({0.0f, -0.35f, 0.0f});
    wreck.transform().setLocalEulerAngles({4.0f, 0.0f, 14.0f});
    wreck.transform().setLocalScale({1.0f, 0.8f, 0.96f});
    addShape(e, wreck, "Body", paint, materials.charred);
    addShape(e, wreck, "Frame", trim, materials.charred);
    engine::ParticleSystem& smoke =
        addEffect(e, wreck, "Smoke", "smoke", {0.2f, 0.2f, 0.2f, 0.8f}, true);
    smoke.boxSize = {f.span * 0.2f, 0.5f, f.length * 0.3f};
    smoke.startSize = 3.0f;
    smoke.startSpeed = 3.0f;
    smoke.startLifetime = 4.0f;
    smoke.emissionRate = 18.0f;
    smoke.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // rising
    wreck.setActive(false);
    GameObject& body = e.createObject("Model", &plane);
    addShape(e, body, "Body", paint, materials.paint);
    addShape(e, body, "Trim", trim, materials.trim);
    addShape(e, body, "Glass", model.glass.build(entry.name + " Glass"), materials.glass);
    addShape(e, body, "Lights", model.lights.build(entry.name + " Lights"), materials.lights);
    if (!model.legsPaint.empty() || !model.legsTrim.empty()) {
        // Retractable gear, folding up into the underside in flight.
        GameObject& legs = e.createObject("Legs", &body);
        legs.transform().setLocalPosition({0.0f, looks::kGearHeight, 0.0f});
        const glm::vec3 fromUnderside(0.0f, -looks::kGearHeight, 0.0f);
        addShape(e, legs, "Doors", model.legsPaint.build(entry.name + " Gear Doors"),
                 materials.paint, fromUnderside);
        addShape(e, legs, "Wheels", model.legsTrim.build(entry.name + " Gear"), materials.trim,
                 fromUnderside);
        legs.addComponent<GearPose>();
    }

    // The collision shapes: the fuselage, the lifting surface (the wing, or a plank across a
    // rotor's disc), the tail plane (on top of the fin of a T-tail).
    collider(e, plane, "Fuselage", {0.0f, f.bodyY, 0.0f},
             {f.radius * 2.0f, f.radius * 2.0f, f.length});
    collider(e, plane, "Wing", {0.0f, model.liftY > 0.0f ? model.liftY : f.wingY, f.wingZ},
             {f.span, 0.18f, f.chord});
    collider(e, plane, "Tail",
             {0.0f, model.tailY > 0.0f ? model.tailY : f.bodyY + f.radius * 0.2f, f.tailZ},
             {f.span * 0.36f, 0.12f, f.chord * 0.7f});

    // The wheels hang on their struts: each mount sits above its drawn wheel by the part of the
    // suspension's travel it stands on, so the plane rests on the wheels where the model draws
    // them.
    GameObject& gear = e.createObject("Gear", &plane);
    for (const glm::vec3 at : wheels) {
        GameObject& wheel = e.createObject("Wheel", &gear);
        auto& tyre = wheel.addComponent<engine::WheelCollider>();
        tyre.setRadius(looks::kWheelRadius);
        tyre.setSuspensionDistance(kSuspensionTravel);
        wheel.transform().setLocalPosition(
            at + glm::vec3(0.0f, kSuspensionTravel * tyre.targetPosition(), 0.0f));
    }

    GameObject& collector = e.createObject("Collector", &plane);
    collector.setTag("checkCollector");
    collector.transform().setLocalPosition({0.0f, f.bodyY, 0.0f});
    auto& volume = collector.addComponent<engine::BoxCollider>();
    volume.setSize({f.span * 0.9f, f.radius * 4.0f, f.length * 0.9f});
    volume.setIsTrigger(true);

    auto& flight = plane.addComponent<game::AeroplaneController>();
    flight.planeSpeed = entry.planeSpeed;
    flight.camposX = entry.campos.x;
    flight.camposY = entry.campos.y;
    flight.camposZ = entry.campos.z;
    flight.lowEngineSound = engine::makeClip("lowEngineSound", 2.0f);

    for (std::size_t i = 0; i < model.fans.size() && i < flight.fans.size(); ++i)
        flight.fans[i] = addFan(e, plane, entry, model.fans[i], materials);

    // The effects, sized to the plane and emitted from a small volume at their place.
    const glm::vec4 flame{1.0f, 0.45f, 0.1f, 1.0f};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::ParticleSystem& fire =
            addEffect(e, plane, i == 0 ? "Fire0" : "Fire1", "fire", flame);
        fire.boxSize = glm::vec3(0.5f);
        fire.startSize = 1.1f;
        fire.startSpeed = 2.0f;
        fire.startLifetime = 0.9f;
        fire.emissionRate = 45.0f;
        fire.transform().setLocalPosition(model.fires[i]);
        flight.burnParticles[i] = fire.gameObject();
    }
    engine::ParticleSystem& trail =
        addEffect(e, plane, "Trail", "smoke", {1.0f, 1.0f, 1.0f, 0.16f}, true);
    trail.boxSize = glm::vec3(0.2f);
    trail.startSize = 0.35f;
    trail.startSpeed = 0.3f;
    trail.startLifetime = 1.2f;
    trail.emissionRate = 16.0f;
    trail.transform().setLocalPosition(model.trail);
    flight.trials = trail.gameObject();
    engine::ParticleSystem& boost =
        addEffect(e, plane, "BoostEffect", "jet", {0.4f, 0.7f, 1.0f, 1.0f});
    boost.boxSize = glm::vec3(0.3f);
    boost.startSize = 1.2f;
    boost.startSpeed = 14.0f;
    boost.startLifetime = 0.35f;
    boost.emissionRate = 90.0f;
    boost.transform().setLocalPosition(model.trail);
    boost.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});  // blown back behind the plane
    flight.boostEffect = boost.gameObject();

    auto& rigid = plane.addComponent<engine::Rigidbody>();
    rigid.setMass(entry.mass);
    rigid.setDrag(entry.drag);
    rigid.setAngularDrag(entry.angularDrag);

    plane.addComponent<game::AeroplaneUserControl2Axis>();
    plane.addComponent<game::AeroplaneUserControl4Axis>().setEnabled(false);
    plane.addComponent<game::AeroplaneAiControl>().setEnabled(false);
    plane.addComponent<RouteFollower>().setEnabled(false);

    // Sound and motion, after everything the flight code reaches by index: on the plane the
    // engine and wind sound (its two sources are added when the plane first wakes), the plane's
    // animator with the gear state and the gear with the altitude read-out, the control-surface
    // animator; children "ControlSurfaces" (the surfaces: "AileronLeft", "ElevatorRight",
    // "Rudder", ...) and, behind each jet turbine, "<turbine>Exhaust" with its flame. Every
    // propeller and rotor carries its own blur animator (see addFan).
    auto& sound = plane.addComponent<game::AeroplaneAudio>();
    sound.m_EngineSound = engine::makeClip(entry.motion.engineSound, 2.0f);
    sound.m_WindSound = engine::makeClip(entry.motion.windSound, 3.0f);
    plane.addComponent<engine::Animator>();
    plane.addComponent<game::LandingGear>();
    addControlSurfaces(e, plane, f, model, *paint, materials, entry.motion);
    if (entry.motion.exhaust)
        for (const looks::FanMount& fan : model.fans)
            if (fan.kind == looks::FanMount::JetFan || fan.kind == looks::FanMount::AlienCore)
                addExhaust(e, plane, fan, entry.motion);

    // The paint scheme picked in the hangar, worn from the plane's first frame on.
    auto& wornScheme = plane.addComponent<game::ChangeMaterialProp>();
    wornScheme.planeGameplayMaterial = {materials.paint};
    wornScheme.planeDetailMap1.assign(schemes.begin(), schemes.end());

    plane.setActive(false);
    return plane;
}

std::vector<PlaneLookPart> planeLookParts(const PlaneEntry& entry,
                                          const engine::MaterialRef& paint) {
    const looks::ModelKind& kind = *looks::modelKind(entry.kind);
    const PlaneFrame f(entry.length, entry.wingspan, kind.highWing);
    PlaneModel model;
    kind.build(f, model);
    looks::gear(model, f, wheelPoints(f));
    const PlaneMaterials materials = materialsFor(entry, model, paintSchemeTextures(entry)[0]);
    std::vector<PlaneLookPart> parts;
    parts.push_back({"Body", model.paint.build(entry.name + " Body"), paint});
    parts.push_back({"Trim", model.trim.build(entry.name + " Trim"), materials.trim});
    parts.push_back({"Glass", model.glass.build(entry.name + " Glass"), materials.glass});
    parts.push_back({"Lights", model.lights.build(entry.name + " Lights"), materials.lights});
    if (!model.legsPaint.empty())
        parts.push_back({"GearDoors", model.legsPaint.build(entry.name + " Gear Doors"), paint});
    if (!model.legsTrim.empty())
        parts.push_back({"GearWheels", model.legsTrim.build(entry.name + " Gear"), materials.trim});
    for (const looks::FanMount& fan : model.fans)
        parts.push_back({fan.name, looks::fanMesh(fan),
                         fan.kind == looks::FanMount::AlienCore ? paint : materials.trim, fan.at,
                         fan.mount});
    return parts;
}

GameObject& buildPlaneLook(engine::Engine& e, const PlaneEntry& entry,
                           const engine::MaterialRef& paint, const std::string& name,
                           GameObject* parent) {
    GameObject& root = e.createObject(name, parent);
    for (PlaneLookPart& part : planeLookParts(entry, paint)) {
        GameObject& go = addShape(e, root, part.name, part.mesh, part.material, part.position);
        go.transform().setLocalRotation(part.rotation);
    }
    return root;
}

std::array<engine::TextureRef, kPaintSchemes> showcaseSchemeTextures(const PlaneEntry& entry) {
    std::array<engine::TextureRef, kPaintSchemes> textures;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const PaintScheme& p = entry.paints[i];
        textures[i] = looks::twoTone(entry.name + " " + p.name + " Showcase", p.main, p.accent);
    }
    return textures;
}

engine::MaterialRef showcasePaint(const PlaneEntry& entry, const engine::TextureRef& scheme) {
    auto paint = std::make_shared<engine::Material>(entry.name + " Showcase Paint");
    paint->setMainTexture(scheme);
    paint->setFloat("_Glossiness", 0.55f);
    return paint;
}

}  // namespace content
