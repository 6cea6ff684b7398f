/*
 * Picks the clip for the current mode and level and puts it on the source, leaving the source's
 * old clip wherever no entry applies.
 */
#include "game/audio/ObjectiveSounds.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/state/my_SaveData.h"

namespace game {

void ObjectiveSounds::inspect(engine::Inspector<ObjectiveSounds>& t) {
    t.field("objSource", &ObjectiveSounds::objSource)
        .field("levelVocals", &ObjectiveSounds::levelVocals);
}

void ObjectiveSounds::onEnable() {
    engine::AudioSource* source = objSource.get();
    if (!source) return;
    // Enabled before the mode is looked at, so in other modes the source is switched on too, with
    // its old clip.
    source->setEnabled(true);
    const my_SaveData& save = my_SaveData::Instance();
    const int mode = save.ModeID();
    if (mode != 1 && mode != 2) return;
    // Mode 2 needs at least 17 entries: with 16, entry 16 fails the range check and the error is
    // logged.
    const int entry = mode == 1 ? save.CurrentLevel : kRescueEntry;
    if (entry < 0 || entry >= static_cast<int>(levelVocals.size())) {
        // A table too short for this level: the clip stays as it was.
        engine::Log::error(
            fmt::format("ObjectiveSounds on '{}': levelVocals has no entry {} ({} entries)",
                        gameObject().path(), entry, levelVocals.size()));
        return;
    }
    source->clip = levelVocals[static_cast<std::size_t>(entry)];
}

}  // namespace game
