// Landmarks that move: lighthouses, big wheels, banners, camera-facing sprites, and balloons.
#include "content/gameplay/LevelObjectKinds.h"
#include "content/looks/CampaignLooks.h"
#include "game/world/BillBoard.h"
#include "game/world/rotateY.h"
#include "game/world/rotatenow.h"
#include "game/world/texturesoffset.h"

namespace content {

using engine::GameObject;

// --- lighthouse ------------------------------------------------------------------------------
// Keys: "height" (default 30). A lighthouse standing on its position, the beam of its lantern
// (child "Beam") sweeping round (rotateY). Its tower is solid.
void buildLighthouse(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float height = positiveNumber(r, "height", 30.0f);
    addBox(go, {height * 0.16f, height, height * 0.16f}, {0.0f, height * 0.5f, 0.0f}, false);
    addLighthouseLook(b.engine, go, height).addComponent<game::rotateY>();
}

// --- ferriswheel -----------------------------------------------------------------------------
// Keys: "diameter" (default 50). A big wheel standing on its position, facing along z, its
// wheel (child "Wheel") turning about its hub (rotatenow). Solid within its frame.
void buildFerrisWheel(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float diameter = positiveNumber(r, "diameter", 50.0f);
    const float height = diameter * 1.1f;
    addBox(go, {diameter * 0.14f, height, diameter}, {0.0f, height * 0.5f, 0.0f}, false);
    addFerrisWheelLook(b.engine, go, diameter).addComponent<game::rotatenow>();
}

// --- banner ----------------------------------------------------------------------------------
// Keys: "size" ([width, height] of the cloth, default [40, 8]), "color", "secondColor", "speed"
// (how fast the stripes run along it, default 0.5 texture repeats a second). A banner between two
// poles standing on its position, facing along z, its stripes scrolling (texturesoffset on child
// "Cloth"). Not solid.
void buildBanner(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec2 size = r.vec2("size", {40.0f, 8.0f});
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) r.fail("size", "sizes must be positive");
    const glm::vec4 color = r.color("color", {0.95f, 0.3f, 0.2f, 1.0f});
    const glm::vec4 second = r.color("secondColor", {0.98f, 0.95f, 0.85f, 1.0f});
    auto& scroll =
        addBannerLook(b.engine, go, size, color, second).addComponent<game::texturesoffset>();
    scroll.scrollSpeed = r.number("speed", scroll.scrollSpeed);
}

// --- billboard -------------------------------------------------------------------------------
// Keys: "size" ([width, height], default [120, 60]), "color" (default a soft white),
// "pattern" (default "clouds"). A flat see-through picture centred on its position that always
// faces the camera (BillBoard): a cloud, a plume of smoke. Not solid.
void buildBillboard(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec2 size = r.vec2("size", {120.0f, 60.0f});
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) r.fail("size", "sizes must be positive");
    addSpriteLook(b.engine, go, size, r.color("color", {1.0f, 1.0f, 1.0f, 0.7f}),
                  r.text("pattern", "clouds"));
    go.addComponent<game::BillBoard>();
}

// --- balloon ---------------------------------------------------------------------------------
// Keys: "color". A hot-air balloon whose basket's floor is at its position (it stands on the
// ground or hangs in the air), 28 m tall. Its envelope is solid.
void buildBalloon(LevelBuild& b, const AssetReader& r, GameObject& go) {
    addBox(go, {16.0f, 26.0f, 16.0f}, {0.0f, 14.0f, 0.0f}, false);
    addBalloonLook(b.engine, go, r.color("color", {0.9f, 0.25f, 0.2f, 1.0f}));
}

}  // namespace content
