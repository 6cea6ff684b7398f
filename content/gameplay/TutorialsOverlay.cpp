#include "content/gameplay/TutorialsOverlay.h"

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/TutorialsProgress.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/TutorialLevels.h"
#include "game/gameplay/UITutorial.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

const glm::vec4 kPointer{1.0f, 0.85f, 0.2f, 0.95f};
// A lesson card sits under the gauges and read-outs along the top and left of the boost
// buttons on the right, with room for its button below.
constexpr glm::vec2 kCardPosition{0, 177};
constexpr glm::vec2 kCardSize{800, 190};
// A card's button just under it (the pointing hand beside it).
constexpr glm::vec2 kButtonUnderCard{0, -120};

GameObject& group(engine::Engine& e, GameObject& parent, const char* name, bool active) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::RectTransform>().stretch();
    go.setActive(active);
    return go;
}

// A lesson card: a glass panel with a title and a line of instructions. It does not take the
// pointer, so the controls it points at can still be pressed.
GameObject& card(engine::Engine& e, GameObject& parent, const char* name, glm::vec2 position,
                 const char* title, const char* text, bool active) {
    GameObject& panel = hud::panel(e, parent, name, {0.5f, 0.5f}, position, kCardSize);
    panel.getComponent<engine::Image>()->raycastTarget = false;
    // The title along the top, the instructions (two lines at most) under it, clear of the
    // button below the card.
    hud::label(e, panel, "Title", {0.5f, 1.0f}, {0, -14}, {kCardSize.x - 40, 60}, title, 44, true,
               colors::kAmber);
    hud::label(e, panel, "Text", {0.5f, 0.0f}, {0, 24}, {kCardSize.x - 40, 80}, text, 30);
    panel.setActive(active);
    return panel;
}

// A lesson's button. While it shows, it is what the keyboard works: Enter presses it, as does
// the key of the control it teaches (`action`: the up key for UP, ...).
GameObject& lessonButton(engine::Engine& e, GameObject& parent, const char* name, glm::vec2 anchor,
                         glm::vec2 position, const char* text, engine::Behaviour& target,
                         const char* operation, const char* action = nullptr) {
    engine::Button& b =
        hud::button(e, parent, name, anchor, position, {220, 110}, text, colors::kAmber);
    bindClick(b, target, operation);
    makeNavigable(b.gameObject());
    if (action) addShortcut(b, action);
    b.gameObject().setActive(false);
    return b.gameObject();
}

// The looping grow-and-shrink of a hint, off until a hint operation enables it.
void addHintAnimation(GameObject& object) {
    auto& tween = object.addComponent<engine::Tween>();
    tween.from = glm::vec3(1.0f);
    tween.to = glm::vec3(1.15f, 1.15f, 1.0f);
    tween.duration = 0.4f;
    tween.setEnabled(false);
}

GameObject& flightControl(GameObject& planeCanvas, const char* path) {
    GameObject* control = planeCanvas.findChild(path);
    if (!control) throw engine::EngineError(std::string("the flight interface has no ") + path);
    return *control;
}

}  // namespace

