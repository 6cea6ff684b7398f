// The HUD controller's result panels: completion, failure, the first-level gift and the
// plane trial.
#include <string>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraManager.h"

namespace game {

namespace {

// The weather effects (children 0 and 1 of every camera) stop with the result panels.
void stopWeather() {
    // Each camera in the list needs at least two children. Without a CameraManager there is
    // nothing to stop.
    CameraManager* cameras = CameraManager::Instance.get();
    if (!cameras) return;
    for (const auto& camera : cameras->Cam) {
        camera->child(0).setActive(false);
        camera->child(1).setActive(false);
    }
}

}  // namespace

// Game time is not stopped here, unlike in failedpanel. The review request is made only for mode
// 1, level 0. A gameManager must exist, since it does the paying.
void uiManager::completepanel() {
    const my_SaveData& save = my_SaveData::Instance();
    lvlcomp = true;
    CompletePannel->setActive(true);
    if (save.ModeID() == 1 && save.CurrentLevel == 0) partners::startReviewRequest();
    gameManager::instance->completeAnalytics();
    stopWeather();
}

// Stops game time only after the panel and the payment are done. The event carries the zero-based
// level while the log adds one: level 4 is logged as "Failed Level 5".
void uiManager::failedpanel() {
    const my_SaveData& save = my_SaveData::Instance();
    lvlfail = true;
    if (events_manager* events = events_manager::instance.get())
        events->Level_failed(save.CurrentLevel, save.ModeID());
    FailedPanel->setActive(true);
    gameManager::instance->failAnaytics();
    stopWeather();
    engine::Log::info("Failed Level " + std::to_string(save.CurrentLevel + 1));
    engine::Time::setTimeScale(0.0f);
    partners::showInterstitial();
}

// The gift is stored before the panel opens, so it is already owned when the level is paid.
void uiManager::Level1Complete() {
    engine::Time::setTimeScale(1.0f);
    engine::Prefs::setString("UnlockedPlayer6", "Purchased");
    completepanel();
}

// The offer panel is optional; with or without it, the level ends through the normal completion.
void uiManager::Try_Plane() {
    if (engine::GameObject* offer = rewardPannel.get()) offer->setActive(false);
    completepanel();
}

}  // namespace game
