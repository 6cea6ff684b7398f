/*
 * Turns the number of opened levels into a percentage, a completion mark and an eased bar.
 * CheckAllProgress sets the text and marks on enable or on request, while update moves the bar
 * each frame from the current count and consults totalplayed only to keep it empty at the first
 * level.
 */
#include "game/gameplay/ModeProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

// One sixteenth, which a float holds exactly, so 16 levels give exactly 100 and the test for
// completion can use equality.
constexpr float kShareOfALevel = 0.0625f;
constexpr float kBarEasing = 0.1f;

int openLevels() {
    const my_SaveData& save = my_SaveData::Instance();
    return save.ModeID() == 2 ? save.Mode2Level() : save.Level();
}

}  // namespace

void ModeProgress::inspect(engine::Inspector<ModeProgress>& t) {
    t.field("modeProgress", &ModeProgress::modeProgress)
        .field("completeText", &ModeProgress::completeText)
        .field("completedMark", &ModeProgress::completedMark)
        .field("ModeProgressText", &ModeProgress::ModeProgressText)
        .field("totalplayed", &ModeProgress::totalplayed)
        .op("CheckAllProgress", &ModeProgress::CheckAllProgress);
}

void ModeProgress::onEnable() {
    CheckAllProgress();
}

void ModeProgress::CheckAllProgress() {
    // Computed in 32-bit float, then rounded with halves to the even neighbour (12.5 -> 12).
    const float share = static_cast<float>(openLevels()) * kShareOfALevel * 100.0f;
    int percent = static_cast<int>(std::nearbyint(share));
    totalplayed = percent;
    const bool complete = percent == 100;
    completeText->setActive(complete);
    completedMark->setActive(complete);
    // Only the first level open (6.25, shown as 6) reads as no progress.
    if (percent == 6) percent = 0;
    totalplayed = percent;
    ModeProgressText->text = std::to_string(totalplayed) + "%";
}

void ModeProgress::update() {
    const float target = totalplayed == 0 || totalplayed == 6
                             ? 0.0f
                             : static_cast<float>(openLevels()) * kShareOfALevel;
    const float f = modeProgress->getFillAmount();
    // The step follows the time scale, not the frame's length. At scale 1 a tenth of the gap
    // closes per frame: from 0 towards 0.5 the bar goes to 0.05, then 0.095. Scale 0 stops it, and
    // the clamp keeps a high scale from overshooting.
    const float rate = std::clamp(engine::Time::timeScale() * kBarEasing, 0.0f, 1.0f);
    modeProgress->setFillAmount(f + (target - f) * rate);
}

}  // namespace game
