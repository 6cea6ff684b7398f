#include "content/gameplay/GameplayHud.h"

#include "content/Wiring.h"
#include "content/gameplay/GameplayHudParts.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/SliderHandle.h"
#include "engine/audio/Audio.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/GameplayHudHider.h"
#include "game/gameplay/HudUnderCutScene.h"
#include "game/gameplay/LevelStartOrder.h"
#include "game/gameplay/ObjectiveText.h"
#include "game/gameplay/manageHud.h"
#include "game/gameplay/setHudNavValues.h"
#include "game/gameplay/uiManager.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

const glm::vec4 kPanel{0.05f, 0.08f, 0.12f, 0.7f};
const glm::vec4 kControl{1.0f, 1.0f, 1.0f, 0.35f};
const glm::vec4 kAlert{0.8f, 0.15f, 0.1f, 0.85f};

GameObject& group(engine::Engine& e, GameObject& parent, const char* name) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::RectTransform>().stretch();
    return go;
}

GameObject& message(engine::Engine& e, GameObject& parent, const char* name,
                    const std::string& text, glm::vec2 position, glm::vec4 color = kAlert) {
    GameObject& panel = makePanel(e, parent, name, {0.5f, 0.5f}, position, {760, 90}, color);
    panel.getComponent<engine::Image>()->sprite = "panel_alert";
    panel.getComponent<engine::Image>()->raycastTarget = false;
    makeText(e, panel, "Text", {0.5f, 0.5f}, {0, 0}, {740, 80}, text, 40).bold = true;
    panel.setActive(false);
    return panel;
}

// An arrow button that steers an axis while it is held; its first child is the pointing hint.
GameObject& arrow(engine::Engine& e, GameObject& parent, const char* name, glm::vec2 position,
                  const char* axis, float value) {
    GameObject& go = makePanel(e, parent, name, {0.0f, 0.0f}, position, {150, 150}, kControl);
    go.getComponent<engine::Image>()->sprite = std::string("arrow_") + name;
    GameObject& hint =
        makePanel(e, go, "Hint", {0.5f, 1.0f}, {0, 60}, {70, 70}, {1.0f, 0.85f, 0.2f, 0.9f});
    hint.getComponent<engine::Image>()->sprite = "arrow_down";
    hint.setActive(false);
    auto& button = go.addComponent<engine::OnScreenButton>();
    button.buttonName.clear();
    button.axisName = axis;
    button.axisValue = value;
    return go;
}

engine::Image& gauge(engine::Engine& e, GameObject& parent, const char* name, glm::vec2 position,
                     glm::vec4 color) {
    GameObject& back = makePanel(e, parent, name, {0.0f, 1.0f}, position, {360, 28}, kPanel);
    back.getComponent<engine::Image>()->sprite = "bar_track";
    GameObject& fill = makePanel(e, back, "Fill", {0.5f, 0.5f}, {0, 0}, {352, 20}, color);
    auto& image = *fill.getComponent<engine::Image>();
    image.sprite = "bar_fill";
    image.imageType = engine::ImageType::Filled;
    image.fillAmount = 1.0f;
    return image;
}

}  // namespace

