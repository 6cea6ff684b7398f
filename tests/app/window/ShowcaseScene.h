/*
 * Builds the scene in code, without asset files: texture() and material() describe the surfaces,
 * place() hangs a mesh and a material on a new object, and buildScene() calls them from the sky
 * down to the HUD. Meshes and materials are passed as shared references, so a change to one
 * reaches every object that uses it. Positions come from fixed numbers and loop indices. The
 * picture tests find objects by name, such as "Main Camera" and "Ring0", and depend on where they
 * stand.
 */
#pragma once

// A scene with one of everything the renderer draws, built only from the engine's components:
// an airfield in green hills under a cloudy sky with fog, a low-poly plane, checkpoint rings,
// a fuel volume, a restricted area, smoke, and a HUD. The picture tests and the render
// benchmark load it next to the game's own scenes.

#include <cmath>
#include <string>

#include "content/Wiring.h"
#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Widgets.h"

namespace showcase {

// Describes a square picture by the name of a pattern and two colours; no pixels are made here.
// Each call returns a new object even for equal arguments, so keep the reference where several
// materials should share one texture.
inline engine::TextureRef texture(const std::string& pattern, glm::vec4 a, glm::vec4 b,
                                  int size = 128) {
    auto t = std::make_shared<engine::Texture>();
    t->name = pattern;
    t->pattern = pattern;
    t->color = a;
    t->secondColor = b;
    t->width = t->height = size;
    return t;
}

// With no main texture the material has its plain colour only; the tiling is stored in either
// case.
inline engine::MaterialRef material(const std::string& name, glm::vec4 color,
                                    engine::TextureRef main = nullptr, glm::vec2 tiling = {1, 1}) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = color;
    if (main) m->setMainTexture(std::move(main));
    m->mainTextureScale = tiling;
    return m;
}

// Position and angles are local to the parent, and are world values when there is none. Mesh and
// material are taken by value and moved in, so a caller that passes a named reference keeps its
// own share for the next object.
inline engine::GameObject& place(engine::Engine& e, const std::string& name, engine::MeshRef mesh,
                                 engine::MaterialRef mat, glm::vec3 position,
                                 glm::vec3 euler = {0, 0, 0},
                                 engine::GameObject* parent = nullptr) {
    engine::GameObject& go = e.createObject(name, parent);
    go.transform().setLocalPosition(position);
    go.transform().setLocalEulerAngles(euler);
    auto& r = go.addComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::move(mat)};
    return go;
}

// A trainer: fuselage, wings, tail and a spinning propeller disc, merged into two meshes.
inline engine::GameObject& plane(engine::Engine& e, glm::vec3 at) {
    using namespace engine;
    // The profile gives radius and height in pairs. A radius of zero at both ends closes the body,
    // which is 6.1 long and at most 0.7 in radius.
    MeshBuilder body;
    body.lathe(
        {{0.0f, -3.2f}, {0.45f, -2.6f}, {0.7f, -1.0f}, {0.65f, 1.2f}, {0.3f, 2.6f}, {0.0f, 2.9f}},
        12);
    MeshRef fuselage = body.build("Fuselage");
    // A second builder, because these parts take another material and are not turned like the
    // fuselage. Each setTransform() puts the next shape at its place on the plane: negative z is
    // the tail, positive z the nose.
    MeshBuilder parts;
    parts.setTransform({0, -0.1f, 0.4f}).taperedBox({9.0f, 0.18f, 1.6f}, {1.0f, 0.7f}, {0, -0.2f});
    parts.setTransform({0, 0.3f, -2.7f}).taperedBox({3.2f, 0.12f, 0.9f}, {0.6f, 0.6f});
    parts.setTransform({0, 0.9f, -2.8f}).taperedBox({0.12f, 1.2f, 1.1f}, {1.0f, 0.5f}, {0, -0.3f});
    parts.setTransform({0, 0.55f, 0.6f}).sphere(0.5f, 10, 6, true);  // canopy
    MeshRef wings = parts.build("Wings");
    // The body's axis runs along y in the lathe: turn it onto the plane's forward axis.
    GameObject& root = e.createObject("Trainer");
    // Only the root gets the world position and tilt; the three parts hang below it with local
    // offsets and follow.
    root.transform().setPosition(at);
    root.transform().setEulerAngles({-4, 20, -8});
    auto paint = material("Paint", {1, 1, 1, 1},
                          texture("panels", {0.9f, 0.2f, 0.15f, 1}, {0.95f, 0.95f, 0.9f, 1}));
    // A quarter turn about x sends the nose from y 2.9 to z 2.9, just behind the propeller at z
    // 3.0.
    place(e, "Body", fuselage, paint, {0, 0, 0}, {90, 0, 0}, &root);
    place(e, "Wings", wings, material("Wing", {0.95f, 0.93f, 0.88f, 1}), {0, 0, 0}, {0, 0, 0},
          &root);
    auto blur = material("Blur", {1, 1, 1, 1},
                         texture("propblur", {0.2f, 0.2f, 0.2f, 1}, {0.6f, 0.6f, 0.6f, 1}));
    blur->blend = BlendMode::Transparent;
    blur->setFloat("_Cull", 0);
    place(e, "Propeller", meshes::quad({2.6f, 2.6f}, false), blur, {0, 0, 3.0f}, {0, 0, 0}, &root);
    return root;
}

