/*
 * Drives one loading bar from two sources: a timed percentage that update() raises, and the
 * progress of a background load. LoadLevel() shows the panel and starts that load after a fixed
 * wait, while ShowLoadingScreen() only shows the panel for a while and loads nothing. Both waits
 * run in real time and set the time scale to 1 afterwards.
 */
#include "game/scenes/LoadingNew.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kFillPerSecond = 10.0f;
constexpr double kWaitBeforeLoad = 7.0;
constexpr double kShowSeconds = 5.0;
// The background load reports at most 0.9 before the new scene is switched in.
constexpr float kReportable = 0.9f;

using engine::setActive;

}  // namespace

void LoadingNew::inspect(engine::Inspector<LoadingNew>& t) {
    using L = LoadingNew;
    t.field("loadingPanel", &L::loadingPanel)
        .field("loadingBar", &L::loadingBar)
        .field("loadingText", &L::loadingText)
        .field("targetPercentage", &L::targetPercentage)
        .field("currentPercentage", &L::currentPercentage)
        .op("LoadLevel", &L::LoadLevel)
        .op("ShowLoadingScreen", &L::ShowLoadingScreen)
        .op("UpdateFill", &L::UpdateFill);
}

void LoadingNew::awake() {
    Instance = this;
}

void LoadingNew::onEnable() {
    targetPercentage = 0.0f;
    currentPercentage = 0.0f;
}

void LoadingNew::update() {
    if (targetPercentage > 100.0f) return;
    // Ten points per second of game time: an empty bar is full after 10 seconds, and it stands
    // still while the time scale is 0.
    targetPercentage =
        std::clamp(targetPercentage + engine::Time::deltaTime() * kFillPerSecond, 0.0f, 100.0f);
    UpdateFill(targetPercentage);
}

void LoadingNew::UpdateFill(float percentage) {
    if (engine::Slider* bar = loadingBar.get())
        bar->setValue(std::clamp(percentage, 0.0f, 100.0f) / 100.0f);
}

void LoadingNew::LoadLevel(const std::string& levelName) {
    engine::Time::setTimeScale(1.0f);
    startRoutine(LoadAsynchronously(levelName));
}

// The name is taken by value because the routine outlives LoadLevel(), whose argument may be gone
// by the time the wait ends.
engine::Routine LoadingNew::LoadAsynchronously(std::string levelName) {
    setActive(loadingPanel, true);
    co_await engine::wait::realSeconds(kWaitBeforeLoad);
    // Set again, since the time scale may have changed during the wait.
    engine::Time::setTimeScale(1.0f);
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::loadSceneAsync(levelName);
    while (!load->isDone()) {
        // Scaled so that a report of 0.45 fills half the bar and 0.9 all of it.
        const float progress = std::clamp(load->progress() / kReportable, 0.0f, 1.0f);
        if (engine::Slider* bar = loadingBar.get()) bar->setValue(progress);
        // Rounded to 0 or 1, halves to even: "0%" until the load is past half its way.
        if (engine::Text* text = loadingText.get())
            text->text = std::to_string(static_cast<int>(std::nearbyint(progress)) * 100) + "%";
        co_await engine::wait::nextFrame();
    }
}

engine::Routine LoadingNew::ShowLoadingScreen() {
    setActive(loadingPanel, true);
    co_await engine::wait::realSeconds(kShowSeconds);
    engine::Time::setTimeScale(1.0f);
    setActive(loadingPanel, false);
}

}  // namespace game
