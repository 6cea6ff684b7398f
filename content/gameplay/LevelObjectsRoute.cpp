// The route markers of a level: checkpoint rings, boost rings, the finish gate, and the spawn
// markers that the respawn returns to.
#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/Looks.h"
#include "game/world/BoosterChecked.h"
#include "game/world/CheckBooster.h"
#include "game/world/CheckMe.h"
#include "game/world/MovingArrow.h"
#include "game/world/checkpoint.h"
#include "game/world/enterCheckPoint.h"
#include "game/world/levelFinish.h"
#include "game/world/rotateCheckPoint.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kRingDepth = 4.0f;  // the trigger across a ring's opening, along the route

void addToRoute(LevelBuild& b, GameObject& go, float radius, bool counted) {
    if (!b.route) return;
    b.route->markers.emplace_back(go);
    b.route->radii.push_back(radius);
    if (counted) b.route->checkpoints.emplace_back(go);
}

}  // namespace

// --- checkpoint ------------------------------------------------------------------------------
// Keys: "radius" (the ring's opening, default 30), "color", "next" (optional: the marker shown
// when this ring is flown through, the next ring or the finish; this ring goes 1 s later). A
// ring to fly through along its +z axis, with a trigger across its opening that counts it, and
// an effect child "Particles" (inactive) shown when it is counted. Checkpoints join the level's
// route in the order the asset lists them. A level's chain starts with its first ring shown and
// the others hidden ("active": false).
void buildCheckpoint(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float radius = positiveNumber(r, "radius", 30.0f);
    const glm::vec4 color = r.color("color", {1.0f, 0.75f, 0.1f, 1.0f});
    addBox(go, {radius * 2.0f, radius * 2.0f, kRingDepth}, glm::vec3(0.0f), true);
    addCheckpointRingLook(b.engine, go, radius, color).addComponent<game::rotateCheckPoint>();
    auto& counter = go.addComponent<game::enterCheckPoint>();
    counter.particles = addCelebrationEffect(b.engine, go, color);
    go.addComponent<game::checkpoint>();
    if (r.has("next")) {
        auto& link = go.addComponent<game::CheckMe>();
        link.prevCheckpoint = go;
        b.refer(r, "next", [&link](GameObject& next) { link.nextCheckpoint = next; });
    }
    addToRoute(b, go, radius, true);
}

// --- boostring -------------------------------------------------------------------------------
// Keys: "radius" (default 25), "next" (optional: the marker shown when this ring is flown
// through; this one goes 2.5 s later). A boost ring, tagged "Booster": the plane's flight model
// boosts when it enters, and the ring plays its effect child "BoostEffect" for 2 s and then
// goes. Boost rings join the route in file order, among the checkpoints.
void buildBoostRing(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float radius = positiveNumber(r, "radius", 25.0f);
    addBox(go, {radius * 2.0f, radius * 2.0f, kRingDepth}, glm::vec3(0.0f), true);
    const BoostRingLook look = addBoostRingLook(b.engine, go, radius);
    look.ring->addComponent<game::rotateCheckPoint>();
    look.arrows->addComponent<game::MovingArrow>();
    auto& effect = go.addComponent<game::BoosterChecked>();
    effect.boostedParticle =
        addCelebrationEffect(b.engine, go, {0.4f, 0.8f, 1.0f, 1.0f}, "BoostEffect");
    effect.Booster = go;
    if (r.has("next")) {
        auto& link = go.addComponent<game::CheckBooster>();
        link.prevCheckpoint = go;
        b.refer(r, "next", [&link](GameObject& next) { link.nextCheckpoint = next; });
    }
    addToRoute(b, go, radius, false);
}

// --- finish ----------------------------------------------------------------------------------
// Keys: "size" ([width, height, depth] of the gate, default [120, 80, 20]), "color". Two pylons
// under a banner, and between them the trigger child "Gate": whatever enters it completes the
// level, and the gate then goes (its pylons stay). The level's route ends there.
void buildFinish(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {120.0f, 80.0f, 20.0f});
    const glm::vec4 color = r.color("color", {0.9f, 0.15f, 0.15f, 1.0f});
    addFinishGateLook(b.engine, go, size, color);
    GameObject& gate = b.engine.createObject("Gate", &go);
    addBox(gate, size, glm::vec3(0.0f), true);
    gate.addComponent<game::levelFinish>().cmpltImg = gate;
    if (b.route) {
        if (b.route->finish) r.fail("a level has one finish");
        b.route->finish = go;
        b.route->finishSize = size;
    }
}

// --- spawnpos --------------------------------------------------------------------------------
// Keys: "size" (default [80, 40, 80]), "spawn" (where a respawn puts the plane, in the
// volume's own frame, default its centre). A trigger tagged "spawnpos" whose first child
// "SpawnPoint" is the place the plane returns to after hitting the world's boundary.
void buildSpawnPos(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {80.0f, 40.0f, 80.0f});
    GameObject& point = b.engine.createObject("SpawnPoint", &go);
    point.transform().setLocalPosition(r.position("spawn", glm::vec3(0.0f)));
    addBox(go, size, glm::vec3(0.0f), true);
}

}  // namespace content
