#include "content/Content.h"

#include "content/Wiring.h"
#include "content/demo/DemoScene.h"
#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/LevelAssets.h"
#include "content/menus/HangarScene.h"
#include "content/menus/LevelSelectionScene.h"
#include "content/menus/MenuScene.h"
#include "content/menus/PlaneShopScene.h"
#include "content/menus/SkinsScene.h"
#include "content/scenes/IntroScenes.h"
#include "content/scenes/StartUpScenes.h"
#include "content/services/Services.h"

namespace content {

using namespace engine;

namespace {

// Where a player goes when a scene cannot start or be built: the main menu. When the menu
// itself fails, the current scene stays; the error shows in a notice either way.
void returnToTheMenu(Engine& e, const std::string& failed) {
    const int menu = e.sceneIndex("menu");
    if (failed == "menu" || menu < 0) return;
    e.loadScene(menu);
}

}  // namespace

// The build order. Positions 0 to 4 are the start-up chain and the gameplay scene, fixed by
// the components that load by position: the splash panel loads position 1 (the ad start-up
// scene), the ad start-up scene loads position 2 (the consent scene, which names the privacy
// loading scene as its next one), and the heads-up display, the intro sequence and the level
// selection rely on "Gameplay1" being position 4. The demo keeps position 5, where the
// driver's tests have always found it; the menus follow, then the scenes loaded only by name.
// game::Scenes names the same positions.
void install(Engine& e) {
    e.setBuildList({
        {"Splash", buildSplashScene},                             // 0
        {"Adsinitilizing", buildAdsInitScene},                    // 1
        {"GDPR Scene", buildConsentScene},                        // 2
        {"PrivacyLoading", buildPrivacyLoadingScene},             // 3
        {"Gameplay1", buildGameplayScene, gameplaySceneRefusal},  // 4
        {"Demo", buildDemoScene},                                 // 5
        {"menu", buildMenuScene},                                 // 6
        {"LevelSelection", buildLevelSelectionScene},             // 7
        {"CharSelection", buildHangarScene},                      // 8
        {"MenuLoading", buildMenuLoadingScene},                   // 9
        {"Intro", buildIntroScene},                               // 10
        {"IntroVideo", buildIntroVideoScene},                     // 11
        {"PlaneSkins", buildSkinsScene},                          // 12
        {"PlaneShop", buildPlaneShopScene},                       // 13
    });
    registerLevelAssets(e.assets());
    e.setSceneFailureHandler([&e](const std::string& scene) { returnToTheMenu(e, scene); });
}

}  // namespace content
