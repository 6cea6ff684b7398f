/*
 * Reads the prize from the lottery's pointer whenever it is enabled, pays the whole amount at
 * once, then starts the count on the text beside it, so the payment does not wait for the
 * animation.
 */
#include "game/rewards/NumberCountAnimation.h"

#include "game/gameplay/Payouts.h"
#include "game/rewards/CountUp.h"
#include "game/rewards/TriggeringScript.h"

namespace game {

void NumberCountAnimation::inspect(engine::Inspector<NumberCountAnimation>& t) {
    using N = NumberCountAnimation;
    t.field("animationDuration", &N::animationDuration)
        .field("countText", &N::countText)
        .field("targetCount", &N::targetCount)
        .op("StartCountAnimation", &N::StartCountAnimation);
}

void NumberCountAnimation::onEnable() {
    if (TriggeringScript* pointer = TriggeringScript::Instance.get()) {
        targetCount = pointer->rewardprize;
        payCoins(pointer->rewardprize);
    }
    Instance = this;
    countText = getComponent<engine::Text>();
    StartCountAnimation();
}

void NumberCountAnimation::StartCountAnimation() {
    // A count still running would go on writing to the same text, so it is stopped before the new
    // one starts.
    if (count_) stopRoutine(count_);
    count_ = startRoutine(countUp(countText, targetCount, animationDuration));
}

}  // namespace game
