/*
 * Starts a background load with activation held, then polls it once a frame until it is done. When
 * progress reaches the threshold, Follow() releases the hold through ContinueLoadScene(), which
 * can also be called from outside to release it sooner.
 */
#include "game/scenes/LoadScene.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"

namespace game {

namespace {

constexpr float kReleaseAt = 0.8f;

}  // namespace

void LoadScene::inspect(engine::Inspector<LoadScene>& t) {
    t.field("loadingslider", &LoadScene::loadingslider)
        .field("Loadingtext", &LoadScene::Loadingtext)
        .property("SceneName", &LoadScene::sceneName)
        .op("ContinueLoadScene", &LoadScene::ContinueLoadScene);
}

void LoadScene::start() {
    // An empty or unknown name is the engine's error, and stops here.
    asyncLoad = engine::SceneManager::loadSceneAsync(SceneName);
    // Set before Follow() starts, or a quick load could switch scenes ahead of the threshold test.
    asyncLoad->setAllowSceneActivation(false);
    startRoutine(Follow());
}

engine::Routine LoadScene::Follow() {
    while (!asyncLoad->isDone()) {
        if (engine::Slider* slider = loadingslider.get()) {
            slider->setValue(std::clamp(asyncLoad->progress() / kReleaseAt, 0.0f, 1.0f));
            slider->setValue(1.0f);
        }
        if (asyncLoad->progress() >= kReleaseAt) ContinueLoadScene();
        co_await engine::wait::nextFrame();
    }
}

void LoadScene::ContinueLoadScene() {
    // Does nothing before start(), when there is no load to release.
    if (asyncLoad) asyncLoad->setAllowSceneActivation(true);
}

}  // namespace game
