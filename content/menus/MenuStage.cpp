#include "content/menus/MenuStage.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/Looks.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/flight/AeroplaneController.h"

namespace content {

using engine::GameObject;

void Turntable::inspect(engine::Inspector<Turntable>& t) {
    t.field("startDegrees", &Turntable::startDegrees)
        .field("degreesPerSecond", &Turntable::degreesPerSecond)
        .field("introDegrees", &Turntable::introDegrees)
        .field("introSeconds", &Turntable::introSeconds);
}

void Turntable::onEnable() {
    time_ = 0.0f;
    update();
}

void Turntable::update() {
    time_ += engine::Time::unscaledDeltaTime();
    // The entrance eases out over its first seconds, then the steady turn goes on.
    const float t = std::min(1.0f, time_ / std::max(introSeconds, 0.01f));
    const float intro = introDegrees * (1.0f - (1.0f - t) * (1.0f - t));
    const float angle = startDegrees - introDegrees + intro + degreesPerSecond * time_;
    transform().setLocalEulerAngles({0.0f, std::fmod(angle, 360.0f), 0.0f});
}

void IdlePropeller::inspect(engine::Inspector<IdlePropeller>& t) {
    t.field("degreesPerSecond", &IdlePropeller::degreesPerSecond);
}

void IdlePropeller::update() {
    const glm::vec3 a = transform().localEulerAngles();
    transform().setLocalEulerAngles(
        {a.x, a.y, std::fmod(a.z + degreesPerSecond * engine::Time::unscaledDeltaTime(), 360.0f)});
}

GameObject& buildMenuStage(engine::Engine& e) {
    const std::vector<PlaneSpec> planes = readPlaneCatalog(e.assets());
    const int chosen = std::clamp(e.store().getInt("selectedPlayer"), 0, kPlaneCount - 1);
    const PlaneSpec& spec = planes[static_cast<std::size_t>(chosen)];
    const float size = std::max(spec.length, spec.wingspan);

    // Evening light: a warm low sun, a deep blue sky fading to amber at the horizon.
    engine::RenderSettings& look = engine::RenderSettings::of(e);
    look.skybox = makeMaterial("MenuSky", {0.16f, 0.32f, 0.62f, 1.0f}, "gradient",
                               {0.98f, 0.72f, 0.45f, 1.0f});
    look.fog = true;
    look.fogColor = {0.93f, 0.74f, 0.55f, 1.0f};
    look.fogDensity = 0.0012f;
    look.ambientLight = {0.5f, 0.48f, 0.55f, 1.0f};
    GameObject& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({22.0f, -135.0f, 0.0f});
    auto& light = sun.addComponent<engine::Light>();
    light.color = {1.0f, 0.84f, 0.66f, 1.0f};
    light.intensity = 1.15f;

    GameObject& stage = e.createObject("MenuStage");
    addShape(
        e, stage, "Ground", engine::meshes::plane({1200, 1200}, 1, {60, 60}),
        makeMaterial("MenuGrass", {0.26f, 0.5f, 0.2f, 1.0f}, "grass", {0.2f, 0.4f, 0.14f, 1.0f}));
    addShape(e, stage, "Apron", engine::meshes::cylinder(size * 1.2f, 0.06f, 48),
             makeMaterial("MenuApron", {0.62f, 0.62f, 0.6f, 1.0f}, "concrete",
                          {0.5f, 0.5f, 0.48f, 1.0f}),
             {0.0f, 0.03f, 0.0f});
    addShape(e, stage, "Turntable", engine::meshes::cylinder(size * 0.72f, 0.1f, 48),
             makeMaterial("MenuTurntable", {0.3f, 0.32f, 0.36f, 1.0f}, "metal"), {0, 0.08f, 0});
    GameObject& hangar = e.createObject("Hangar", &stage);
    hangar.transform().setPosition({-size * 2.2f, 0.0f, size * 5.0f});
    hangar.transform().setEulerAngles({0.0f, 20.0f, 0.0f});
    addBuildingLook(e, hangar, {size * 2.0f, size * 0.7f, size * 1.2f}, {0.78f, 0.76f, 0.72f, 1.0f},
                    "panels");
    GameObject& tower = e.createObject("Tower", &stage);
    tower.transform().setPosition({size * 3.2f, 0.0f, size * 7.0f});
    addBuildingLook(e, tower, {size * 0.3f, size * 1.3f, size * 0.3f}, {0.84f, 0.82f, 0.8f, 1.0f},
                    "windows");

    // The plane's own model, taken off a built plane (the flight parts stay behind).
    GameObject& display = e.createObject("PlaneDisplay", &stage);
    display.transform().setPosition({0.0f, 0.14f, 0.0f});
    display.addComponent<Turntable>();
    const int paint = e.store().getInt("TextureGameplay");
    GameObject& built = buildPlane(e, spec, chosen, paint, nullptr);
    GameObject& model = built.child(1);
    model.setParent(&display, false);
    if (GameObject* surfaces = built.findChild("ControlSurfaces"))
        surfaces->setParent(&display, false);
    if (auto* flight = built.getComponent<game::AeroplaneController>())
        for (const auto& fan : flight->fans)
            if (GameObject* f = fan.get()) {
                f->setParent(&display, false);
                for (const auto& blade : f->children()) blade->addComponent<IdlePropeller>();
            }
    e.destroy(built);

    GameObject& camera = e.createObject("MenuCamera");
    camera.setTag("MainCamera");
    const float distance = size * 1.15f + 4.0f;
    camera.transform().setPosition({distance * 0.55f, size * 0.32f + 1.5f, -distance});
    camera.transform().setEulerAngles({10.0f, -28.0f, 0.0f});
    auto& view = camera.addComponent<engine::Camera>();
    view.fieldOfView = 45.0f;
    view.farClipPlane = 1500.0f;
    return display;
}

}  // namespace content
