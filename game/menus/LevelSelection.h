#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Widgets.h"

namespace game {

// The level-selection screen: a mode page (one button per mode and Next) and one level grid per
// mode, each a row of level buttons with the chosen level's objective and a Play button. Every
// visit rebuilds the grid from the saved progress ("Level" for mode 1, "Mode2Level" for mode 2:
// button i is open when i is below it and below `PlayableLevels`); the chosen level goes to
// `my_SaveData.CurrentLevel` for the gameplay scene. The first locked level carries the
// free-unlock button, which opens it after a rewarded video (the reward dispatcher calls
// `UnlockthisLevel`). Coming back from a level with Home ("FromGameplay" = 1) opens the grid
// of the stored mode at once.
//
// Each level button has child 1, its selection highlight, and child 3, its lock badge.
class LevelSelection : public engine::Script<LevelSelection> {
  public:
    static constexpr std::string_view typeName = "LevelSelection";
    static void inspect(engine::Inspector<LevelSelection>& t);

    static inline engine::Handle<LevelSelection> instance;

    // (scene)
    bool Locked = true;
    engine::Handle<engine::GameObject> unlockFreeLevel;
    engine::Handle<engine::GameObject> startLevelTutorial;
    engine::Handle<engine::GameObject> objectivePannel;
    engine::Handle<engine::GameObject> ModeSelection;
    engine::Handle<engine::GameObject> modeOneLevels;
    engine::Handle<engine::GameObject> modeTwoLevels;
    std::vector<engine::Handle<engine::Button>> LevelButtons;
    std::vector<engine::Handle<engine::Button>> modeTwoLevelButtons;
    std::vector<std::string> mode1Title;
    std::vector<std::string> mode1Obj;
    std::vector<std::string> mode2Title;
    std::vector<std::string> mode2Obj;
    engine::Handle<engine::Text> objTitleText;
    engine::Handle<engine::Text> objText;
    std::vector<engine::Handle<engine::GameObject>> modesGlow;
    std::vector<engine::Handle<engine::GameObject>> Modes;
    engine::Handle<engine::GameObject> LoadingPenal;
    engine::Handle<engine::GameObject> ADcalling;
    int PlayableLevels = 6;

    void awake() override;
    void start() override;

    // The start-up sequence: music, grid, free-unlock button, mode highlights. Also run again
    // after a level was opened by a rewarded video.
    void Start();

    void playMode(int modeID);
    void NextLevel();
    void selectLevel(int level);
    void modetwolevel(int level);
    void PlayButton();
    void PlayButton1();
    void LevelSelectPlaybtn();
    void LoadGamePlay();
    void Backad();
    void Modebackad();
    void ModetoCharacter();
    void backbtn();
    void BackBtnSound();
    void closeAdButtonSound();
    void Interads();
    engine::Routine ShowLoadingScreen();
    void UnlockthisLevel();
    void UnlockLevel();
    void LevelsInit();
    void FromGameplay();
    void CheckMode();

    // The stored "unlockLevels": 1 opens every level of both modes.
    int unlockLevels() const;
    void unlockLevels(int value);

  private:
    // The current mode's buttons and progress; null buttons for a mode other than 1 or 2.
    std::vector<engine::Handle<engine::Button>>* currentButtons();
    int currentProgress() const;
    void openStoredModeGrid();
    void levelPointer();
    void chooseLevel(int level, const std::vector<std::string>& titles,
                     const std::vector<std::string>& objectives,
                     std::vector<engine::Handle<engine::Button>>& buttons);
    void logLevelPlay();
};

}  // namespace game
