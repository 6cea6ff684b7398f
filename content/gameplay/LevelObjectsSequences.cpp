// Set pieces of a level's story: the in-air win at a finale's finish, the end of a level's
// lessons, and the copies of the planes that show the one being flown.
#include <string>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/looks/CampaignLooks.h"
#include "engine/render/Components.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/world/WIninair.h"
#include "game/world/checkPlane.h"
#include "game/world/triggernow.h"

namespace content {

using engine::GameObject;

namespace {
constexpr float kStaticCamDepth = 1.0f;  // over the follow views (0), under the shots (5)
constexpr float kStaticCamFarClip = 6000.0f;
}  // namespace

// --- inairwin --------------------------------------------------------------------------------
// No keys of its own. The in-air win sequence (WIninair), hidden until something shows it (an
// activator at a finish): while shown, its fixed camera, child "StaticCam" standing on the
// object's position and watching the plane, replaces the follow views (the scene's "Cameras"),
// and the plane climbs away on full power.
void buildInAirWin(LevelBuild& b, const AssetReader&, GameObject& go) {
    GameObject& cam = b.engine.createObject("StaticCam", &go);
    auto& camera = cam.addComponent<engine::Camera>();
    camera.depth = kStaticCamDepth;
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = kStaticCamFarClip;
    auto& watch = cam.addComponent<game::CutSceneCamera>();
    watch.lookAtPlane = true;
    watch.pathFromPlane = false;
    auto& win = go.addComponent<game::WIninair>();
    win.staticCam = cam;
    if (GameObject* views = b.engine.find("Cameras")) win.mainCam = *views;
    // Its camera's place is the object's, known once the level is placed.
    b.links.push_back([&go, &watch] { watch.path = {go.transform().position()}; });
    go.setActive(false);
}

// --- lessonend -------------------------------------------------------------------------------
// Keys: "size" (default [400, 300, 40]), "hide" (two objects, [{"name": ...}, {"name": ...}]).
// A trigger box (triggernow) that takes two lesson objects away once the plane has entered it,
// so that a route that comes back past the start does not stop for a lesson again.
void buildLessonEnd(LevelBuild& b, const AssetReader& r, GameObject& go) {
    addBox(go, positiveSize(r, "size", {400.0f, 300.0f, 40.0f}), glm::vec3(0.0f), true);
    auto& end = go.addComponent<game::triggernow>();
    const std::vector<AssetReader> hidden = r.objects("hide");
    if (hidden.size() != 2) r.fail("hide", "names exactly two objects");
    b.refer(hidden[0], "name", [&end](GameObject& target) { end.tutTrigger = target; });
    b.refer(hidden[1], "name", [&end](GameObject& target) { end.tutTrigger1 = target; });
    for (const AssetReader& h : hidden) h.finish();
}

// --- parkedplanes ----------------------------------------------------------------------------
// No keys of its own. A copy of every plane of the catalogue (children "Plane0" to "Plane14",
// models only), parked on the object's position; when the level starts the one being flown
// stays and the others go (checkPlane): the plane on show in a hangar or on a plinth is always
// the player's.
void buildParkedPlanes(LevelBuild& b, const AssetReader&, GameObject& go) {
    auto& choice = go.addComponent<game::checkPlane>();
    const std::vector<PlaneEntry> planes = readPlaneCatalog(b.engine.assets());
    for (std::size_t i = 0; i < planes.size(); ++i) {
        GameObject& copy = b.engine.createObject("Plane" + std::to_string(i), &go);
        addParkedPlaneLook(b.engine, copy, planes[i]);
        copy.setActive(false);
        choice.planes.emplace_back(copy);
    }
}

}  // namespace content
