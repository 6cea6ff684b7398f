#include "content/Content.h"

#include "content/Wiring.h"
#include "content/demo/DemoScene.h"
#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/LevelAssets.h"

namespace content {

using namespace engine;

namespace {

// Stands in for a scene that is not built yet, so that build positions stay where the game
// expects them.
struct PlaceholderScene {
    std::string name;
    void operator()(Engine& e) const {
        GameObject& canvas = makeCanvas(e, "Canvas");
        makeText(e, canvas, "Placeholder", {0.5f, 0.5f}, {0, 0}, {1600, 120},
                 name + " is not built yet", 56);
    }
};

SceneEntry placeholder(const std::string& name) {
    return {name, PlaceholderScene{name}};
}

// Where a player goes when a scene cannot start or be built: the main menu, once it is a real
// scene; until then the current scene stays (the error shows in a notice either way).
void returnToTheMenu(Engine& e, const std::string& failed) {
    const int menu = e.sceneIndex("menu");
    if (failed == "menu" || menu < 0) return;
    if (e.buildList()[static_cast<std::size_t>(menu)].build.target<PlaceholderScene>()) return;
    e.loadScene(menu);
}

}  // namespace

void install(Engine& e) {
    e.setBuildList({
        placeholder("Splash"),
        placeholder("menu"),
        placeholder("CharSelection"),
        placeholder("LevelSelection"),
        {"Gameplay1", buildGameplayScene, gameplaySceneRefusal},
        {"Demo", buildDemoScene},
        {"PlayLevel", buildPlayLevelScene},
    });
    registerLevelAssets(e.assets());
    e.setSceneFailureHandler([&e](const std::string& scene) { returnToTheMenu(e, scene); });
}

}  // namespace content
