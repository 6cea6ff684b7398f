#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

namespace game {

// References to interface objects of the gameplay scene, in declaration order.
struct Game_Dialogues {
    engine::Handle<engine::GameObject> levelCompleteText;  // the level-complete banner
    engine::Handle<engine::GameObject> LevelComplete;
    engine::Handle<engine::GameObject> levelFailedText;  // the level-failed banner
    engine::Handle<engine::GameObject> LevelFailed;
    engine::Handle<engine::Text> levelCompleteGem;  // gem amount on the completion panel
    engine::Handle<engine::Text> levelCompleteReward;
    engine::Handle<engine::GameObject> gameCompleteRewardCoinsObj;  // coin reward line
    engine::Handle<engine::GameObject> gameCompleteRewardGemsObj;   // gem reward line
    engine::Handle<engine::GameObject> doubleRewardBtn;
    engine::Handle<engine::GameObject> PauseMenu;
    engine::Handle<engine::GameObject> LoadingScreen;
    engine::Handle<engine::GameObject> Timer;
    engine::Handle<engine::Text> Timer_txt;
    engine::Handle<engine::GameObject> objectivePanel;
    engine::Handle<engine::Text> objectiveText;
};

}  // namespace game
