/*
 * Redraws the ladder from one stored number, the steps taken, which RewardManager raises after
 * each paid step.
 */
#include "game/rewards/RewardCoinButtons.h"

#include "engine/store/KeyValueStore.h"

namespace game {

void RewardCoinButtons::inspect(engine::Inspector<RewardCoinButtons>& t) {
    t.op("CheckForRewardCoinsStatus", &RewardCoinButtons::CheckForRewardCoinsStatus);
}

void RewardCoinButtons::CheckForRewardCoinsStatus() {
    const int taken = engine::Prefs::getInt("RewardUnlocked", 0);
    // All buttons go off first, so at most one is left on below. With 2 steps taken, checks 0 and
    // 1 show and button 2 can be pressed; with 5, no button can.
    for (auto& button : RewardCoinsButtons)
        if (engine::Button* b = button.get()) b->interactable = false;
    for (std::size_t i = 0; i < RewardCheck.size(); ++i)
        if (engine::GameObject* check = RewardCheck[i].get())
            check->setActive(static_cast<int>(i) < taken);
    if (taken >= 0 && taken <= 4 && static_cast<std::size_t>(taken) < RewardCoinsButtons.size())
        if (engine::Button* b = RewardCoinsButtons[static_cast<std::size_t>(taken)].get())
            b->interactable = true;
    if (engine::Text* text = RewardCounterText.get()) text->text = std::to_string(taken);
}

}  // namespace game
