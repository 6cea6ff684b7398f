/*
 * Switches music by activating and deactivating scene objects, and plays short clips through one
 * shared source. The level switches go through playLevelLoop, which clears the menu objects and
 * the other loops before activating its own, while the screen switches set their objects directly.
 * Loops are named by pointers to members, so one routine can serve them all. No field records
 * which music is current: the active flags of the objects are the whole state. Clip methods such
 * as ButtonClickSound pass a field to oneShot, which does nothing while soundSource is empty.
 */
#include "game/audio/soundManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/audio/settings.h"

namespace game {

using engine::AudioListener;
using engine::ClipRef;

namespace {

using Loop = soundManager::ObjectRef soundManager::*;

// The eight level loops, which every level switch turns off but for its own.
constexpr std::array<Loop, 8> kLevelLoops = {
    &soundManager::tecticalMode,  &soundManager::rescueMode, &soundManager::millatryMode,
    &soundManager::passangerMode, &soundManager::cityMode,   &soundManager::greenMode,
    &soundManager::desertMode,    &soundManager::snowMode,
};

using engine::setActive;

}  // namespace

void soundManager::inspect(engine::Inspector<soundManager>& t) {
    using S = soundManager;
    // The registered names are plain strings, so renaming a member does not rename its entry here.
    t.field("mainMenu", &S::mainMenu)
        .field("mainmenuExit", &S::mainmenuExit)
        .field("planeSelection", &S::planeSelection)
        .field("tecticalMode", &S::tecticalMode)
        .field("rescueMode", &S::rescueMode)
        .field("millatryMode", &S::millatryMode)
        .field("passangerMode", &S::passangerMode)
        .field("cityMode", &S::cityMode)
        .field("greenMode", &S::greenMode)
        .field("desertMode", &S::desertMode)
        .field("snowMode", &S::snowMode)
        .field("spinBg", &S::spinBg)
        .field("loatteryBg", &S::loatteryBg)
        .field("LowEngineSound", &S::LowEngineSound)
        .field("turboSound", &S::turboSound)
        .field("cutSceneSound", &S::cutSceneSound)
        .field("tireSkert", &S::tireSkert)
        .field("checkPointSoundSource", &S::checkPointSoundSource)
        .field("coinCount", &S::coinCount)
        .field("boostSound", &S::boostSound)
        .field("soundSource", &S::soundSource)
        .field("LowEngineSoundSource", &S::LowEngineSoundSource)
        .field("boundarySound", &S::boundarySound)
        .field("buttonClickSound", &S::buttonClickSound)
        .field("backButtonSound", &S::backButtonSound)
        .field("closeAdButtonSound", &S::closeAdButtonSound)
        .field("homeButtonSound", &S::homeButtonSound)
        .field("nextButtonSound", &S::nextButtonSound)
        .field("restartButtonSound", &S::restartButtonSound)
        .field("playButtonSound", &S::playButtonSound)
        .field("planeSpecSound", &S::planeSpecSound)
        .field("waterCrash", &S::waterCrash)
        .field("calimReward", &S::calimReward)
        .field("spinClick", &S::spinClick)
        .field("horzentalSpinClick", &S::horzentalSpinClick)
        .field("winSoundSound", &S::winSoundSound)
        .field("loseSoundSound", &S::loseSoundSound)
        .field("hitPlane", &S::hitPlane)
        .field("selection", &S::selection)
        .field("checkpoints", &S::checkpoints)
        .field("feulCheckpoint", &S::feulCheckpoint)
        .field("boostCheckpoint", &S::boostCheckpoint)
        .field("cashchecks", &S::cashchecks)
        .field("claimReward", &S::claimReward)
        .field("spinWheelTik", &S::spinWheelTik)
        .field("clamFirstBtn", &S::clamFirstBtn)
        .field("skinBtn", &S::skinBtn)
        .field("levelNext", &S::levelNext)
        .op("playMainMenuSound", &S::playMainMenuSound)
        .op("playMainmenuExitSound", &S::playMainmenuExitSound)
        .op("PlaneSelectionSound", &S::PlaneSelectionSound)
        .op("MainmenuExitSound", &S::MainmenuExitSound)
        .op("disableMainMenuSound", &S::disableMainMenuSound)
        .op("disableGamePlaySound", &S::disableGamePlaySound)
        .op("tecticalModePlay", &S::tecticalModePlay)
        .op("rescueModePlay", &S::rescueModePlay)
        .op("millatryModePlay", &S::millatryModePlay)
        .op("cityModePlay", &S::cityModePlay)
        .op("desertModePlay", &S::desertModePlay)
        .op("greenModePlay", &S::greenModePlay)
        .op("snowModePlay", &S::snowModePlay)
        .op("passengerModePlay", &S::passengerModePlay)
        .op("playRandomSound", &S::playRandomSound)
        .op("ButtonClickSound", &S::ButtonClickSound)
        .op("HorizentalClickSound", &S::HorizentalClickSound)
        .op("SpinClickSound", &S::SpinClickSound)
        .op("BackClickSound", &S::BackClickSound)
        .op("ClaimFirstSound", &S::ClaimFirstSound)
        .op("ClaimSound", &S::ClaimSound)
        .op("claimBtn", &S::claimBtn)
        .op("checkpoint", &S::checkpoint)
        .op("FeulChecked", &S::FeulChecked)
        .op("BoostChecked", &S::BoostChecked)
        .op("cash", &S::cash)
        .op("playLowEngineSound", &S::playLowEngineSound);
}

void soundManager::awake() {
    if (!instance)
        instance = this;
    else
        engine().destroy(gameObject());
    engine().dontDestroyOnLoad(gameObject());
}

void soundManager::start() {
    // Reads the store through a static method, so the saved level takes effect even when no
    // settings panel exists in the scene.
    AudioListener::setVolume(settings::myvolume());
}

// --- music -----------------------------------------------------------------------------------

void soundManager::levelLoopsOff(ObjectRef soundManager::*except) {
    // The comparison is between member pointers, not objects. With the default nullptr no entry
    // matches and all eight loops go off; with &soundManager::snowMode the first seven are
    // deactivated and snowMode is left as it is.
    for (Loop loop : kLevelLoops)
        if (loop != except) setActive(this->*loop, false);
}

// The loop to keep is exempted first and activated last, so asking for the level music that is
// already on never deactivates its object in between. The argument must not be null, because it is
// dereferenced in the final step.
void soundManager::playLevelLoop(ObjectRef soundManager::*keep) {
    setActive(mainMenu, false);
    setActive(mainmenuExit, false);
    levelLoopsOff(keep);
    setActive(this->*keep, true);
}

// levelLoopsOff is called without an argument here, so no level loop is spared when the menu music
// comes on.
void soundManager::playMainMenuSound() {
    setActive(mainMenu, true);
    setActive(mainmenuExit, false);
    levelLoopsOff();
}

// Of the music switches, this is the one that also deactivates planeSelection, so it is the way
// back from the music that PlaneSelectionSound turns on.
void soundManager::playMainmenuExitSound() {
    setActive(mainmenuExit, true);
    setActive(mainMenu, false);
    setActive(planeSelection, false);
    levelLoopsOff();
}

void soundManager::PlaneSelectionSound() {
    setActive(planeSelection, true);
    setActive(mainMenu, false);
    setActive(mainmenuExit, false);
    levelLoopsOff();
}

// Activates nothing, unlike playMainmenuExitSound: it turns off both menu objects and all the
// level loops, and leaves planeSelection as it is.
void soundManager::MainmenuExitSound() {
    setActive(mainMenu, false);
    setActive(mainmenuExit, false);
    levelLoopsOff();
}

// Leaves the level loops alone. Calling this and disableGamePlaySound together has the same effect
// as MainmenuExitSound.
void soundManager::disableMainMenuSound() {
    setActive(mainMenu, false);
    setActive(mainmenuExit, false);
}

// Touches only the eight loops in kLevelLoops, so menu or selection music that is active stays
// active.
void soundManager::disableGamePlaySound() {
    levelLoopsOff();
}

// This and the level methods after it take no argument, and each fixes the loop that playLevelLoop
// keeps. A new level loop needs a method like these and also an entry in kLevelLoops, or the other
// levels would not turn it off.
void soundManager::tecticalModePlay() {
    playLevelLoop(&soundManager::tecticalMode);
}
void soundManager::rescueModePlay() {
    playLevelLoop(&soundManager::rescueMode);
}
void soundManager::millatryModePlay() {
    playLevelLoop(&soundManager::millatryMode);
}
void soundManager::cityModePlay() {
    playLevelLoop(&soundManager::cityMode);
}
void soundManager::desertModePlay() {
    playLevelLoop(&soundManager::desertMode);
}
void soundManager::greenModePlay() {
    playLevelLoop(&soundManager::greenMode);
}
void soundManager::snowModePlay() {
    playLevelLoop(&soundManager::snowMode);
}
// Since cityMode is the loop kept here, levelLoopsOff deactivates passangerMode along with the
// other six. Moving between a city and a passenger level therefore leaves the same object active
// throughout.
void soundManager::passengerModePlay() {
    playLevelLoop(&soundManager::cityMode);
}

// --- one-shots -------------------------------------------------------------------------------

void soundManager::oneShot(const ClipRef& clip) {
    // The handle is tested on each call, so the click and checkpoint methods can be called without
    // a source and simply make no sound.
    if (engine::AudioSource* source = soundSource.get()) source->playOneShot(clip);
}

// Nothing is drawn at random here: the caller chooses the clip.
void soundManager::playRandomSound(ClipRef clip) {
    oneShot(clip);
}
void soundManager::ButtonClickSound() {
    oneShot(buttonClickSound);
}
void soundManager::HorizentalClickSound() {
    oneShot(horzentalSpinClick);
}
void soundManager::SpinClickSound() {
    oneShot(spinClick);
}
void soundManager::BackClickSound() {
    oneShot(backButtonSound);
}
void soundManager::ClaimFirstSound() {
    oneShot(clamFirstBtn);
}
// ClaimSound and claimBtn both play claimReward. The similarly spelled calimReward is a separate
// field that neither of them uses.
void soundManager::ClaimSound() {
    oneShot(claimReward);
}
void soundManager::claimBtn() {
    oneShot(claimReward);
}
void soundManager::checkpoint() {
    oneShot(checkpoints);
}
void soundManager::FeulChecked() {
    oneShot(feulCheckpoint);
}
void soundManager::BoostChecked() {
    oneShot(boostCheckpoint);
}

void soundManager::cash() {
    engine::AudioSource* source = soundSource.get();
    if (!source) return;
    // The clip has to be assigned before play(), which starts the source's own clip. Unlike the
    // methods that go through oneShot, this one leaves cashchecks assigned to the shared source
    // afterwards.
    source->clip = cashchecks;
    source->play();
    source->playOneShot(cashchecks);
}

void soundManager::playLowEngineSound(ClipRef clip) {
    // The parameter is this method's own copy, so it can be moved into the source. When there is
    // no engine source, the clip is dropped.
    if (engine::AudioSource* source = LowEngineSoundSource.get()) source->clip = std::move(clip);
}

}  // namespace game
