/*
 * Copies the wheel's prize once, at start, and shows it as a running count or a fixed label, so
 * the wheel must have set it first.
 */
#include "game/rewards/Spinnercount.h"

#include "game/rewards/CountUp.h"
#include "game/rewards/SpinWheelManager.h"

namespace game {

void Spinnercount::inspect(engine::Inspector<Spinnercount>& t) {
    using S = Spinnercount;
    t.field("animationDuration", &S::animationDuration)
        .field("countText", &S::countText)
        .field("targetCount", &S::targetCount)
        .op("StartCountAnimation", &S::StartCountAnimation);
}

void Spinnercount::start() {
    SpinWheelManager* wheel = SpinWheelManager::Instance.get();
    if (wheel) targetCount = wheel->prize;
    Instance = this;
    countText = getComponent<engine::Text>();
    // A missing wheel reads "1 Spin" too, just like a prize of 0.
    if (wheel && wheel->prize != 0)
        StartCountAnimation();
    else if (countText)
        countText->text = "1 Spin";
}

void Spinnercount::StartCountAnimation() {
    // Ends a count still running, so that two routines don't write the same text.
    if (count_) stopRoutine(count_);
    count_ = startRoutine(countUp(countText, targetCount, animationDuration));
}

}  // namespace game
