/*
 * Picks a clip object from the saved level index each time the component is enabled. It only
 * activates clips, so one that is to stay hidden must already be inactive.
 */
#include "game/scenes/VidCutscene.h"

#include "game/state/my_SaveData.h"

namespace game {

void VidCutscene::inspect(engine::Inspector<VidCutscene>& t) {
    t.field("lvl1CS", &VidCutscene::lvl1CS).field("lvl2CS", &VidCutscene::lvl2CS);
}

void VidCutscene::onEnable() {
    const int level = my_SaveData::Instance().CurrentLevel;
    if (level == 0) {
        if (engine::GameObject* clip = lvl1CS.get()) clip->setActive(true);
    } else if (level == 1) {
        if (engine::GameObject* clip = lvl2CS.get()) clip->setActive(true);
    }
}

}  // namespace game
