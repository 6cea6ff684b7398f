/*
 * Sets up the main menu from stored flags and answers its buttons. "MenuTutorial" decides in both
 * onEnable and start which of the tutorial, lottery and plane objects show, while "lottery",
 * written by Set_player and De_set_player, is read by start. The button handlers mostly play a
 * sound and then do one thing, such as opening a panel or a link. Services and sounds are reached
 * through instance handles that are tested first, so the menu also works when one is absent.
 */
#include "game/menus/MainMenu.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/AttributionClient.h"
#include "engine/store/KeyValueStore.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/gameplay/manageHud.h"
#include "game/menus/SettingLink.h"
#include "game/services/RemoteConfig.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

using engine::Prefs;

// The remote values' component of the start-up flow, reached by name until it is built.

using engine::setActive;

// Takes a pointer to member, so the clip is read from the sound manager only after its instance is
// known to exist. Without one, nothing plays.
void playSound(engine::ClipRef soundManager::*clip) {
    if (soundManager* sounds = soundManager::instance.get()) sounds->playRandomSound(sounds->*clip);
}

}  // namespace

void MainMenu::inspect(engine::Inspector<MainMenu>& t) {
    using M = MainMenu;
    t.field("exitpanel", &M::exitpanel)
        .field("startTutorial", &M::startTutorial)
        .field("lotteryPanel", &M::lotteryPanel)
        .field("plane", &M::plane)
        .field("spinPanel", &M::spinPanel)
        .field("Once", &M::Once)
        .field("storePage", &M::storePage)
        .field("developerPage", &M::developerPage)
        .field("privacyPolicyPage", &M::privacyPolicyPage)
        .op("PlayBtn", &M::PlayBtn)
        .op("Spinpnel", &M::Spinpnel)
        .op("Set_player", &M::Set_player)
        .op("De_set_player", &M::De_set_player)
        .op("exitbutton", &M::exitbutton)
        .op("Exit", &M::Exit)
        .op("RateUs", &M::RateUs)
        .op("moreGames", &M::moreGames)
        .op("PrivacyPolicy", &M::PrivacyPolicy)
        .op("Settingbackad", &M::Settingbackad)
        .op("closeAdButtonSound", &M::closeAdButtonSound)
        .op("OkButtonSound", &M::OkButtonSound);
}

void MainMenu::awake() {
    instance = this;
}

void MainMenu::onEnable() {
    // A scale of zero makes the HUD vanish while its object stays active.
    if (manageHud* hud = manageHud::instance.get()) hud->transform().setLocalScale(glm::vec3(0.0f));
    if (Prefs::getInt("MenuTutorial") == 1) {
        setActive(startTutorial, false);
        setActive(lotteryPanel, false);
        // Here the plane waits for a nonzero "SpinTutorial"; start switches it on without that
        // condition.
        if (Prefs::getInt("SpinTutorial") != 0) setActive(plane, true);
    }
}

void MainMenu::start() {
    if (events_manager* events = events_manager::instance.get()) events->Main_MENU();
    partners::requestTopBanner();
    soundManager* sounds = soundManager::instance.get();
    if (Prefs::getInt("MenuTutorial") == 1) {
        if (sounds) {
            // Switched off here and on again below, which restarts the plane's display as in the
            // other branch.
            setActive(plane, false);
            setActive(sounds->loatteryBg, false);
            setActive(sounds->mainmenuExit, true);
            sounds->playMainMenuSound();
            sounds->playMainmenuExitSound();
        }
        setActive(plane, true);
        setActive(startTutorial, false);
        setActive(lotteryPanel, false);
    } else {
        // Off and on again in the same frame: the display starts over.
        if (sounds) setActive(plane, false);
        setActive(plane, true);
    }
    // Matters when the tutorial is not done, as the branch above has already hidden the panel
    // otherwise. Only the value 1 leaves it alone; the 2 from De_set_player hides it.
    if (Prefs::getInt("lottery") != 1) setActive(lotteryPanel, false);
    if (RemoteConfig* remote = RemoteConfig::instance.get()) remote->FetchDataAsync();
}

// Plays the sound and reports the press; it changes no page or scene itself.
void MainMenu::PlayBtn() {
    playSound(&soundManager::playButtonSound);
    engine::AttributionClient::sendEvent("Test Event");
    engine::Log::info("Test Event sent");
    engine::AnalyticsClient::logEvent("manimenuplay");
    if (events_manager* events = events_manager::instance.get()) events->play_btn_event();
}

// Once acts as a latch: the first call opens the panel and later calls return at once, even if the
// panel was closed meanwhile. Nothing in this class clears it.
void MainMenu::Spinpnel() {
    if (Once) return;
    setActive(spinPanel, true);
    Once = true;
}

// Only stores the flag. The lottery panel does not change until start reads the value.
void MainMenu::Set_player() {
    Prefs::setInt("lottery", 1);
}

void MainMenu::De_set_player() {
    Prefs::setInt("lottery", 2);
}

// Opens the exit panel without quitting; Exit is the step that ends the game.
void MainMenu::exitbutton() {
    if (events_manager* events = events_manager::instance.get()) events->Exit_BTN();
    setActive(exitpanel, true);
}

void MainMenu::Exit() {
    playSound(&soundManager::buttonClickSound);
    engine::Application::quit();
}

// The address comes from the storePage field, so it can be changed without touching this code.
void MainMenu::RateUs() {
    playSound(&soundManager::playButtonSound);
    openSettingLink("store page", storePage);
}

void MainMenu::moreGames() {
    playSound(&soundManager::playButtonSound);
    openSettingLink("developer page", developerPage);
}

void MainMenu::PrivacyPolicy() {
    openSettingLink("privacy policy", privacyPolicyPage);
}

void MainMenu::Settingbackad() {
    my_SaveData& save = my_SaveData::Instance();
    const int presses = save.Settingbackad() + 1;
    // The new count is saved before the test, so the press is kept whether or not an interstitial
    // is requested. Presses 3, 6 and 9 request one; 4 and 5 do not.
    save.Settingbackad(presses);
    if (presses % 3 == 0) partners::showInterstitial();
}

void MainMenu::closeAdButtonSound() {
    playSound(&soundManager::closeAdButtonSound);
}

void MainMenu::OkButtonSound() {
    playSound(&soundManager::buttonClickSound);
}

}  // namespace game
