// The HUD controller: its inspection table, pause and resume, restart, Home and the control
// choice.
#include "game/gameplay/uiManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/settings.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/LevelChoice.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/gameplay/gameManager.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

constexpr double kLoadingScreenSeconds = 3.0;

using engine::setActive;

// One play of an interface clip on the sound manager's shared source, when there is one.
void playOnce(engine::ClipRef soundManager::*clip) {
    // The clip arrives as a pointer to member, so a caller can name it without having a
    // soundManager; it is read from the instance only once one is found.
    soundManager* sounds = soundManager::instance.get();
    if (!sounds) return;
    if (engine::AudioSource* source = sounds->soundSource.get()) source->playOneShot(sounds->*clip);
}

}  // namespace

void uiManager::inspect(engine::Inspector<uiManager>& t) {
    using U = uiManager;
    t.field("MainMenu", &U::MainMenu)
        .field("joyStick", &U::joyStick)
        .field("btns", &U::btns)
        .field("pausePanel", &U::pausePanel)
        .field("CompletePannel", &U::CompletePannel)
        .field("rewardPannel", &U::rewardPannel)
        .field("FailedPanel", &U::FailedPanel)
        .field("modechangepanel", &U::modechangepanel)
        .field("lvlcomp", &U::lvlcomp)
        .field("lvlfail", &U::lvlfail)
        .field("levelScore", &U::levelScore)
        .field("loadingScreen", &U::loadingScreen)
        .property("masterVolume", &U::masterVolume)
        .op("PauseGame", &U::PauseGame)
        .op("ResumeGame", &U::ResumeGame)
        .op("restartLevel", &U::restartLevel)
        .op("LoadLoadingPanel", &U::LoadLoadingPanel)
        .op("goMenu", &U::goMenu)
        .op("useJoyStick", &U::useJoyStick)
        .op("useBtns", &U::useBtns)
        .op("Failhomead", &U::Failhomead)
        .op("Pausehomead", &U::Pausehomead)
        .op("Completehomead", &U::Completehomead)
        .op("disableallpanel", &U::disableallpanel)
        .op("completepanel", &U::completepanel)
        .op("failedpanel", &U::failedpanel)
        .op("Level1Complete", &U::Level1Complete)
        .op("Try_Plane", &U::Try_Plane);
}

void uiManager::awake() {
    instance = this;
}

void uiManager::onEnable() {
    lvlcomp = false;
    lvlfail = false;
}

// The level number is joined to the event name instead of being sent as a parameter. The plain
// level_start event follows in every mode.
void uiManager::start() {
    const my_SaveData& save = my_SaveData::Instance();
    const std::string number = LevelChoice::number(save.CurrentLevel);
    if (save.ModeID() == 1) engine::AnalyticsClient::logEvent("level_start_story_mode" + number);
    if (save.ModeID() == 2)
        engine::AnalyticsClient::logEvent("level_start_checkpoint_mode" + number);
    engine::AnalyticsClient::logEvent("level_start");
    engine::Log::info("Start Level " + number);
}

// Time scale and listener volume are global, not tied to the panel, so each way out of the pause
// has to restore both. ResumeGame and goMenu do so.
void uiManager::PauseGame() {
    if (events_manager* events = events_manager::instance.get()) events->Pause_game();
    setActive(pausePanel, true);
    partners::showInterstitial();
    engine::Time::setTimeScale(0.0f);
    engine::AudioListener::setVolume(0.0f);
    engine::AnalyticsClient::logEvent("pause_clicked");
}

// Closes the result panels too, since it goes through disableallpanel. restartLevel, useJoyStick
// and useBtns rely on it to leave the pause.
void uiManager::ResumeGame() {
    disableallpanel();
    engine::Time::setTimeScale(1.0f);
    engine::AudioListener::setVolume(settings::myvolume());
}

// Also sets game time running again but leaves the volume alone, so after a pause ResumeGame is
// the one that brings the sound back.
void uiManager::disableallpanel() {
    setActive(FailedPanel, false);
    setActive(CompletePannel, false);
    setActive(pausePanel, false);
    engine::Time::setTimeScale(1.0f);
}

float uiManager::masterVolume() const {
    return engine::AudioListener::volume();
}

// The game may be stopped and muted when a restart is asked for, so ResumeGame comes before the
// scene is loaded. The saved level is not changed, which is why the same one starts again.
void uiManager::restartLevel() {
    playOnce(&soundManager::restartButtonSound);
    ResumeGame();
    engine::SceneManager::loadScene(engine::SceneManager::activeScene().name);
}

// Returns without waiting for the restart; the routine carries on from there.
void uiManager::LoadLoadingPanel() {
    startRoutine(restartBehindLoadingScreen());
}

// The wait counts game time, so it advances only while the time scale is above 0. restartLevel
// resets the scale, but only after the wait has ended.
engine::Routine uiManager::restartBehindLoadingScreen() {
    setActive(loadingScreen, true);
    co_await engine::wait::seconds(kLoadingScreenSeconds);
    restartLevel();
}

void uiManager::goMenu() {
    engine::Time::setTimeScale(1.0f);
    // The pause panel muted the game; the menus are played at the stored volume.
    engine::AudioListener::setVolume(settings::myvolume());
    engine::Prefs::setInt("FromGameplay", 1);
    if (soundManager* sounds = soundManager::instance.get()) {
        // These two objects belong to the sound manager and not to the HUD, so they are switched
        // off here by hand.
        setActive(sounds->LowEngineSound, false);
        setActive(sounds->turboSound, false);
    }
    playOnce(&soundManager::homeButtonSound);
}

// Stores joyValue 1 for the joystick, where useBtns stores 0. The two groups are always set to
// opposite states, so one control scheme is shown at a time. Ending with ResumeGame closes the
// pause panel and lets the game run on.
void uiManager::useJoyStick() {
    setActive(joyStick, true);
    setActive(btns, false);
    if (gameManager* level = gameManager::instance.get()) level->panelfalse();
    engine::Prefs::setInt("joyValue", 1);
    ResumeGame();
}

// The mirror of useJoyStick; a step added to one belongs in the other.
void uiManager::useBtns() {
    setActive(joyStick, false);
    setActive(btns, true);
    if (gameManager* level = gameManager::instance.get()) level->panelfalse();
    engine::Prefs::setInt("joyValue", 0);
    ResumeGame();
}

// Only reports the click, as Pausehomead does; the steps for leaving the level are in goMenu.
void uiManager::Failhomead() {
    engine::AnalyticsClient::logEvent("fail_home_clicked");
}

void uiManager::Pausehomead() {
    engine::AnalyticsClient::logEvent("pause_home_clicked");
}

}  // namespace game
