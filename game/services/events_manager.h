#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Sends the game's named analytics events to the analytics client. Created in the first scene,
// it publishes itself in `instance` and survives every scene change.
//
// Composed names append plain decimal numbers to fixed prefixes, with no separators beyond
// those in the prefixes. The mode-dependent events choose their names by the stored keys
// "rescue" and "technical" (each name is sent when its key holds 1, independently of the
// other); "ModeCheck" is read but never written by the game. Operations marked "logged" also
// write the event name to the log.
class events_manager : public engine::Script<events_manager> {
  public:
    static constexpr std::string_view typeName = "events_manager";
    static void inspect(engine::Inspector<events_manager>& t);

    static inline engine::Handle<events_manager> instance;

    void awake() override;

    // Fixed names. Those up to Aeroplane_selecion are logged, but for Player_Profile.
    void play_btn_event();
    void Privacy_BTN();
    void DailyReward_Claim();
    void Player_Profile();
    void Main_MENU();
    void Pause_game();
    void Exit_BTN();
    void Aeroplane_selecion();
    void Mode_selecion_T();
    void Mode_selecion_R();
    void nexttoGameplay_T();
    void nexttoGameplay_R();

    // A number appended to a fixed prefix.
    void Aeroplane_selected_event(int num);
    void Aeroplane_selected_Buy(int gunNm);
    void Aeroplane_selected_Ad(int gunNm);
    void Mode_selecion(int mode);  // logged

    // Zero-based level index and mode; all logged.
    void Level_selecion(int level, int mode);
    void Level_Started(int level, int mode);
    void Level_Complted(int level, int mode);
    void Level_failed(int level, int mode);

    // Level buttons of the two modes: they also remember which mode was chosen last.
    void Level_selected_tch(int num);
    void Level_selected_rescue(int num);

    // Gameplay starts; then "firstin" = 1.
    void GameplayStart_R(int no);
    void GameplayStart_T(int no);

    // By the "rescue" and "technical" keys.
    void Pausevent(int no);  // then "pause" = 1
    void PausRetryevent(int no);
    void FailRetryevent(int no);
    void Level_failed();
    void Level_failed_No(int num);
    void Level_successs();
    void Level_successs_NO(int num);
    void NextBtnClick();  // then "firstin" = 0

  private:
    static void send(const std::string& name);
    static void sendLogged(const std::string& name);
};

}  // namespace game
