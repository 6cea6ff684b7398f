// Areas the plane reacts to: fuel, boosters, restricted airspace, and any other seen volume.
#include "content/gameplay/Looks.h"
#include "content/looks/MeshKit.h"

namespace content {

using engine::GameObject;

namespace {

// The four walls of a centred box, no roof or floor, the texture repeating every `tile` metres.
engine::MeshRef walls(glm::vec3 size, glm::vec2 tile, const std::string& name) {
    engine::MeshBuilder b;
    looks::tiledBox(b, size, tile, glm::vec3(0.0f), looks::kSides);
    return b.build(name);
}

// A thin glowing frame along the box's twelve edges.
engine::MeshRef frame(glm::vec3 size, float thickness) {
    engine::MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    for (const float a : {-1.0f, 1.0f})
        for (const float c : {-1.0f, 1.0f}) {
            b.setTransform({a * h.x, 0.0f, c * h.z}).box({thickness, size.y, thickness});
            b.setTransform({0.0f, a * h.y, c * h.z}).box({size.x, thickness, thickness});
            b.setTransform({a * h.x, c * h.y, 0.0f}).box({thickness, thickness, size.z});
        }
    return b.build("Frame");
}

}  // namespace

GameObject& addFuelVolumeLook(engine::Engine& e, GameObject& go, glm::vec3 size) {
    const glm::vec4 green{0.25f, 0.95f, 0.4f, 1.0f};
    engine::MeshBuilder column;
    column.box(size);
    GameObject& shape = addShape(e, go, "Shape", column.build("FuelVolume"),
                                 makeClearMaterial("FuelVolume", {0.3f, 1.0f, 0.45f, 0.07f}));
    addShape(e, shape, "Frame", frame(size, std::max(size.x, size.z) * 0.006f + 0.15f),
             makeGlowMaterial("FuelFrame", green, 0.7f));
    // A jerrycan in the middle, the size of a fraction of the area so it reads from afar.
    const float s = std::min({size.x, size.y, size.z}) * 0.22f;
    looks::SlotMesh can;
    can.in(looks::Slot::First).setTransform({0.0f, 0.0f, 0.0f}).box({s * 0.45f, s, s * 0.75f});
    can.in(looks::Slot::First)
        .setTransform({0.0f, s * 0.5f, -s * 0.22f})
        .box({s * 0.16f, s * 0.16f, s * 0.3f});  // handle
    can.in(looks::Slot::Second)
        .setTransform({0.0f, s * 0.55f, s * 0.25f}, glm::angleAxis(0.6f, glm::vec3(1, 0, 0)))
        .cylinder(s * 0.07f, s * 0.05f, s * 0.3f, 6, true, true);  // spout
    can.in(looks::Slot::Second)
        .setTransform({s * 0.23f, 0.0f, 0.0f})
        .taperedBox({s * 0.02f, s * 0.6f, s * 0.45f}, {1.0f, 0.6f});  // the cross on its side
    auto paint = std::make_shared<engine::Material>("FuelCan");
    const engine::TextureRef tones =
        looks::twoTone("FuelCan", {0.9f, 0.12f, 0.1f, 1.0f}, {0.95f, 0.85f, 0.2f, 1.0f});
    paint->setMainTexture(tones);
    paint->setTexture("_EmissionMap", tones);
    paint->setFloat("_Emission", 0.45f);
    paint->setFloat("_Glossiness", 0.7f);
    addShape(e, shape, "Can", can.build("FuelCan"), paint);
    return shape;
}

GameObject& addBoosterVolumeLook(engine::Engine& e, GameObject& go, glm::vec3 size) {
    engine::MeshBuilder box;
    box.box(size);
    GameObject& shape = addShape(e, go, "Shape", box.build("BoosterVolume"),
                                 makeClearMaterial("BoosterVolume", {0.3f, 0.65f, 1.0f, 0.14f}));
    // A floor of chevrons pointing along +z.
    engine::MeshBuilder floor;
    floor.setTransform({0.0f, -size.y * 0.5f + 0.2f, 0.0f}).plane({size.x, size.z});
    engine::MeshRef arrows = floor.build("BoosterArrows");
    const float repeats = std::max(1.0f, size.z / std::max(size.x, 1.0f));
    for (glm::vec2& uv : arrows->uvs) uv = {uv.y * repeats, uv.x};
    addShape(e, shape, "Arrows", std::move(arrows),
             makeClearMaterial("BoosterArrows", {0.5f, 0.85f, 1.0f, 0.9f}, "arrow",
                               {0.2f, 0.5f, 1.0f, 0.0f}, true));
    return shape;
}

GameObject& addRestrictedAreaLook(engine::Engine& e, GameObject& go, glm::vec3 size) {
    // Hazard bands about 12 m wide on the walls, drawn from inside as well.
    auto bands = makeClearMaterial("RestrictedArea", {1.0f, 0.18f, 0.1f, 0.42f}, "hazard",
                                   {1.0f, 0.75f, 0.1f, 0.25f});
    GameObject& shape =
        addShape(e, go, "Shape", walls(size, {48.0f, 48.0f}, "RestrictedArea"), bands);
    // A glowing red line along the top and bottom edges marks the limit.
    engine::MeshBuilder edges;
    const glm::vec3 h = size * 0.5f;
    const float t = std::max(size.x, size.z) * 0.006f + 0.3f;
    for (const float y : {-h.y, h.y})
        for (const float c : {-1.0f, 1.0f}) {
            edges.setTransform({0.0f, y, c * h.z}).box({size.x, t, t});
            edges.setTransform({c * h.x, y, 0.0f}).box({t, t, size.z});
        }
    addShape(e, shape, "Edges", edges.build("RestrictedEdges"),
             makeGlowMaterial("RestrictedEdges", {1.0f, 0.15f, 0.1f, 1.0f}, 1.0f));
    return shape;
}

GameObject& addVolumeLook(engine::Engine& e, GameObject& go, glm::vec3 size, glm::vec4 color) {
    engine::MeshBuilder box;
    box.box(size);
    const float alpha = color.a < 1.0f ? color.a : 0.25f;
    return addShape(e, go, "Shape", box.build("Volume"),
                    makeClearMaterial(go.name(), glm::vec4(glm::vec3(color), alpha)));
}

}  // namespace content
