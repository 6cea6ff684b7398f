#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/Game_Dialogues.h"
#include "game/gameplay/Level_Data.h"
#include "game/state/Scenes.h"

namespace game {

class uiManager;

// The level controller of the gameplay scene: it starts the level chosen in the menus (mode,
// level, plane), dresses the environment, shows the objective and runs the level clock; it
// drives fuel, boost and race power, completion and failure, the in-level cut-scenes and the
// tutorials. One per gameplay scene, reached through `instance`.
//
// The level list is `levels` in mode 1 and `Mode2Levels` in mode 2; the level record is its
// element my_SaveData.CurrentLevel. Fields marked (scene) are filled by the scene's builder.
// Its definitions are split over several source files by concern.
class gameManager : public engine::Script<gameManager> {
  public:
    static constexpr std::string_view typeName = "gameManager";
    static void inspect(engine::Inspector<gameManager>& t);

    // Scene ids (scene; not used by code).
    Scenes PreviousScene = Scenes::splashScene;
    Scenes MainMenu = Scenes::splashScene;
    Scenes gamePlay = Scenes::splashScene;

    // Level flags.
    bool comp = false;    // completion already handled once
    bool failed = false;  // the level's coin payout is still due
    int totalscore = 0;   // coins paid by the completion panel

    static inline engine::Handle<gameManager> instance;

    int playableLevels = 0;  // (scene) levels per mode

    // Scene roots (scene).
    engine::Handle<engine::GameObject> tecTicalLevels;
    engine::Handle<engine::GameObject> rescueLevels;
    std::vector<engine::Handle<engine::GameObject>> planePlayers;  // one plane per plane index
    std::vector<engine::Handle<engine::GameObject>> planeBodies;
    engine::Handle<engine::GameObject> shakingColliders;
    engine::Handle<engine::GameObject> planePos;
    std::vector<engine::Handle<engine::GameObject>> arrows;

    // Level tables (scene).
    std::vector<Level_Data> levels;
    std::vector<Level_Data> Mode2Levels;

    // Engine power multiplier read by the flight model: 2 while the speed-up is on.
    int planeSpeedMultiplyer = 1;

    // Level clock.
    int minutes = 0;
    int seconds = 0;
    std::string time;
    bool isTimerEnabled = false;
    bool TimerPaused = false;  // (scene) nothing sets it in code
    float LevelTime = 0.0f;

    Game_Dialogues Game_Elements;       // (scene)
    engine::Handle<uiManager> pannels;  // (scene) not used by code

    bool shakePlaneonBtns = false;  // set by the flight model's engine fire

    engine::Handle<engine::Slider> raceSlider;  // (scene)

    // Control and tutorial objects (scene).
    engine::Handle<engine::GameObject> UpArrowBtn;
    engine::Handle<engine::GameObject> downArrowBtn;
    engine::Handle<engine::GameObject> leftArrowBtn;
    engine::Handle<engine::GameObject> rightArrowBtn;
    engine::Handle<engine::GameObject> joyStickBtn;
    engine::Handle<engine::GameObject> sliderHandle;
    engine::Handle<engine::GameObject> handleProtector;
    engine::Handle<engine::GameObject> checkTut;

    int checkPointsCollected = 0;
    bool ArrowTutDone = false;

    // Messages (scene).
    engine::Handle<engine::GameObject> engineFailMsg;
    engine::Handle<engine::GameObject> fuelLowMsg;
    engine::Handle<engine::GameObject> planeCanvas;  // the flight interface root

    bool AllowCutBurn = false;
    bool AllowCutBurn1 = false;

    // Cameras and buttons (scene).
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> skipCutSceneBtn;
    engine::Handle<engine::GameObject> skipEndCutSceneBtn;
    engine::Handle<engine::GameObject> modechangepanel;
    engine::Handle<engine::GameObject> button2x;

    bool showingCutScene = false;  // a closing cut-scene is on screen; the HUD hides

    engine::Handle<engine::GameObject> skiplevel;  // (scene) not used by code

    // Texts (scene).
    engine::Handle<engine::Text> levlNo;
    engine::Handle<engine::Text> planeSpeedText;
    engine::Handle<engine::Text> planeAltitudeText;
    engine::Handle<engine::Text> targetText;
    engine::Handle<engine::Text> timerText;

    // Reward offers (scene).
    engine::Handle<engine::GameObject> Passenger_Plane_Reward;
    engine::Handle<engine::GameObject> craft6_Reward;

    std::vector<float> totalFeul;  // (scene) starting fuel per level index

    float currentFuel = 0.0f;
    float currentboost = 0.0f;
    float totalDamage = 0.0f;
    float currentDamage = 0.0f;
    float fuelBurnRate = 0.3f;  // not used
    float totalboost = 450.0f;

