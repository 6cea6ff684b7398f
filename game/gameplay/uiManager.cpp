#include "game/gameplay/uiManager.h"

namespace game {

void uiManager::inspect(engine::Inspector<uiManager>& t) {
    t.field("MainMenu", &uiManager::MainMenu)
        .field("joyStick", &uiManager::joyStick)
        .field("btns", &uiManager::btns)
        .field("pausePanel", &uiManager::pausePanel)
        .field("CompletePannel", &uiManager::CompletePannel)
        .field("rewardPannel", &uiManager::rewardPannel)
        .field("FailedPanel", &uiManager::FailedPanel)
        .field("modechangepanel", &uiManager::modechangepanel)
        .field("lvlcomp", &uiManager::lvlcomp)
        .field("lvlfail", &uiManager::lvlfail)
        .field("levelScore", &uiManager::levelScore)
        .field("loadingScreen", &uiManager::loadingScreen);
}

void uiManager::awake() {
    instance = this;
}

void uiManager::onEnable() {
    lvlcomp = false;
    lvlfail = false;
}

}  // namespace game
