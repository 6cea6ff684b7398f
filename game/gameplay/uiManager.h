#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/gameplay/Game_Dialogues.h"

namespace game {

// The heads-up display's controller: pause, resume, restart and Home, the result panels, and the
// choice between the on-screen joystick and the arrow buttons. It publishes itself in `instance`
// when it is created. The level start shows one of its two control groups (`joyStick`, `btns`)
// by the stored control choice.
class uiManager : public engine::Script<uiManager> {
  public:
    static constexpr std::string_view typeName = "uiManager";
    static void inspect(engine::Inspector<uiManager>& t);

    static inline engine::Handle<uiManager> instance;

    int MainMenu = 0;                             // (scene) not used
    engine::Handle<engine::GameObject> joyStick;  // (scene) the joystick control group
    engine::Handle<engine::GameObject> btns;      // (scene) the arrow-button control group
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::GameObject> CompletePannel;
    engine::Handle<engine::GameObject> rewardPannel;
    engine::Handle<engine::GameObject> FailedPanel;
    engine::Handle<engine::GameObject> modechangepanel;
    Game_Dialogues Game_Elements;  // (scene) not used here
    bool lvlcomp = false;
    bool lvlfail = false;
    int levelScore = 0;  // not used
    engine::Handle<engine::GameObject> loadingScreen;

    void awake() override;
    // A new level has shown no result yet.
    void onEnable() override;

    // --- pause, resume, restart, Home and the control choice (uiManager.cpp) -------------------
    // Logs the level's start events.
    void start() override;
    // Pause shows the pause panel, stops game time and mutes; resume restores the stored
    // sound-effects volume ("volume"), not the volume from before the pause.
    void PauseGame();
    void ResumeGame();
    // Reloads the gameplay scene: the same level starts again.
    void restartLevel();
    // Shows the loading screen, then restarts after 3 seconds of game time.
    void LoadLoadingPanel();
    // Home's own steps (time scale 1, the stored volume back, "FromGameplay" = 1, the engine
    // loops off, the home click); the scene change back to the menus is the scene flow's.
    void goMenu();
    void useJoyStick();
    void useBtns();
    void Failhomead();
    void Pausehomead();
    void Completehomead() {}
    void disableallpanel();
    // The audio listener's master volume, for scripts and tests (read-only).
    float masterVolume() const;

    // --- result panels (uiManager_results.cpp) -------------------------------------------------
    // The completion panel; it has the level controller pay the level (once per level).
    void completepanel();
    // The failure panel; it has the level controller pay the consolation (once per level).
    void failedpanel();
    // The first-level gift: plane 6 becomes owned, then the completion panel.
    void Level1Complete();
    void Try_Plane();

  private:
    engine::Routine restartBehindLoadingScreen();
};

}  // namespace game
