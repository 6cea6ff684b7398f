/*
 * Reports a finished level each time its object is enabled, and separately reveals the panel's
 * buttons through coinCollecting, which inspect also registers as an operation. The mode and level
 * come from the shared save data at the moment of enabling.
 */
#include "game/gameplay/LevelComp.h"

#include <string>

#include "engine/render/Components.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

void LevelComp::inspect(engine::Inspector<LevelComp>& t) {
    t.field("next", &LevelComp::next)
        .field("coinCollect", &LevelComp::coinCollect)
        .field("retry", &LevelComp::retry)
        .field("nextTut", &LevelComp::nextTut)
        .op("coinCollecting", &LevelComp::coinCollecting);
}

void LevelComp::awake() {
    // A later copy does not displace an instance that still resolves.
    if (!instance) instance = this;
}

void LevelComp::onEnable() {
    // A time scale left at 0 would hold up anything on the panel that runs on game time.
    engine::Time::setTimeScale(1.0f);
    const my_SaveData& save = my_SaveData::Instance();
    // Event names carry the one-based number: index 0 in mode 1 logs
    // "level_completed_story_mode1".
    const std::string number = std::to_string(save.CurrentLevel + 1);
    if (save.ModeID() == 1)
        engine::AnalyticsClient::logEvent("level_completed_story_mode" + number);
    if (save.ModeID() == 2)
        engine::AnalyticsClient::logEvent("level_completed_checkpoint_mode" + number);
    engine::AnalyticsClient::logEvent("level_completed");
    // The manager is optional, and unlike the event names it is given the zero-based index.
    if (events_manager* events = events_manager::instance.get())
        events->Level_Complted(save.CurrentLevel, save.ModeID());
}

void LevelComp::coinCollecting() {
    coinCollect->setActive(true);
    if (auto* effect = coinCollect->child(1).getComponent<engine::ParticleSystem>()) effect->play();
    if (engine::Prefs::getInt("Level1Tutorial") != 1) nextTut->setActive(true);
    next->setActive(true);
    retry->setActive(true);
    coinCollect->setActive(false);
}

}  // namespace game
