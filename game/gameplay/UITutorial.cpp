/*
 * Sets up the control lesson for the level being played and resumes the game when a lesson is
 * dismissed. On the first frame start weighs the saved mode and level against two stored markers,
 * which are only read here, and switches the lesson objects to suit. The button operations then
 * restore normal time, reveal the real controls on the level controller and hide the overlay. The
 * fuel guide is the one lesson that this code pauses the game for itself.
 */
#include "game/gameplay/UITutorial.h"

#include <initializer_list>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Prefs;

namespace {

// The plane flown on the second level; its engine sound is the one the completion silences.
constexpr int kSecondLevelPlane = 6;

using engine::setActive;

// The level controller's five control buttons (the arrows and the joystick).
void showControls(bool active) {
    // Without a live level controller nothing changes, so start can only hide or show the controls
    // once the controller has set its instance.
    gameManager* level = gameManager::instance.get();
    if (!level) return;
    for (const Handle<GameObject>* button :
         {&level->UpArrowBtn, &level->downArrowBtn, &level->leftArrowBtn, &level->rightArrowBtn,
          &level->joyStickBtn})
        setActive(*button, active);
}

// Takes a pointer to member, so the caller names the button and the controller is looked up and
// checked in one place.
void showControl(Handle<GameObject> gameManager::*button) {
    if (gameManager* level = gameManager::instance.get()) setActive(level->*button, true);
}

// A marker that was never stored reads as 0, so the lesson counts as not done.
bool done(const char* marker) {
    return Prefs::getInt(marker, 0) == 1;
}

}  // namespace

void UITutorial::inspect(engine::Inspector<UITutorial>& t) {
    using U = UITutorial;
    t.field("tutorialLvl1", &U::tutorialLvl1)
        .field("raceSlider", &U::raceSlider)
        .field("upBtn", &U::upBtn)
        .field("downBtn", &U::downBtn)
        .field("Nitro", &U::Nitro)
        .field("finger", &U::finger)
        .field("tutorialLvl2", &U::tutorialLvl2)
        .field("raceSlider2", &U::raceSlider2)
        .field("downBtn2", &U::downBtn2)
        .field("leftBtn2", &U::leftBtn2)
        .field("rightBtn2", &U::rightBtn2)
        .field("Nitro2", &U::Nitro2)
        .field("tutorialLvl3", &U::tutorialLvl3)
        .field("feulPannel", &U::feulPannel)
        .op("upFunc", &U::upFunc)
        .op("downFunc", &U::downFunc)
        .op("rightFunc", &U::rightFunc)
        .op("leftFunc", &U::leftFunc)
        .op("FeulguideActive", &U::FeulguideActive)
        .op("FeulguideDeactivate", &U::FeulguideDeactivate);
}

void UITutorial::onEnable() {
    engine::Time::setTimeScale(1.0f);
}

void UITutorial::start() {
    Instance = this;
    my_SaveData& save = my_SaveData::Instance();
    const int level = save.CurrentLevel;
    const bool storyMode = save.ModeID() == 1;
    // One marker covers the lessons of both the first and the second level: once it is 1, neither
    // branch below runs again.
    const bool arrowLessonsDone = done("Level2Tutorial");
    const bool boostLessonShown = done("Level3Tutorial");

    if (storyMode && level == 0 && !arrowLessonsDone) {
        // The race slider first: the other controls wait for the arrow lesson.
        engine::Log::info("READY FOR LEVEL1 Tutorial");
        showControls(false);
        setActive(tutorialLvl1, true);
        setActive(raceSlider, true);
        setActive(upBtn, false);
        setActive(finger, false);
        setActive(Nitro, false);
    } else if (storyMode && level == 1 && !arrowLessonsDone) {
        // Replaces CurrentPlayer on every start of this level until the marker is set; later plays
        // keep the value already there.
        save.CurrentPlayer = kSecondLevelPlane;
        engine::Log::info("READY FOR LEVEL2 Tutorial");
        setActive(raceSlider2, true);
        // All the real controls are shown here, while the overlay's own arrow buttons start
        // hidden.
        showControls(true);
        setActive(downBtn2, false);
        setActive(rightBtn2, false);
        setActive(leftBtn2, false);
        setActive(Nitro2, false);
    } else if (storyMode && level == 2 && !boostLessonShown) {
        setActive(Nitro2, false);
        setActive(Nitro, false);
    }
    // The boost buttons wait for the boost lesson on the first two levels, in any mode.
    if ((level == 0 || level == 1) && !boostLessonShown) {
        setActive(Nitro2, false);
        setActive(Nitro, false);
    }
}

void UITutorial::upFunc() {
    engine::Time::setTimeScale(1.0f);
    // Brings back all five controls that start hid for the first level.
    showControls(true);
    setActive(tutorialLvl1, false);
}

void UITutorial::downFunc() {
    engine::Time::setTimeScale(1.0f);
    showControl(&gameManager::downArrowBtn);
    setActive(tutorialLvl2, false);
    // Both overlays are hidden because this operation does not check which level's lesson it was
    // called from.
    setActive(tutorialLvl1, false);
}

void UITutorial::rightFunc() {
    engine::Time::setTimeScale(1.0f);
    showControl(&gameManager::rightArrowBtn);
    setActive(tutorialLvl2, false);
}

void UITutorial::leftFunc() {
    engine::Time::setTimeScale(1.0f);
    showControl(&gameManager::leftArrowBtn);
    setActive(tutorialLvl2, false);
}

void UITutorial::FeulguideActive() {
    setActive(feulPannel, true);
    // Game time stands still from here until an operation sets the scale back to 1;
    // FeulguideDeactivate does that for this panel.
    engine::Time::setTimeScale(0.0f);
}

void UITutorial::FeulguideDeactivate() {
    engine::Time::setTimeScale(1.0f);
    setActive(feulPannel, false);
    // Stored on dismissal, not on showing, so a guide that was opened but never closed leaves no
    // marker.
    Prefs::setInt("Feulguide", 1);
}

}  // namespace game
