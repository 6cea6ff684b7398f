#include "content/Content.h"

#include "content/Wiring.h"
#include "content/demo/DemoScene.h"
#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/LevelAssets.h"
#include "content/menus/HangarScene.h"
#include "content/menus/LevelSelectionScene.h"
#include "content/menus/PlaneShopScene.h"
#include "content/menus/SkinsScene.h"
#include "content/services/Services.h"

namespace content {

using namespace engine;

namespace {

// Stands in for a scene that is not built yet, so that build positions stay where the game
// expects them.
SceneEntry placeholder(const std::string& name) {
    return {name, [name](Engine& e) {
                ensureServices(e);
                GameObject& canvas = makeCanvas(e, "Canvas");
                makeText(e, canvas, "Placeholder", {0.5f, 0.5f}, {0, 0}, {1600, 120},
                         name + " is not built yet", 56);
            }};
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
        placeholder("Splash"),                         // 0
        placeholder("Adsinitilizing"),                 // 1
        placeholder("GDPR Scene"),                     // 2
        placeholder("PrivacyLoading"),                 // 3
        {"Gameplay1", buildGameplayScene},             // 4
        {"Demo", buildDemoScene},                      // 5
        placeholder("menu"),                           // 6
        {"LevelSelection", buildLevelSelectionScene},  // 7
        {"CharSelection", buildHangarScene},           // 8
        placeholder("MenuLoading"),                    // 9
        placeholder("Intro"),                          // 10
        placeholder("IntroVideo"),                     // 11
        {"PlaneSkins", buildSkinsScene},               // 12
        {"PlaneShop", buildPlaneShopScene},            // 13
    });
    registerLevelAssets(e.assets());
}

}  // namespace content
