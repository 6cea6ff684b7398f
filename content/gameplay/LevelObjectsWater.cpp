// Water: seas, harbours, lakes and floods.
#include "content/gameplay/LevelObjectKinds.h"
#include "content/looks/CampaignLooks.h"
#include "game/world/AnimatedUVs.h"

namespace content {

using engine::GameObject;

// --- water -----------------------------------------------------------------------------------
// Keys: "size" ([x, z] of the sheet, required), "color" (default a sea blue), "flow" ([x, z]:
// how fast its ripples drift, texture repeats a second, default [0.01, 0.03]). A sheet of water
// whose surface lies at the object's height, its ripples drifting (AnimatedUVs on child
// "Surface"). It is solid and tagged "Recover": a plane that touches it is put back at its last
// spawn marker, with the splash.
void buildWater(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec2 size = r.vec2("size");
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) r.fail("size", "sizes must be positive");
    const glm::vec4 color = r.color("color", {0.12f, 0.36f, 0.52f, 1.0f});
    const glm::vec2 flow = r.vec2("flow", {0.01f, 0.03f});
    constexpr float kDepth = 2.0f;  // the solid slab under the surface
    addBox(go, {size.x, kDepth, size.y}, {0.0f, -kDepth * 0.5f, 0.0f}, false);
    GameObject& surface = addWaterLook(b.engine, go, size, color);
    auto& ripples = surface.addComponent<game::AnimatedUVs>();
    ripples.speedx = flow.x;
    ripples.speedY = flow.y;
}

}  // namespace content
