#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/RewardCoinButtons.h"
#include "game/rewards/RewardManager.h"
#include "game/rewards/TwoXRewardPanel.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using game::RewardManager;
using game::TwoXRewardPanel;

// The multiplier zones by needle angle, strict bounds: an angle on a bound or outside the
// dial is no zone (the last one holds).
TEST(MultiplierNeedle, ZonesByAngleWithStrictBounds) {
    struct Case {
        float z;
        int multiplier;
    } cases[] = {{0, 0},   {0.5f, 5}, {5, 5},   {9, 0},   {9.01f, 3},  {26.9f, 3},
                 {27, 0},  {30, 2},   {45, 0},  {90, 0},  {315, 0},    {316, 2},
                 {333, 0}, {340, 3},  {351, 0}, {352, 5}, {359.9f, 5}, {360, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TwoXRewardPanel::multiplierAt(c.z), c.multiplier) << "at " << c.z;
}

// The dispatcher pays what a button asked for once: a second, late or unasked-for completion
// pays nothing.
TEST(RewardDispatcher, PaysOncePerRequest) {
    Engine engine;
    Engine::Batch batch(engine);
    auto& rewards = engine.createObject("RewardManager").addComponent<RewardManager>();
    game::my_SaveData::Instance().Coins(0);
    rewards.OnEndRewardedAds();  // nothing asked
    EXPECT_EQ(game::my_SaveData::Instance().Coins(), 0);
    rewards.Request(0);
    rewards.OnEndRewardedAds();
    rewards.OnEndRewardedAds();  // the network repeats itself
    EXPECT_EQ(game::my_SaveData::Instance().Coins(), 500);
}

// The coin ladder: only the next step can be pressed; after the fifth video none can, and the
// five steps paid 15000 coins.
TEST(CoinLadder, AdvancesOneStepPerVideoToItsLastStep) {
    Engine engine;
    Engine::Batch batch(engine);
    GameObject& panel = engine.createObject("Ladder");
    auto& ladder = panel.addComponent<game::RewardCoinButtons>();
    auto& rewards = engine.createObject("RewardManager").addComponent<RewardManager>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons.push_back(
            &engine.createObject("Step" + std::to_string(i), &panel).addComponent<Button>());
        ladder.RewardCoinsButtons.emplace_back(*buttons.back());
        ladder.RewardCheck.emplace_back(engine.createObject("Check" + std::to_string(i), &panel));
    }
    game::my_SaveData::Instance().Coins(0);
    for (int step = 0; step <= 5; ++step) {
        ladder.CheckForRewardCoinsStatus();
        EXPECT_EQ(Prefs::getInt("RewardUnlocked", 0), step);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->interactable, i == step && step < 5)
                << "step " << step << " button " << i;
            EXPECT_EQ(ladder.RewardCheck[static_cast<std::size_t>(i)]->activeSelf(), i < step);
        }
        if (step < 5) {
            rewards.Request(10 + step);
            rewards.OnEndRewardedAds();
        }
    }
    EXPECT_EQ(game::my_SaveData::Instance().Coins(), 15000);
}
