#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/menus/MainMenu.h"

namespace content::menus {

// What the menu scene's panels are built into and wired to.
struct MenuParts {
    engine::GameObject* canvas = nullptr;  // "MenuCanvas"
    engine::GameObject* menus = nullptr;   // the menu's buttons, with MainMenu
    game::MainMenu* menu = nullptr;
    engine::GameObject* planeDisplay = nullptr;  // the 3D plane on its turntable
};

// The pilot badge on the menu (which opens the pilot card), the pilot card and the profile panel
// (opened by `profileButton`).
void buildPilotPanels(engine::Engine& e, MenuParts& parts, engine::Button& profileButton);
// The seven-day calendar (opened by `menuButton`) and its result panel.
void buildDailyReward(engine::Engine& e, MenuParts& parts, engine::Button& menuButton);
// The lucky wheel (opened by `menuButton`) and its result panel.
void buildSpinWheel(engine::Engine& e, MenuParts& parts, engine::Button& menuButton);
// The lottery strip (opened by `menuButton` and by the offer's button) and its result panel.
void buildLottery(engine::Engine& e, MenuParts& parts, engine::Button& menuButton,
                  engine::Button& offerButton);
// The five-step video coin ladder (opened by `menuButton`), with the balance.
void buildCoinLadder(engine::Engine& e, MenuParts& parts, engine::Button& menuButton);
// The exit confirmation.
void buildExitPanel(engine::Engine& e, MenuParts& parts);

// A rewarded-video button: it asks the ad service for a video (see game::RewardedVideoOffer).
void videoOffer(engine::Button& button, const std::string& reward, int rewardId);

}  // namespace content::menus
