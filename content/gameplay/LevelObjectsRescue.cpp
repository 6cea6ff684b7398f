// What the rescue runs leave on the ground and drop from the air: signal fires, supply crates
// and the area that takes away the crates that sink, and the trigger that releases them.
#include <string>

#include "content/gameplay/EnterCall.h"
#include "content/gameplay/LevelObjectKinds.h"
#include "content/looks/CampaignLooks.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/Boxcollect.h"
#include "game/world/TileAnimation.h"
#include "game/world/activateCube.h"
#include "game/world/decreasegravity.h"

namespace content {

using engine::GameObject;

// --- signalfire ------------------------------------------------------------------------------
// Keys: "size" (the flames' height, default 6). A signal fire standing on its position: logs,
// flickering flames (a flip-book, TileAnimation, on child "Flames", drawn from every side) and
// a column of smoke. Not solid.
void buildSignalFire(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float size = positiveNumber(r, "size", 6.0f);
    auto& flames = addSignalFireLook(b.engine, go, size).addComponent<game::TileAnimation>();
    // The flames are crossed pictures, so they need not turn to the camera; the flip-book moves
    // the texture's own offset and scale.
    flames.useURPProps = false;
    flames.billboard = false;
    flames.speed = 12.0f;
}

// --- supplycrate -----------------------------------------------------------------------------
// Keys: "size" (default [2, 2, 2]), "drag" (how hard its parachute holds it back, default 1.5:
// it sinks at about 6.5 m/s). A crate under a parachute, tagged "Box", on a rigid body that
// falls with a little more than gravity's pull (decreasegravity) and lands on whatever is
// solid. Levels drop crates by starting them hidden and showing them with an activator.
void buildSupplyCrate(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {2.0f, 2.0f, 2.0f});
    auto& body = go.addComponent<engine::Rigidbody>();
    body.setMass(1.0f);
    body.setDrag(positiveNumber(r, "drag", 1.5f));
    body.setAngularDrag(2.0f);
    addBox(go, size, glm::vec3(0.0f), false);
    addSupplyCrateLook(b.engine, go, size);
    go.addComponent<game::decreasegravity>();
}

// --- boxzone ---------------------------------------------------------------------------------
// Keys: "size" (default [400, 200, 400]). A trigger box (Boxcollect) that takes away, hidden,
// every crate (an object tagged "Box") that leaves it: over a flood, the zone's floor lies just
// above the water, so the crates that miss the roofs and sink are gone.
void buildBoxZone(LevelBuild&, const AssetReader& r, GameObject& go) {
    addBox(go, positiveSize(r, "size", {400.0f, 200.0f, 400.0f}), glm::vec3(0.0f), true);
    go.addComponent<game::Boxcollect>();
}

// --- activator -------------------------------------------------------------------------------
// Keys: "size" (default [300, 200, 40]), "show" (the objects it shows, [{"name": ...}, ...]).
// A trigger box: the first time the plane's collector enters it, it shows the objects
// (activateCube's activateCube1, called through EnterCall): crates dropped over a village, the
// in-air win sequence at a finish.
void buildActivator(LevelBuild& b, const AssetReader& r, GameObject& go) {
    addBox(go, positiveSize(r, "size", {300.0f, 200.0f, 40.0f}), glm::vec3(0.0f), true);
    auto& cube = go.addComponent<game::activateCube>();
    for (const AssetReader& shown : r.objects("show")) {
        b.refer(shown, "name", [&cube](GameObject& target) { cube.cubes.emplace_back(target); });
        shown.finish();
    }
    auto& call = go.addComponent<EnterCall>();
    call.component = std::string(game::activateCube::typeName);
    call.operation = "activateCube1";
}

}  // namespace content