// Adds to whatever the engine already holds and clears nothing first, so a second call would
// create every object again.
inline void buildScene(engine::Engine& e) {
    using namespace engine;
    // Sky, fog and light.
    RenderSettings& look = RenderSettings::of(e);
    // In both sky colours blue leads red, 0.9 against 0.25 and 0.96 against 0.75, as the picture
    // test's sky check needs.
    look.skybox = material("Sky", {1, 1, 1, 1},
                           texture("clouds", {0.25f, 0.5f, 0.9f, 1}, {0.75f, 0.86f, 0.96f, 1}, 4));
    look.fog = true;
    // Kept near the paler sky colour, so distant ground fades towards the sky.
    look.fogColor = {0.72f, 0.82f, 0.92f, 1};
    look.fogDensity = 0.0012f;
    look.ambientLight = {0.5f, 0.52f, 0.58f, 1};
    GameObject& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({45, -35, 0});
    sun.addComponent<Light>().intensity = 1.0f;

    GameObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({-18, 9, -30});
    cam.transform().setEulerAngles({10, 25, 0});
    auto& camera = cam.addComponent<Camera>();
    // The picture test cuts this to 25 and expects fewer objects to be drawn.
    camera.farClipPlane = 3000.0f;

    // Ground: hills around a flat field, a runway, a taxiway.
    const HeightField hills = HeightField::hills(97, 97, 7, 0.6f);
    const HeightField field = HeightField::fromFunction(97, 97, [&hills](float u, float v) {
        const float dx = u - 0.5f, dz = v - 0.5f;
        // Height is zero up to 0.12 of the terrain's width from its centre and reaches the full
        // hills at 0.37. The square eases the start of the slope: at 0.245 the factor is 0.5, so a
        // quarter of the hill's height is used.
        const float flat = std::clamp((std::sqrt(dx * dx + dz * dz) - 0.12f) * 4.0f, 0.0f, 1.0f);
        return flat * flat * hills.sample(u, v);
    });
    // The ground lies at -0.05, the apron at 0.01 and the runway at 0.02. The small gaps keep the
    // flat surfaces from flickering through one another in the depth test.
    place(e, "Terrain", meshes::terrain(field, {2400, 160, 2400}, {60, 60}, true),
          material("Grass", {1, 1, 1, 1},
                   texture("grass", {0.33f, 0.55f, 0.22f, 1}, {0.45f, 0.62f, 0.25f, 1})),
          {0, -0.05f, 0});
    place(e, "Runway", meshes::plane({30, 600}, 1, {1, 6}),
          material("Runway", {1, 1, 1, 1},
                   texture("runway", {0.22f, 0.22f, 0.24f, 1}, {0.95f, 0.95f, 0.9f, 1}, 256)),
          {0, 0.02f, 150});
    place(e, "Apron", meshes::plane({80, 60}, 1, {4, 3}),
          material("Concrete", {1, 1, 1, 1},
                   texture("concrete", {0.62f, 0.62f, 0.6f, 1}, {0.4f, 0.4f, 0.4f, 1})),
          {-60, 0.01f, 40});

    // Buildings: hangars, a tower.
    auto walls = material("Hangar", {1, 1, 1, 1},
                          texture("metal", {0.7f, 0.72f, 0.75f, 1}, {0.55f, 0.57f, 0.6f, 1}));
    auto roof = material("Roof", {0.55f, 0.2f, 0.15f, 1});
    for (int i = 0; i < 3; ++i) {
        // The hangars stand at z 20, 48 and 76; each is 22 deep, which leaves gaps of 6. Walls 10
        // high and centred at 5 end at 10, where the roof, 4 high and centred at 12, begins.
        const glm::vec3 at(-75.0f, 0, 20.0f + 28.0f * static_cast<float>(i));
        place(e, "Hangar" + std::to_string(i), meshes::box({24, 10, 22}), walls,
              at + glm::vec3(0, 5, 0));
        place(e, "HangarRoof" + std::to_string(i),
              MeshBuilder().taperedBox({24, 4, 22}, {0.05f, 1.0f}).build("Roof"), roof,
              at + glm::vec3(0, 12, 0));
    }
    place(e, "Tower", meshes::cylinder(2.5f, 22, 12), material("TowerWall", {0.9f, 0.9f, 0.85f, 1}),
          {-40, 11, 90});
    auto glass = material("TowerGlass", {1, 1, 1, 1},
                          texture("windows", {0.85f, 0.85f, 0.8f, 1}, {0.25f, 0.45f, 0.6f, 1}));
    // The shaft, 22 high and centred at 11, ends at 22; the top, 4 high and centred at 24, starts
    // there.
    place(e, "TowerTop", meshes::cylinder(4.5f, 4, 12), glass, {-40, 24, 90});

    // Trees in rows along the field.
    MeshBuilder tree;
    // The height above ground is built into the meshes, so trunk and crown can be placed at the
    // same point with y 0. The trunk spans 0 to 3 and the crown 2.5 to 9.5, so they overlap by
    // half a unit.
    tree.setTransform({0, 1.5f, 0}).cylinder(0.3f, 0.3f, 3.0f, 6, true, true);
    const MeshRef trunk = tree.build("Trunk");
    tree.setTransform({0, 6.0f, 0}).cylinder(2.6f, 0.0f, 7.0f, 7, true, true);
    const MeshRef crown = tree.build("Crown");
    auto bark = material("Bark", {0.45f, 0.3f, 0.18f, 1});
    auto leaves = material("Leaves", {0.2f, 0.45f, 0.2f, 1});
    for (int i = 0; i < 24; ++i) {
        // Two rows of twelve, from z -80 to 118, with a sine that shifts x by up to 6. Tree 0
        // stands at (45, -80), tree 12 at about (-114, -80). The camera is at z -30 and looks
        // towards positive z, so the first trees of each row are behind it, which the picture
        // test's culling check needs.
        const float z = -80.0f + 18.0f * static_cast<float>(i % 12);
        const float x = (i < 12 ? 45.0f : -120.0f) + 6.0f * std::sin(static_cast<float>(i) * 1.7f);
        place(e, "Trunk" + std::to_string(i), trunk, bark, {x, 0, z});
        place(e, "Crown" + std::to_string(i), crown, leaves, {x, 0, z});
    }

    // Checkpoint rings over the runway, a fuel volume and a restricted area.
    auto ringPaint = material("Checkpoint", {1.0f, 0.8f, 0.1f, 1});
    ringPaint->setTexture("_EmissionMap", texture("plain", {1, 0.7f, 0.1f, 1}, {1, 1, 1, 1}, 4));
    ringPaint->setFloat("_Emission", 0.6f);
    for (int i = 0; i < 4; ++i)
        place(e, "Ring" + std::to_string(i), meshes::torus(6.0f, 0.6f, 32, 8), ringPaint,
              {0, 18.0f + 4.0f * static_cast<float>(i), 80.0f + 70.0f * static_cast<float>(i)});
    auto fuel = material("Fuel", {0.2f, 0.9f, 0.3f, 0.35f});
    // The blend mode goes with the colour's alpha of 0.35, which is meant to let the scene show
    // through.
    fuel->blend = BlendMode::Transparent;
    place(e, "FuelVolume", meshes::box({14, 14, 14}), fuel, {22, 14, 60});
    auto danger = material("Restricted", {0.95f, 0.15f, 0.1f, 0.3f},
                           texture("hazard", {1, 1, 1, 1}, {0.6f, 0.6f, 0.6f, 1}, 64), {8, 1});
    danger->blend = BlendMode::Transparent;
    place(e, "Restricted", meshes::cylinder(30, 40, 24), danger, {110, 20, 260});

    // About 25 units from the camera and close to the direction it faces, so the plane is near the
    // middle of the view.
    plane(e, {-6, 7, -8});

    GameObject& smoke = e.createObject("Smoke");
    smoke.transform().setPosition({-75, 14, 48});
    // Turns the forward axis straight up.
    smoke.transform().setEulerAngles({-90, 0, 0});
    auto& effect = smoke.addComponent<ParticleSystem>();
    effect.look = "smoke";
    effect.startColor = {0.35f, 0.35f, 0.38f, 0.6f};
    effect.startSize = 4.0f;
    effect.startSpeed = 3.0f;
    // At 25 a second with a life of 5 seconds, the smoke levels off at about 125 particles.
    effect.emissionRate = 25.0f;
    effect.startLifetime = 5.0f;
    effect.boxSize = {2, 1, 2};

    // The HUD.
    GameObject& canvas = content::makeCanvas(e, "HUD");
    // The anchor is a fraction of the canvas with y 1 at the top, and the offset counts from it:
    // this text is centred 60 units below the top edge.
    content::makeText(e, canvas, "Level", {0.5f, 1.0f}, {0, -60}, {900, 90},
                      "Level 3 - Green Hills", 54);
    content::makePanel(e, canvas, "FuelBack", {0.0f, 1.0f}, {230, -60}, {380, 44},
                       {0, 0, 0, 0.45f});
    // Same anchor and offset as the back panel but 10 smaller each way, which leaves a border of
    // 5. It is created after the back so that it lies over it.
    GameObject& fuelBar = content::makePanel(e, canvas, "FuelFill", {0.0f, 1.0f}, {230, -60},
                                             {370, 34}, {0.25f, 0.85f, 0.35f, 1});
    auto* fill = fuelBar.getComponent<Image>();
    fill->imageType = ImageType::Filled;
    fill->fillAmount = 0.7f;
    content::makeText(e, canvas, "Speed", {1.0f, 0.0f}, {-200, 80}, {360, 80}, "212 km/h", 48);
    GameObject& coin =
        content::makePanel(e, canvas, "Coin", {1.0f, 1.0f}, {-260, -60}, {70, 70}, {1, 1, 1, 1});
    coin.getComponent<Image>()->sprite = "coin";
    content::makeText(e, canvas, "Coins", {1.0f, 1.0f}, {-130, -60}, {180, 70}, "1250", 46);
    content::makeButton(e, canvas, "Pause", {0.0f, 0.0f}, {140, 90}, {200, 90}, "Pause",
                        {0.15f, 0.45f, 0.85f, 1})
        .getComponent<Image>()
        ->sprite = "button";
    GameObject& slider = e.createObject("Race", &canvas);
    auto& srt = slider.addComponent<RectTransform>();
    srt.anchorAt({0.5f, 0.0f});
    srt.anchoredPosition = {0, 70};
    srt.sizeDelta = {700, 50};
    auto& race = slider.addComponent<Slider>();
    race.maxValue = 60;
    // Set after maxValue, so that 40 is already within the range; the bar stands at two thirds.
    race.setValueWithoutNotify(40);
}

}  // namespace showcase
