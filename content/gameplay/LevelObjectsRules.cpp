// The rules a level adds to the flight: a time limit with its read-out, and fuel that the
// flight uses up.
#include <fmt/format.h>

#include "content/gameplay/HudStyle.h"
#include "content/gameplay/LevelObjectKinds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/HudUnderCutScene.h"
#include "game/world/FuelBurn.h"
#include "game/world/LevelDeadline.h"
#include "game/world/colorChanger.h"

namespace content {

using engine::GameObject;

namespace {

// Under the heads-up display (10), so that its panels cover the read-out.
constexpr int kReadoutCanvasOrder = 6;

// The finish's gate, which levelFinish hides once the plane is through it.
void referToGate(LevelBuild& b, const AssetReader& r, engine::Handle<GameObject>& gate) {
    b.refer(r, "finish", [r, &gate](GameObject& finish) {
        GameObject* g = finish.findChild("Gate");
        if (!g) r.fail("finish", fmt::format("'{}' is not a finish", finish.name()));
        gate = *g;
    });
}

}  // namespace

// --- deadline --------------------------------------------------------------------------------
// Keys: "seconds" (the time allowed, required), "finish" (the name of the level's finish).
// The time limit of a timed level (LevelDeadline): the seconds of flight from the moment the
// plane rolls to the finish gate; when they run out the level fails. Its read-out is a canvas of
// its own, child "Readout": "Readout/Panel/TimeLeft" shows "TIME LEFT 1:23" (then "TIME UP"),
// and in the last 20 seconds the stopwatch "Readout/Panel/Hurry" blinks (colorChanger). The
// read-out is not drawn over a cut-scene, nor while the game stands still.
void buildDeadline(LevelBuild& b, const AssetReader& r, GameObject& go) {
    auto& deadline = go.addComponent<game::LevelDeadline>();
    deadline.seconds = r.number("seconds");
    if (!(deadline.seconds > 0.0f)) r.fail("seconds", "must be positive");
    referToGate(b, r, deadline.finishGate);

    GameObject& readout = b.engine.createObject("Readout", &go);
    readout.addComponent<engine::Canvas>().sortingOrder = kReadoutCanvasOrder;
    readout.addComponent<engine::RectTransform>().stretch();
    readout.addComponent<game::HudUnderCutScene>();
    GameObject& panel = hud::panel(b.engine, readout, "Panel", {0.5f, 1.0f}, {0, -268}, {420, 64});
    for (auto* image : panel.getComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    deadline.remainingText = hud::label(b.engine, panel, "TimeLeft", {0.5f, 0.5f}, {24, 0},
                                        {340, 56}, "", 34, true, hud::colors::kText);
    engine::Image& badge = hud::image(b.engine, panel, "Hurry", {0.0f, 0.5f}, {36, 0}, {40, 40},
                                      "circle", hud::colors::kStop);
    badge.raycastTarget = false;
    badge.gameObject().addComponent<game::colorChanger>();
    badge.gameObject().setActive(false);
    deadline.hurryBadge = badge.gameObject();
    deadline.readout = panel;
}

// --- fuelburn --------------------------------------------------------------------------------
// Keys: "rate" (fuel units a second, required), "finish" (the name of the level's finish). The
// level's flight uses up fuel (FuelBurn) at that rate from the moment the plane rolls to the
// finish gate; its fuel volumes fill the tank again, and an empty tank fails the level.
void buildFuelBurn(LevelBuild& b, const AssetReader& r, GameObject& go) {
    auto& burn = go.addComponent<game::FuelBurn>();
    burn.rate = r.number("rate");
    if (!(burn.rate > 0.0f)) r.fail("rate", "must be positive");
    referToGate(b, r, burn.finishGate);
}

}  // namespace content
