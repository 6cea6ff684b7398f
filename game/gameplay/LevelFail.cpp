/*
 * Logs a failed level each time its object is enabled: in modes 1 and 2 a numbered event, where
 * index 0 is written as 1, then a plain one whatever the mode.
 */
#include "game/gameplay/LevelFail.h"

#include <string>

#include "engine/services/AnalyticsClient.h"
#include "game/state/my_SaveData.h"

namespace game {

void LevelFail::onEnable() {
    const my_SaveData& save = my_SaveData::Instance();
    const std::string number = std::to_string(save.CurrentLevel + 1);
    if (save.ModeID() == 1) engine::AnalyticsClient::logEvent("level_failed_story_mode" + number);
    if (save.ModeID() == 2)
        engine::AnalyticsClient::logEvent("level_failed_checkpoint_mode" + number);
    engine::AnalyticsClient::logEvent("level_failed");
}

}  // namespace game
