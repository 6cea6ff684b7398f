/*
 * Swaps the lesson objects once, on the first frame, to match the saved level; in other modes and
 * from the third level on it leaves the scene's own setup untouched.
 */
#include "game/gameplay/TutorialLevels.h"

#include "game/state/my_SaveData.h"

namespace game {

namespace {

using engine::setActive;

}  // namespace

void TutorialLevels::inspect(engine::Inspector<TutorialLevels>& t) {
    t.field("tutorial1", &TutorialLevels::tutorial1)
        .field("tutorial2", &TutorialLevels::tutorial2)
        .field("slider", &TutorialLevels::slider);
}

void TutorialLevels::start() {
    const my_SaveData& save = my_SaveData::Instance();
    if (save.ModeID() != 1) return;
    if (save.CurrentLevel == 0) {
        setActive(slider, true);
        setActive(tutorial1, true);
        setActive(tutorial2, false);
    } else if (save.CurrentLevel == 1) {
        // The other lesson's object is switched off explicitly, so the outcome does not depend on
        // what the scene left active.
        setActive(tutorial1, false);
        setActive(tutorial2, true);
        setActive(slider, true);
    }
}

}  // namespace game
