#include "content/Content.h"

#include "content/Wiring.h"
#include "content/demo/DemoScene.h"
#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/LevelAssets.h"
#include "content/menus/HangarScene.h"
#include "content/menus/LevelSelectionScene.h"
#include "content/menus/PlaneShopScene.h"
#include "content/menus/SkinsScene.h"

namespace content {

using namespace engine;

namespace {

// Stands in for a scene that is not built yet, so that build positions stay where the game
// expects them.
SceneEntry placeholder(const std::string& name) {
    return {name, [name](Engine& e) {
                GameObject& canvas = makeCanvas(e, "Canvas");
                makeText(e, canvas, "Placeholder", {0.5f, 0.5f}, {0, 0}, {1600, 120},
                         name + " is not built yet", 56);
            }};
}

}  // namespace

void install(Engine& e) {
    e.setBuildList({
        placeholder("Splash"),
        placeholder("menu"),
        {"CharSelection", buildHangarScene},
        {"LevelSelection", buildLevelSelectionScene},
        {"Gameplay1", buildGameplayScene},
        {"Demo", buildDemoScene},
        {"PlayLevel", buildPlayLevelScene},
        {"PlaneSkins", buildSkinsScene},
        {"PlaneShop", buildPlaneShopScene},
    });
    registerLevelAssets(e.assets());
}

}  // namespace content
