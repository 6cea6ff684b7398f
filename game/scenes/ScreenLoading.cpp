/*
 * Drives a slider from an asynchronous scene load, polling it once a frame until it reports that
 * it is done.
 */
#include "game/scenes/ScreenLoading.h"

#include <algorithm>
#include <memory>

#include "engine/scene/SceneManager.h"

namespace game {

void ScreenLoading::inspect(engine::Inspector<ScreenLoading>& t) {
    using S = ScreenLoading;
    t.field("LoadingP", &S::LoadingP)
        .field("Loadingslider", &S::Loadingslider)
        .field("loadingtext", &S::loadingtext)
        .op("enableLoading", &S::enableLoading)
        .op("LoadLevel", &S::LoadLevel);
}

void ScreenLoading::enableLoading() {
    if (engine::GameObject* panel = LoadingP.get()) panel->setActive(true);
}

engine::Routine ScreenLoading::LoadLevel(int levelName) {
    enableLoading();
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::loadSceneAsync(levelName);
    while (!load->isDone()) {
        // Progress is scaled so that 0.9 fills the bar: 0.45 shows as 0.5, and anything above 0.9
        // is clamped to 1. Without a slider the loop still runs until the load is done.
        if (engine::Slider* slider = Loadingslider.get())
            slider->setValue(std::clamp(load->progress() / 0.9f, 0.0f, 1.0f));
        co_await engine::wait::nextFrame();
    }
}

}  // namespace game