    // Gauges (scene).
    engine::Handle<engine::Image> fuelSlider;
    engine::Handle<engine::Image> boosterSlider;
    engine::Handle<engine::Image> damageFill;
    engine::Handle<engine::Slider> fuel_Slider;

    // Panels (scene).
    engine::Handle<engine::GameObject> boostScreen;
    engine::Handle<engine::GameObject> boostBorder;
    engine::Handle<engine::GameObject> revivePannel;
    engine::Handle<engine::GameObject> fuelPannel;
    engine::Handle<engine::GameObject> objectivePanel;
    engine::Handle<engine::GameObject> bonusCoins;

    bool booster = false;
    bool planeRac = false;

    std::vector<int> targetDistance;  // (scene) kilometres per level index

    // Arrow-button reveal flags.
    bool up = false;
    bool down = false;
    bool right = false;
    bool left = false;

    engine::Handle<engine::Text> levelRemainingReward;  // (scene)

    bool startRaining = false;  // not used
    bool fail = false;          // the level has failed

    // Airport dressing (scene).
    std::vector<engine::MaterialRef> airportMaterial;
    std::vector<engine::MaterialRef> airportMainMaterial;
    std::vector<engine::TextureRef> snowAirportTex;
    std::vector<engine::TextureRef> desertAirportTex;
    std::vector<engine::TextureRef> cityAirportTex;
    std::vector<engine::TextureRef> greenAirportTex;
    std::vector<engine::TextureRef> snowMainAirportTex;
    std::vector<engine::TextureRef> desMainAirportTex;
    std::vector<engine::TextureRef> greenMainAirportTex;
    std::vector<engine::TextureRef> cityMainAirportTex;

    // Scene objects (scene).
    engine::Handle<engine::GameObject> desertAirport;
    engine::Handle<engine::GameObject> machineGunSound;
    engine::Handle<engine::GameObject> camPos;
    engine::Handle<engine::GameObject> camPos2;
    engine::Handle<engine::GameObject> setCamParent;
    engine::Handle<engine::GameObject> securityCaution;
    engine::Handle<engine::GameObject> Tutorialslider;
    engine::Handle<engine::GameObject> camChange;

    // Result texts (scene): completion panel, failure panel, and the flight interface's label.
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> levelScoreText;
    engine::Handle<engine::Text> distanceText;
    engine::Handle<engine::Text> distanceScoreText;
    engine::Handle<engine::Text> speedText;
    engine::Handle<engine::Text> totalCoinsText;
    engine::Handle<engine::Text> levelFtext;
    engine::Handle<engine::Text> levelScoreFtext;
    engine::Handle<engine::Text> distanceFtext;
    engine::Handle<engine::Text> distanceScoreFtext;
    engine::Handle<engine::Text> speedFtext;
    engine::Handle<engine::Text> totalCoinsFtext;
    engine::Handle<engine::Text> leveltext;

    engine::Handle<engine::GameObject> skipBtn;    // (scene)
    engine::Handle<engine::GameObject> feulAlert;  // (scene)

    float maxSpeed = 0.0f;  // highest speed read-out of the level

    bool fuel = false;   // the objective was accepted and the fuel gauge is live
    bool fuels = false;  // not used
    bool boosttrigger = false;
    bool Once = false;                   // not used
    bool BeforeSpeed_Btn_Click = false;  // only logged

    int Counter = 0;
    engine::Handle<engine::GameObject> loadingScreen;  // (scene)

    // --- the level record ------------------------------------------------------------------
    // The level list of the saved mode (`Mode2Levels` in mode 2, `levels` in every other mode),
    // and its element CurrentLevel (throws when out of range, which stops the step reading it).
    std::vector<Level_Data>& levelList();
    Level_Data& levelRecord();
    // Why the stored mode and CurrentLevel cannot be played with these tables, or empty.
    std::string levelStartProblem() const;

    // --- level start --------------------------------------------------------------------------
    void awake() override;
    void onEnable() override;
    void start() override;
    void CheckMode();
    void setEnvironment();
    void myStart();
    void modeCheck();
    void ActiveLevel();
    void ActivePlayer();
    void activeLevelObjective();
    void SetPlayerPosition(engine::Handle<engine::GameObject> Player,
                           engine::Handle<engine::GameObject> startPoint);
    void Get_Objective();
    void GameTimer();
    void runAnalaticStart();

    // --- once per frame
    // --------------------------------------------------------------------------- The level clock;
    // the gauges and the speed read-out join it with fuel and boost.
    void update() override;

    // --- controls -------------------------------------------------------------------------------
    void checkjoystick();
    void Button_Switching();
    void Disable_Buttons();
    // Hooks kept for the scene; they do nothing.
    void StartShaking() {}
    void EndShaking() {}