void buildGameplayHud(engine::Engine& e, game::gameManager& level, engine::Behaviour& cameras) {
    GameObject& hud = makeCanvas(e, "HUD", 10);
    hud.addComponent<game::manageHud>();
    hud.addComponent<game::HudUnderCutScene>();
    auto& ui = hud.addComponent<game::uiManager>();
    level.pannels = ui;

    GameObject& flight = group(e, hud, "PlaneCanvas");
    level.planeCanvas = flight;
    flight.setActive(false);

    // The glass strip behind the labels and read-outs along the top; it is shown only in the
    // gameplay scene.
    GameObject& topBar = makePanel(e, flight, "TopBar", {0.5f, 1.0f}, {0, 0}, {1920, 190},
                                   {0.03f, 0.05f, 0.08f, 0.45f});
    topBar.getComponent<engine::Image>()->sprite = "shadow";
    topBar.getComponent<engine::Image>()->raycastTarget = false;
    topBar.addComponent<game::setHudNavValues>();
    hud.addComponent<game::GameplayHudHider>().hud = topBar;

    // Labels and read-outs along the top.
    level.levlNo = makeText(e, flight, "LevelNo", {0.0f, 1.0f}, {150, -50}, {260, 60}, "Level", 40);
    level.leveltext =
        makeText(e, flight, "LevelText", {0.5f, 1.0f}, {0, -50}, {400, 60}, "Level", 44);
    level.timerText = makeText(e, flight, "Timer", {0.5f, 1.0f}, {0, -110}, {300, 50}, "00:00", 40);
    // The right-hand read-outs keep left of the camera button and right of the ring pointer
    // under the clock, wide enough for an altitude such as "-105.0001 Feet" on one line. They
    // sit on a glass plate of their own: a ring or the bright sky behind them would otherwise
    // swallow the white figures.
    GameObject& readouts = hud::panel(e, flight, "Readouts", {1.0f, 1.0f}, {-390, -26}, {360, 196},
                                      {0.03f, 0.05f, 0.08f, 0.55f});
    for (auto* image : readouts.getComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    level.targetText =
        makeText(e, flight, "Target", {1.0f, 1.0f}, {-400, -36}, {340, 60}, "0KM", 40);
    level.planeSpeedText =
        makeText(e, flight, "Speed", {1.0f, 1.0f}, {-400, -98}, {340, 50}, "0", 36);
    level.planeAltitudeText =
        makeText(e, flight, "Altitude", {1.0f, 1.0f}, {-400, -154}, {340, 50}, "0 Feet", 36);

    // Gauges (fuel, boost, damage) under the level label.
    level.fuelSlider = gauge(e, flight, "FuelGauge", {200, -150}, {0.95f, 0.75f, 0.1f, 1.0f});
    auto& fuel = level.fuelSlider->gameObject().addComponent<engine::Slider>();
    fuel.interactable = false;
    fuel.disabledColor = glm::vec4(1.0f);  // a gauge, not a greyed-out control
    fuel.setValueWithoutNotify(1.0f);
    // The slider draws the live fuel itself; the image under it is only its frame.
    level.fuelSlider->color.a = 0.0f;
    level.fuel_Slider = fuel;
    level.boosterSlider = gauge(e, flight, "BoostGauge", {200, -190}, {0.3f, 0.7f, 1.0f, 1.0f});
    level.damageFill = gauge(e, flight, "DamageGauge", {200, -230}, {0.85f, 0.2f, 0.15f, 1.0f});
    for (auto [name, caption, y] :
         {std::tuple{"FuelCaption", "FUEL", -150}, std::tuple{"BoostCaption", "BOOST", -190},
          std::tuple{"DamageCaption", "HULL", -230}}) {
        engine::Text& t =
            hud::label(e, flight, name, {0.0f, 1.0f}, {585, static_cast<float>(y) + 6}, {140, 40},
                       caption, 26, true);
        t.alignment = engine::TextAnchor::MiddleLeft;
    }

    // The camera button.
    engine::Button& camera = hud::button(e, flight, "CameraButton", {1.0f, 0.5f}, {-110, 330},
                                         {150, 100}, "CAM", hud::colors::kNeutral);
    bindClick(camera, cameras, "Change_Cam");
    addShortcut(camera, "Camera");
    level.camChange = camera.gameObject();

    // The race throttle.
    GameObject& raceObject =
        makePanel(e, flight, "RaceSlider", {1.0f, 0.5f}, {-110, -120}, {90, 420}, kControl);
    raceObject.getComponent<engine::Image>()->sprite = "slider_track";
    auto& race = raceObject.addComponent<engine::Slider>();
    race.minValue = 0.0f;
    race.maxValue = 20.0f;
    level.raceSlider = race;
    addShortcut(race, "ThrottleUp", "ThrottleDown");
    // The slider draws its own knob at its value; "Handle" is an unseen place-holder that rides
    // on that knob, for the hints that point at it (a picture of its own would be a second
    // knob, left behind at the foot of the track).
    GameObject& handle =
        makePanel(e, raceObject, "Handle", {0.5f, 0.0f}, {0, 0}, {110, 60}, {1, 1, 1, 0.0f});
    handle.getComponent<engine::Image>()->raycastTarget = false;
    handle.getComponent<engine::Image>()->setEnabled(false);
    handle.addComponent<SliderHandle>();
    level.sliderHandle = handle;
    // Left of the knob: slide it (up), or slide it down to slow.
    GameObject& pointer =
        makePanel(e, handle, "Hint", {0.5f, 0.5f}, {-90, 0}, {60, 60}, {1.0f, 0.85f, 0.2f, 0.9f});
    pointer.getComponent<engine::Image>()->sprite = "arrow_up";
    pointer.getComponent<engine::Image>()->raycastTarget = false;
    pointer.setActive(false);
    GameObject& pointerLow = makePanel(e, handle, "HintLow", {0.5f, 0.5f}, {-90, -60}, {60, 60},
                                       {1.0f, 0.85f, 0.2f, 0.9f});
    pointerLow.getComponent<engine::Image>()->sprite = "arrow_down";
    pointerLow.getComponent<engine::Image>()->raycastTarget = false;
    pointerLow.setActive(false);
    GameObject& protector = makePanel(e, flight, "HandleProtector", {1.0f, 0.5f}, {-110, -120},
                                      {130, 440}, {0, 0, 0, 0.01f});
    protector.setActive(false);
    level.handleProtector = protector;

    // The brake: holds "Fire1".
    GameObject& brake =
        makePanel(e, flight, "BrakeButton", {1.0f, 0.0f}, {-320, 130}, {170, 170}, kControl);
    brake.getComponent<engine::Image>()->sprite = "button_round";
    makeText(e, brake, "Label", {0.5f, 0.5f}, {0, 0}, {170, 170}, "BRAKE", 36).bold = true;
    brake.addComponent<engine::OnScreenButton>().buttonName = "Fire1";

    // The two control sets: the joystick, or the arrow buttons.
    GameObject& sticks = group(e, flight, "JoystickControls");
    GameObject& stick =
        makePanel(e, sticks, "Joystick", {0.0f, 0.0f}, {260, 260}, {320, 320}, kControl);
    stick.getComponent<engine::Image>()->sprite = "joystick";
    GameObject& knob =
        makePanel(e, stick, "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130}, {1, 1, 1, 0.7f});
    knob.getComponent<engine::Image>()->sprite = "knob";
    knob.getComponent<engine::Image>()->raycastTarget = false;
    auto& joystick = stick.addComponent<engine::OnScreenJoystick>();
    joystick.radius = 160.0f;
    joystick.knob = knob;
    // Pushing the stick up climbs, as the up arrow does; with "invert pitch" it dives, as the
    // keys and a controller's stick then do. (The arrows say UP and DOWN and keep to them.)
    joystick.verticalScale = -1.0f;
    joystick.followsInvertPitch = true;
    level.joyStickBtn = stick;
    ui.joyStick = sticks;

    GameObject& arrows = group(e, flight, "ArrowButtons");
    level.UpArrowBtn = arrow(e, arrows, "Up", {260, 420}, "Vertical", -1.0f);
    level.downArrowBtn = arrow(e, arrows, "Down", {260, 110}, "Vertical", 1.0f);
    level.leftArrowBtn = arrow(e, arrows, "Left", {105, 265}, "Horizontal", -1.0f);
    level.rightArrowBtn = arrow(e, arrows, "Right", {415, 265}, "Horizontal", 1.0f);
    ui.btns = arrows;

    // Messages and alerts, hidden until the level calls for them. Each has a row of its own in
    // the column between the steering controls and the boost buttons, under the read-outs, the
    // ring pointer, the time limit, the bonus popup and a lesson's card, so that any of them
    // can be up together.
    constexpr float kFirstRow = 35.0f, kRowStep = 98.0f;
    auto row = [&](int i) { return glm::vec2(0.0f, kFirstRow - kRowStep * static_cast<float>(i)); };
    // The flight model's warning (a "stop" volume): turn back.
    GameObject& warning =
        message(e, flight, "Warning", "WARNING: TURN BACK", row(0), {0.9f, 0.55f, 0.05f, 0.9f});
    level.engineFailMsg = message(e, flight, "EngineFail", "ENGINE FAILURE", row(1));
    level.securityCaution = message(e, flight, "SecurityCaution", "RESTRICTED AREA", row(2));
    level.fuelLowMsg = message(e, flight, "FuelLow", "FUEL IS RUNNING LOW", row(3));
    level.feulAlert = message(e, flight, "FuelAlert", "LOW FUEL", row(4));
    level.boostScreen = group(e, flight, "BoostScreen");
    level.boostScreen->setActive(false);
    level.boostBorder = makePanel(e, flight, "BoostBorder", {0.5f, 0.5f}, {0, 0}, {1920, 1080},
                                  {0.3f, 0.7f, 1.0f, 0.15f});
    level.boostBorder->setActive(false);
    level.checkTut = message(e, flight, "CheckpointHint", "FLY THROUGH THE RINGS", row(5));
    for (const auto& plane : level.planePlayers)
        if (auto* flightModel = plane->getComponent<game::AeroplaneController>())
            flightModel->WaningMessage = warning;
    buildFlightButtons(e, flight, level, ui);
    // In flight the arrows steer; Esc (or a controller's Back or B) pauses.
    makeNavigable(hud, flight.findChild("PauseButton")->getComponent<engine::Button>(), false);

    // The lessons of the first levels, over the flight interface and under the objective and
    // the panels (filled by buildTutorials).
    GameObject& lessons = group(e, hud, "Tutorial");

    // The objective, shown at the start of levels that have one: a window over a light dimmer
    // that keeps the mouse off the flight's controls until OK, as the keyboard is kept to the
    // window. Its parts are laid out from the window's middle.
    GameObject& objective = hud::screen(e, hud, "ObjectivePanel", {0.0f, 0.0f, 0.0f, 0.35f});
    makePanel(e, objective, "Window", {0.5f, 0.5f}, {0, 0}, {800, 480}, kPanel)
        .getComponent<engine::Image>()
        ->sprite = "panel";
    hud::image(e, objective, "TitleBar", {0.5f, 0.5f}, {0, 172}, {760, 100}, "bar",
               hud::colors::kNeutral)
        .raycastTarget = false;
    makeText(e, objective, "Title", {0.5f, 0.5f}, {0, 172}, {740, 80}, "OBJECTIVE", 52).bold = true;
    // Three lines between the title bar and the OK button.
    level.Game_Elements.objectiveText =
        makeText(e, objective, "ObjectiveText", {0.5f, 0.5f}, {0, 34}, {740, 170}, "", 38);
    // The objective is typed in, with a typing sound that stops at its last letter.
    GameObject& typed = level.Game_Elements.objectiveText->gameObject();
    auto& typing = typed.addComponent<engine::AudioSource>();
    typing.clip = engine::makeClip("typing", 0.5f);
    typing.loop = true;
    auto& typewriter = typed.addComponent<game::ObjectiveText>();
    typewriter.objText = typed;
    typewriter.letterPause = 0.03f;
    // It first wakes, and types, when the panel is on screen after the opening.
    typed.setActive(false);
    engine::Button& ok = hud::button(e, objective, "OkButton", {0.5f, 0.5f}, {0, -110}, {300, 100},
                                     "OK", hud::colors::kGo, "check");
    bindClick(ok, level, "Get_Objective");
    makeNavigable(objective, &ok);
    objective.setActive(false);
    level.objectivePanel = objective;
    level.Game_Elements.objectivePanel = objective;

    // The opening, then the objective, then the lessons.
    auto& order = hud.addComponent<game::LevelStartOrder>();
    order.objectivePanel = objective;
    order.objectiveText = typed;
    order.lessons = lessons;

    // The cut-scene skip buttons, hidden while flying; in a shot they sit wholly on the
    // letterbox's bottom bar, clear of the picture and the dialogue.
    for (auto [name, field] :
         {std::pair{"SkipCutScene", &game::gameManager::skipCutSceneBtn},
          std::pair{"Skip", &game::gameManager::skipBtn},
          std::pair{"SkipEndCutScene", &game::gameManager::skipEndCutSceneBtn}}) {
        engine::Button& skip = hud::button(e, hud, name, {1.0f, 0.0f}, {-150, 12}, {220, 86},
                                           "SKIP", hud::colors::kNeutral);
        skip.gameObject().setActive(false);
        makeNavigable(skip.gameObject(), &skip);  // Enter, Esc or A skips
        level.*field = skip.gameObject();
    }

    GameObject& results = buildHudPanels(e, hud, level, ui);
    bindFlightEvents(hud, results);
}

}  // namespace content
