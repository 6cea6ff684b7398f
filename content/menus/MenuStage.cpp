/*
 * Builds the plane on show in the main menu and the two scripts that keep it moving.
 * buildMenuStage reads the stored plane and paint, sizes the stage to the plane, builds a complete
 * plane, and moves only its visible parts under the display before destroying the rest. Turntable
 * then turns the display and IdlePropeller the fan blades, both on unscaled time.
 */
#include "content/menus/MenuStage.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/Looks.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/scenes/IntroScenes.h"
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

// The clock goes back to zero before update(), which sets the entrance angle at once instead of
// leaving the old one until the next frame.
void Turntable::onEnable() {
    time_ = 0.0f;
    update();
}

void Turntable::update() {
    time_ += engine::Time::unscaledDeltaTime();
    // The entrance eases out over its first seconds, then the steady turn goes on.
    const float t = std::min(1.0f, time_ / std::max(introSeconds, 0.01f));
    // Quadratic ease-out. With the defaults the angle starts near 140 degrees; at 1.25 s, t is 0.5
    // and intro 52.5, giving 203.75; at 2.5 s it is 232.5.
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
    const std::vector<PlaneEntry> planes = readPlaneCatalog(e.assets());
    // A stored index outside the range picks the nearest plane. The limit is kPlaneCount, so the
    // catalog must hold at least that many entries.
    const int chosen = std::clamp(e.store().getInt("selectedPlayer"), 0, kPlaneCount - 1);
    const PlaneEntry& planeData = planes[static_cast<std::size_t>(chosen)];
    const float size = std::max(planeData.length, planeData.wingspan);

    // The plane stands on a turntable on the backdrop's apron; the backdrop's shots are the
    // menu's cameras.
    GameObject& stage = e.createObject("MenuStage", &buildMenuBackdrop(e, size));
    addShape(e, stage, "Apron", engine::meshes::cylinder(size * 0.9f, 0.06f, 48),
             makeMaterial("MenuApron", {0.5f, 0.5f, 0.5f, 1.0f}, "concrete",
                          {0.42f, 0.42f, 0.42f, 1.0f}),
             {0.0f, 0.05f, 0.0f});
    addShape(e, stage, "Turntable", engine::meshes::cylinder(size * 0.72f, 0.1f, 48),
             makeMaterial("MenuTurntable", {0.3f, 0.32f, 0.36f, 1.0f}, "metal"), {0, 0.1f, 0});

    // The plane's own model, taken off a built plane (the flight parts stay behind).
    GameObject& display = e.createObject("PlaneDisplay", &stage);
    display.transform().setLocalPosition({0.0f, 0.16f, 0.0f});
    display.addComponent<Turntable>();
    const int paint = e.store().getInt("TextureGameplay");
    GameObject& built = buildPlane(e, planeData, chosen, paint, nullptr);
    // Taken by position: this relies on buildPlane adding the model as its second child.
    GameObject& model = built.child(1);
    model.setParent(&display, false);
    if (GameObject* surfaces = built.findChild("ControlSurfaces"))
        surfaces->setParent(&display, false);
    // The fans are listed by the controller, so moving them to another parent does not disturb
    // this loop.
    if (auto* flight = built.getComponent<game::AeroplaneController>())
        for (const auto& fan : flight->fans)
            if (GameObject* f = fan.get()) {
                f->setParent(&display, false);
                for (const auto& blade : f->children()) blade->addComponent<IdlePropeller>();
            }
    // Must come last, since the steps above still read the built plane and its controller.
    e.destroy(built);

    return display;
}

}  // namespace content