    // --- cameras --------------------------------------------------------------------------------
    void CameraFarControl();

    // --- fuel, boost and race (gameManager_fuel.cpp) -------------------------------------------
    // Once per physics step: the low-fuel alert and the fuel failure, the boost meter, the race
    // engine power and the boost gauge. The per-frame gauges and speed read-out run from update.
    void fixedUpdate() override;
    void SpeedBooster();
    // Called by the flight model on a "Booster" volume: boosts for 3 seconds of game time.
    void SpeedBoosterTrigger();
    engine::Routine SpeedSameTrigger();
    void SpeedSame();
    void planeRace();
    void NitroBooster();
    void setSpeedHigh();
    void setSpeedLow();
    // Once per frame, before the level clock: the fuel and damage gauges and the speed read-out.
    void frameGauges();

    // --- completion, failure and rewards (gameManager_completion.cpp) --------------------------
    // Called by the finish volume: opens the next level, shows the banner, and after the closing
    // cut-scenes shows the completion panel, which pays the level once.
    void levelCompleted();
    engine::Routine completeDialogue();
    void myComplete();
    void CompleteNow();
    void checkLevelReward();
    void completeAnalytics();
    void DoubleScore();
    void DoubleAmountReward(int CoinReward);
    // Called when the plane is destroyed and on every physics step while the fuel is at or
    // below the failure threshold; the consolation is paid once.
    void levelFailed();
    engine::Routine failedDialogue();
    void failAnaytics();
    void kineCinematic();
    void runAnalaticComp();
    void runAnalaticFail();
    void NextBtn();
    void NextBtnCutscene();
    void LoadLoadingPanel();
    engine::Routine WaitForLoadingBigBanner();
    void Level4_Reward();
    void Ok();
    void Get_Craft6();
    void No_thanks();
    void unlockCraft6();
    engine::Routine PLaneInAirComp();
    void modechange();
    void panelfalse();
    // The closing cut-scene chain that levelCompleted starts when the level has one (defined in
    // gameManager_cutscenes.cpp).
    engine::Routine completeCutScene2();
    engine::Routine CloseCompleteCutscene();
    engine::Routine CloseCompleteCutscene2();

    // Inspection-table entries of the two blocks above.
    static void inspectFuelAndBoost(engine::Inspector<gameManager>& t);
    static void inspectCompletion(engine::Inspector<gameManager>& t);

    // --- tutorial hints (gameManager_tutorials.cpp) --------------------------------------------
    // Animated hints on the control buttons, started by the level's lesson objects. Each shows
    // its hint and schedules its follow-up by name, in seconds of game time (a pause holds it).
    void startRaceTut();
    void EndRaceTut();
    void RaceLowTut();
    void endRaceLowTut();
    // Also holds the plane dead (no engine power, no motion) until EndUpArrowTut.
    void startUpArrowTut();
    void EndUpArrowTut();
    void startDownArrowTut();
    void endDownArrowTut();
    void startRightLeftArrowTut();
    void endRightLeftArrowTut();
    void startCheckTut();
    void endCheckTut();
    // Waits 5 seconds and ends.
    engine::Routine TutorialPoint();
    static void inspectTutorials(engine::Inspector<gameManager>& t);

    // --- in-level cut-scenes (gameManager_cutscenes.cpp) ---------------------------------------
    // The opening chain: dummyStart waits for the opening shots when "CutScene" is 1 (a frame
    // otherwise) and then runs myStart again; startCutScene2 swaps the first shot for the second;
    // CloseStartCutscene1 ends a one-shot opening with its event and startSkip. Which of them a
    // level starts is bound to its first opening shot in the scene.
    engine::Routine dummyStart();
    engine::Routine startCutScene2();
    engine::Routine startCutScene3();
    engine::Routine CloseStartCutscene1();
    engine::Routine CloseStartCutscene2();
    // The skips (bound to the skip buttons). Each stops every routine of the controller, so a
    // skipped opening starts the flight once more and a skipped closing pays once.
    void SkipCutScene();
    void SkipNOw();
    void startSkip();
    void SkipBtnFirebase();
    void skipEndCutScene();
    // Called as the level fails or completes: an opening still showing goes, with its routines.
    void endOpening();
    static void inspectCutScenes(engine::Inspector<gameManager>& t);

  private:
    // Instantiates and shows an environment asset, opens the far clip, shows the airport and
    // gives the airport materials that environment's textures.
    void loadEnvironment(std::string_view path, const std::vector<engine::TextureRef>& airportTex,
                         const std::vector<engine::TextureRef>& mainAirportTex);
};

}  // namespace game