void buildTutorials(engine::Engine& e, game::gameManager& level) {
    GameObject& planeCanvas = *level.planeCanvas;
    GameObject& hudRoot = *planeCanvas.parent();
    GameObject* made = hudRoot.findChild("Tutorial");
    if (!made) throw engine::EngineError("the heads-up display has no Tutorial group");
    GameObject& root = *made;
    auto& overlay = root.addComponent<game::UITutorial>();
    root.addComponent<ArrowLessonsProgress>();

    // The first level: the race step until the race control is used; the "tutorialpoint" stop
    // shows the up button with the hand, the "movedown1" stop the down button.
    GameObject& first = group(e, root, "Level1Lesson", false);
    overlay.tutorialLvl1 = first;
    overlay.raceSlider = card(e, first, "RaceStep", kCardPosition, "THE THROTTLE",
                              "Slide the throttle up, then press RACE to take off", true);
    GameObject& upStep = card(e, first, "UpStep", kCardPosition, "CLIMB",
                              "Press UP to hand over the arrows, then climb with them", false);
    overlay.upBtn = upStep;
    lessonButton(e, upStep, "UpButton", {0.5f, 0.0f}, kButtonUnderCard, "UP", overlay, "upFunc",
                 "Climb")
        .setActive(true);
    GameObject& downStep = card(e, first, "DownStep", kCardPosition, "DIVE",
                                "Press DOWN to take the down arrow and dive", false);
    overlay.downBtn = downStep;
    lessonButton(e, downStep, "DownButton", {0.5f, 0.0f}, kButtonUnderCard, "DOWN", overlay,
                 "downFunc", "Dive")
        .setActive(true);
    GameObject& finger =
        hud::image(e, first, "Finger", {0.5f, 0.5f}, {175, 17}, {80, 80}, "arrow_down", kPointer)
            .gameObject();
    finger.setActive(false);
    overlay.finger = finger;

    // The second level: its race step, then the left, right and down buttons revealed in turn
    // by the "moveleft", "moveright" and "movedownt" volumes, beside the real arrows.
    GameObject& second = group(e, root, "Level2Lesson", false);
    overlay.tutorialLvl2 = second;
    overlay.raceSlider2 = card(e, second, "RaceStep", kCardPosition, "THE THROTTLE",
                               "Slide the throttle, press RACE, and steer with the arrows", false);
    overlay.leftBtn2 = lessonButton(e, root, "LeftButton", {0.0f, 0.0f}, {560, 470}, "LEFT",
                                    overlay, "leftFunc", "SteerLeft");
    overlay.rightBtn2 = lessonButton(e, root, "RightButton", {0.0f, 0.0f}, {560, 470}, "RIGHT",
                                     overlay, "rightFunc", "SteerRight");
    overlay.downBtn2 = lessonButton(e, root, "DownButton", {0.0f, 0.0f}, {560, 470}, "DOWN",
                                    overlay, "downFunc", "Dive");

    // The boost lesson, at the first "boost" volume: boosting resumes the game.
    GameObject& boost = card(e, root, "BoostLesson", kCardPosition, "BOOST",
                             "Press BOOST for four times the engine power", false);
    overlay.tutorialLvl3 = boost;
    lessonButton(e, boost, "BoostButton", {0.5f, 0.0f}, kButtonUnderCard, "BOOST", level,
                 "SpeedBooster", "Boost")
        .setActive(true);

    // The fuel guide, until it has been dismissed once.
    GameObject& fuel = card(e, root, "FuelGuide", kCardPosition, "FUEL",
                            "Keep an eye on the fuel gauge: fuel stops fill the tank", false);
    overlay.feulPannel = fuel;
    lessonButton(e, fuel, "OkButton", {0.5f, 0.0f}, kButtonUnderCard, "OK", overlay,
                 "FeulguideDeactivate")
        .setActive(true);

    // The boost buttons of the flight interface wait for the boost lesson.
    overlay.Nitro = flightControl(planeCanvas, "NitroButton");
    overlay.Nitro2 = flightControl(planeCanvas, "BoostButton");

    // The first two levels pick their race steps; the slider is the display's own.
    auto& levels = root.addComponent<game::TutorialLevels>();
    levels.tutorial1 = overlay.raceSlider;
    levels.tutorial2 = second;
    levels.slider = level.raceSlider->gameObject();

    // The hints' animations: the arrows, the race handle and its track.
    for (const auto* button : {&level.UpArrowBtn, &level.downArrowBtn, &level.leftArrowBtn,
                               &level.rightArrowBtn, &level.sliderHandle})
        addHintAnimation(**button);
    addHintAnimation(*level.sliderHandle->parent());
}

}  // namespace content
