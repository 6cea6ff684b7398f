/*
 * Turns moments in the game into analytics event names and sends them. The public methods take a
 * fixed name or build one with withNumber or levelAndMode, then pass it to send, or to sendLogged
 * when the log should show it too. The level buttons store the chosen mode in preferences, and the
 * later pause, fail, success and next events read it back to pick their names. With neither mode
 * key at 1, those events send nothing, though their preference writes still happen.
 */
#include "game/services/events_manager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"

using engine::Prefs;

namespace game {

namespace {

// The number follows the prefix directly, so any underscore must be part of the prefix:
// "Mode_selected_" and 2 give "Mode_selected_2".
std::string withNumber(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// "Level_Started_" with level 0 and mode 1 gives "Level_Started_0_Mode_1".
std::string levelAndMode(const char* prefix, int level, int mode) {
    return prefix + std::to_string(level) + "_Mode_" + std::to_string(mode);
}

// A key that was never written reads as 0, so this is false until a rescue level has been picked.
bool rescueChosen() {
    return Prefs::getInt("rescue", 0) == 1;
}
bool technicalChosen() {
    return Prefs::getInt("technical", 0) == 1;
}

}  // namespace

void events_manager::inspect(engine::Inspector<events_manager>& t) {
    using E = events_manager;
    // Scene buttons find these operations by their strings, so a string must stay as it is, odd
    // spelling included, even if its method is renamed.
    t.op("play_btn_event", &E::play_btn_event)
        .op("Privacy_BTN", &E::Privacy_BTN)
        .op("DailyReward_Claim", &E::DailyReward_Claim)
        .op("Player_Profile", &E::Player_Profile)
        .op("Main_MENU", &E::Main_MENU)
        .op("Pause_game", &E::Pause_game)
        .op("Exit_BTN", &E::Exit_BTN)
        .op("Aeroplane_selecion", &E::Aeroplane_selecion)
        .op("Aeroplane_selected_event", &E::Aeroplane_selected_event)
        .op("Aeroplane_selected_Buy", &E::Aeroplane_selected_Buy)
        .op("Aeroplane_selected_Ad", &E::Aeroplane_selected_Ad)
        .op("Mode_selecion", &E::Mode_selecion)
        .op("Mode_selecion_T", &E::Mode_selecion_T)
        .op("Mode_selecion_R", &E::Mode_selecion_R)
        .op("Level_selecion", &E::Level_selecion)
        .op("Level_Started", &E::Level_Started)
        .op("Level_Complted", &E::Level_Complted)
        // Of the two Level_failed, the one without arguments comes first: scene buttons are
        // bound to it by name.
        .op("Level_failed", static_cast<void (E::*)()>(&E::Level_failed))
        .op("Level_failed", static_cast<void (E::*)(int, int)>(&E::Level_failed))
        .op("Level_selected_tch", &E::Level_selected_tch)
        .op("Level_selected_rescue", &E::Level_selected_rescue)
        .op("nexttoGameplay_T", &E::nexttoGameplay_T)
        .op("nexttoGameplay_R", &E::nexttoGameplay_R)
        .op("GameplayStart_R", &E::GameplayStart_R)
        .op("GameplayStart_T", &E::GameplayStart_T)
        .op("Pausevent", &E::Pausevent)
        .op("PausRetryevent", &E::PausRetryevent)
        .op("FailRetryevent", &E::FailRetryevent)
        .op("Level_failed_No", &E::Level_failed_No)
        .op("Level_successs", &E::Level_successs)
        .op("Level_successs_NO", &E::Level_successs_NO)
        .op("NextBtnClick", &E::NextBtnClick);
}

void events_manager::awake() {
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
}

// Every event of this class leaves through here, directly or by way of sendLogged.
void events_manager::send(const std::string& name) {
    engine::AnalyticsClient::logEvent(name);
}

void events_manager::sendLogged(const std::string& name) {
    send(name);
    engine::Log::info(name);
}

void events_manager::play_btn_event() {
    sendLogged("Main_MENU_play_BTN");
}
// The event name differs from the method's: look for "Privacy_Accepted" in the reports.
void events_manager::Privacy_BTN() {
    sendLogged("Privacy_Accepted");
}
void events_manager::DailyReward_Claim() {
    sendLogged("DailyReward_Claim");
}
void events_manager::Player_Profile() {
    send("Player_Profile_Clicked");
}
void events_manager::Main_MENU() {
    sendLogged("Main_MENU");
}
void events_manager::Pause_game() {
    sendLogged("Pause_Game");
}
void events_manager::Exit_BTN() {
    sendLogged("Exit_BTN");
}
// Sends "Aeroplane_selected" without a number. The name containing "selecion" belongs to
// Aeroplane_selected_event, where plane 3 gives "Aeroplane_selecion_Num_3".
void events_manager::Aeroplane_selecion() {
    sendLogged("Aeroplane_selected");
}
void events_manager::Mode_selecion_T() {
    send("Mode_selecion_tchncl");
}
void events_manager::Mode_selecion_R() {
    send("Mode_selecion_rescue");
}
void events_manager::nexttoGameplay_T() {
    send("nexttoGameplay_technical");
}
void events_manager::nexttoGameplay_R() {
    send("nexttoGameplay_rescue");
}

void events_manager::Aeroplane_selected_event(int num) {
    send(withNumber("Aeroplane_selecion_Num_", num));
}
void events_manager::Aeroplane_selected_Buy(int gunNm) {
    send(withNumber("Aeroplane_Buy_Num_", gunNm));
}
void events_manager::Aeroplane_selected_Ad(int gunNm) {
    send(withNumber("Aeroplane_RwardAd_Num_", gunNm));
}
void events_manager::Mode_selecion(int mode) {
    sendLogged(withNumber("Mode_selected_", mode));
}

// The level goes in as given, without adding one: the first level of mode 1 is reported as
// "Level_selected_0_Mode_1".
void events_manager::Level_selecion(int level, int mode) {
    sendLogged(levelAndMode("Level_selected_", level, mode));
}
void events_manager::Level_Started(int level, int mode) {
    sendLogged(levelAndMode("Level_Started_", level, mode));
}
void events_manager::Level_Complted(int level, int mode) {
    sendLogged(levelAndMode("Level_Complted_", level, mode));
}
void events_manager::Level_failed(int level, int mode) {
    sendLogged(levelAndMode("Level_Failed_", level, mode));
}

void events_manager::Level_selected_tch(int num) {
    send(withNumber("Level_selected_tchncl_num_", num));
    // Both keys are written so that only one of them holds 1. If "rescue" kept an earlier 1, the
    // later events would send the names of both modes.
    Prefs::setInt("technical", 1);
    Prefs::setInt("rescue", 0);
}
void events_manager::Level_selected_rescue(int num) {
    send(withNumber("Level_selected_rescue_num_", num));
    Prefs::setInt("rescue", 1);
    Prefs::setInt("technical", 0);
}

// The prefix has no underscore at its end, so number 4 gives "GameplayStart_Resue4".
void events_manager::GameplayStart_R(int no) {
    send(withNumber("GameplayStart_Resue", no));
    Prefs::setInt("firstin", 1);
}
void events_manager::GameplayStart_T(int no) {
    send(withNumber("GameplayStart_Technical", no));
    Prefs::setInt("firstin", 1);
}

void events_manager::Pausevent(int no) {
    if (rescueChosen()) send(withNumber("Pause_Rescue", no));
    if (technicalChosen()) send(withNumber("Pause_technical", no));
    // Written whichever mode is chosen, and also when neither test above sent an event.
    Prefs::setInt("pause", 1);
}

void events_manager::PausRetryevent(int no) {
    // Nothing in the game writes "ModeCheck", so as things stand this sends nothing.
    const int modeCheck = Prefs::getInt("ModeCheck", 0);
    // A name needs two matches: 2 goes with the "rescue" key and 1 with "technical". The default
    // of 0 fits neither.
    if (modeCheck == 2 && rescueChosen()) send(withNumber("Pause_Rescue_Retry_", no));
    if (modeCheck == 1 && technicalChosen()) send(withNumber("Pause_technical_Retry_", no));
}

void events_manager::FailRetryevent(int no) {
    // For number 5 this sends "Fail_Rescue_Retry_5", while the technical name becomes
    // "Fail_technical_Retry5".
    if (rescueChosen()) send(withNumber("Fail_Rescue_Retry_", no));
    // No underscore before the number in this one.
    if (technicalChosen()) send(withNumber("Fail_technical_Retry", no));
}

// Two separate tests rather than an else, so a player who has picked no level yet is not counted
// under either mode.
void events_manager::Level_failed() {
    if (rescueChosen()) send("Level_failed_rescue");
    if (technicalChosen()) send("Level_failed_technical");
}

void events_manager::Level_failed_No(int num) {
    if (rescueChosen()) send(withNumber("Level_Rescue_failed_No_", num));
    // The numbered names shorten the mode to "tchncl", while Level_failed without arguments spells
    // out "technical", so a search for one misses the other.
    if (technicalChosen()) send(withNumber("Level_tchncl_failed_No_", num));
}

void events_manager::Level_successs() {
    if (rescueChosen()) send("Level_success_rescue");
    if (technicalChosen()) send("Level_success_technical");
}

// With "technical" at 1 and number 7 this sends "Level_tchncl_success_No_7".
void events_manager::Level_successs_NO(int num) {
    if (rescueChosen()) send(withNumber("Level_Rescue_success_No_", num));
    if (technicalChosen()) send(withNumber("Level_tchncl_success_No_", num));
}

void events_manager::NextBtnClick() {
    if (rescueChosen()) send("NextBtnClick_rescue");
    if (technicalChosen()) send("NextBtnClick_technical");
    // Takes back the 1 that GameplayStart_R or GameplayStart_T stored, until the next gameplay
    // start sets it again.
    Prefs::setInt("firstin", 0);
}

}  // namespace game
