// What the route is made of: checkpoint rings, boost rings, the finish gate, the burst of a
// collected ring.
#include <cmath>

#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kPi = 3.14159265359f;

// Four arrow-head fins on the ring, pointing at its middle, so the opening reads from afar.
void addFins(engine::MeshBuilder& b, float radius, float tube) {
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * 0.25f + static_cast<float>(i) * kPi * 0.5f;
        const glm::quat turn = glm::angleAxis(a, glm::vec3(0.0f, 0.0f, 1.0f));
        b.setTransform(turn * glm::vec3(radius - tube * 2.2f, 0.0f, 0.0f),
                       turn * glm::angleAxis(-kPi * 0.5f, glm::vec3(0.0f, 0.0f, 1.0f)))
            .taperedBox({tube * 2.6f, tube * 2.4f, tube * 0.7f}, {0.05f, 0.6f});
    }
}

}  // namespace

GameObject& addCheckpointRingLook(engine::Engine& e, GameObject& go, float radius,
                                  glm::vec4 color) {
    const float tube = std::max(radius * 0.07f, 0.3f);
    engine::MeshBuilder b;
    b.torus(radius, tube, 32, 6);
    addFins(b, radius, tube);
    GameObject& ring = addShape(e, go, "Ring", b.build("Checkpoint"),
                                makeGlowMaterial("Checkpoint", color, 0.55f));
    // A soft halo just outside the tube, seen through itself.
    engine::MeshBuilder halo;
    halo.torus(radius, tube * 2.2f, 32, 6);
    addShape(e, ring, "Halo", halo.build("Halo"),
             makeClearMaterial("CheckpointHalo", glm::vec4(glm::vec3(color), 0.18f), "plain",
                               glm::vec4(1.0f), true));
    return ring;
}

GameObject& addCelebrationEffect(engine::Engine& e, GameObject& go, glm::vec4 color,
                                 const std::string& name) {
    engine::ParticleSystem& sparks = addEffect(e, go, name, "sparks", color);
    sparks.startSize = 1.2f;
    sparks.startSpeed = 18.0f;
    sparks.startLifetime = 1.4f;
    sparks.emissionRate = 140.0f;
    sparks.duration = 0.8f;
    sparks.looping = false;
    sparks.boxSize = {6.0f, 6.0f, 2.0f};
    return sparks.gameObject();
}

BoostRingLook addBoostRingLook(engine::Engine& e, GameObject& go, float radius) {
    const glm::vec4 blue{0.25f, 0.75f, 1.0f, 1.0f};
    const float tube = std::max(radius * 0.08f, 0.3f);
    engine::MeshBuilder b;
    b.torus(radius, tube, 32, 6);
    // Three bands around the tube, like the coils of an accelerator.
    for (const float z : {-tube * 1.6f, tube * 1.6f})
        b.setTransform({0, 0, z}).torus(radius, tube * 0.45f, 32, 4);
    BoostRingLook look;
    look.ring =
        &addShape(e, go, "Ring", b.build("BoostRing"), makeGlowMaterial("BoostRing", blue, 0.9f));
    // A short tunnel of chevrons inside the ring: texture u runs along +z so that scrolling the
    // main texture offset moves the chevrons through the ring.
    engine::MeshBuilder tunnel;
    tunnel.setTransform(glm::vec3(0.0f), looks::alongZ())
        .cylinder(radius * 0.94f, radius * 0.94f, radius * 0.5f, 24, false, false);
    engine::MeshRef mesh = tunnel.build("BoostArrows");
    for (glm::vec2& uv : mesh->uvs) uv = {1.0f - uv.y, uv.x * 6.0f};
    auto arrows = makeClearMaterial("BoostArrows", {0.45f, 0.85f, 1.0f, 0.45f}, "arrow",
                                    {0.2f, 0.5f, 1.0f, 0.0f}, true);
    look.arrows = &addShape(e, go, "Arrows", std::move(mesh), std::move(arrows));
    return look;
}

void addFinishGateLook(engine::Engine& e, GameObject& go, glm::vec3 size, glm::vec4 color) {
    // Striped pylons standing under the gate's ends.
    engine::MeshBuilder pylon;
    pylon.cylinder(2.2f, 1.6f, size.y, 10, true, true);
    pylon.setTransform({0.0f, size.y * 0.5f + 1.5f, 0.0f}).sphere(2.2f, 8, 5, true);
    engine::MeshRef pylonMesh = pylon.build("Pylon");
    auto stripes = makeMaterial("FinishPylon", color, "stripes", {0.95f, 0.95f, 0.95f, 1.0f});
    stripes->mainTextureScale = {1.0f, std::max(1.0f, size.y / 40.0f)};
    for (const float side : {-1.0f, 1.0f})
        addShape(e, go, side < 0 ? "PylonLeft" : "PylonRight", pylonMesh, stripes,
                 {side * size.x * 0.5f, 0.0f, 0.0f});
    // The banner: chequered both sides, a glowing strip of the gate's colour under it.
    engine::MeshBuilder banner;
    looks::tiledBox(banner, {size.x, 8.0f, 1.2f}, {8.0f, 8.0f}, glm::vec3(0.0f),
                    looks::kSides | looks::kTop | looks::kBottom);
    GameObject& top = addShape(e, go, "Banner", banner.build("Banner"),
                               makeMaterial("FinishBanner", {0.08f, 0.08f, 0.08f, 1.0f}, "checker",
                                            {0.97f, 0.97f, 0.97f, 1.0f}),
                               {0.0f, size.y * 0.5f - 4.0f, 0.0f});
    engine::MeshBuilder strip;
    strip.setTransform({0.0f, -4.6f, 0.0f}).box({size.x, 1.2f, 1.4f});
    addShape(e, top, "Glow", strip.build("FinishGlow"),
             makeGlowMaterial("FinishGlow", color, 0.7f));
}

}  // namespace content
