/*
 * Checks the lottery strip from buying a ticket to collecting the prize, along with the arithmetic
 * of the prize counter. StartScrolling moves the strip for a set time, the card under the pointer
 * decides the prize, the result panel opens after a pause and pays the coins, and Done takes the
 * ticket and hides the lottery. Coins and tickets are kept in the engine's store, which some tests
 * fill before build() so that the strip starts with them. Time passes only through the frames a
 * test runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriggerArea2D.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/CountUp.h"
#include "game/rewards/LotteryHorizontal.h"
#include "game/rewards/NumberCountAnimation.h"
#include "game/rewards/TriggeringScript.h"

using namespace engine;
using game::LotteryHorizontal;
using game::TriggeringScript;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// One step holds a card 240 wide and the 20 units between it and the next.
constexpr float kCardStep = 260.0f;
constexpr int kCards = 14;  // ten, and the first four again so the wrap does not show

// The lottery strip as the menu has it: a scroll view whose content holds the cards in a row,
// tagged "0" to "9", the pointer over the first card's place, the result panel with its counter.
class Lottery : public ::testing::Test {
  protected:
    Engine engine;
    LotteryHorizontal* lottery = nullptr;
    ScrollRect* scroll = nullptr;
    TriggeringScript* pointer = nullptr;

    RectTransform& rect(GameObject& go, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        auto& r = go.addComponent<RectTransform>();
        r.anchorAt(anchor);
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return r;
    }
    void build() {
        Engine::Batch batch(engine);
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>().stretch();
        GameObject& panel = engine.createObject("LotteryPanel", &canvas);
        panel.addComponent<RectTransform>().stretch();
        auto& l = panel.addComponent<LotteryHorizontal>();
        GameObject& view = engine.createObject("Strip", &panel);
        rect(view, {0.5f, 0.5f}, {0, 0}, {1000, 300});
        auto& s = view.addComponent<ScrollRect>();
        s.vertical = false;
        s.normalizedPosition = {0, 0};
        GameObject& content = engine.createObject("Cards", &view);
        rect(content, {0.0f, 0.5f}, {0, 0}, {kCardStep * kCards, 280});
        s.content = content;
        for (int i = 0; i < kCards; ++i) {
            GameObject& card = engine.createObject("Card" + std::to_string(i), &content);
            rect(card, {0.0f, 0.5f}, {kCardStep * static_cast<float>(i) + 10.0f, 0}, {240, 260});
            // The tag is the prize number and repeats after ten: card 10 is tagged "0" and card 13
            // "3", so the copies at the end win the same as the cards they repeat.
            card.setTag(std::to_string(i % 10));
            // The cards are switched to plain areas, while the pointer below keeps the default
            // setting and carries the script that records the prize.
            card.addComponent<TriggerArea2D>().isTrigger = false;
        }
        GameObject& mark = engine.createObject("Pointer", &view);
        rect(mark, {0.0f, 0.5f}, {128, 0}, {4, 300});
        mark.addComponent<TriggerArea2D>();
        pointer = &mark.addComponent<TriggeringScript>();
        l.scrollRect = s;
        // Each pair joins a pointer to a member with an object name, so one loop creates the four
        // objects and stores each in its own field.
        for (auto [field, name] : {std::pair{&LotteryHorizontal::startlotery, "StartButton"},
                                   {&LotteryHorizontal::watchadbutton, "VideoButton"},
                                   {&LotteryHorizontal::buySpin, "BuyButton"},
                                   {&LotteryHorizontal::sound, "ScrollSound"}})
            l.*field = engine.createObject(name, &panel);
        l.horizentalPannel = panel;
        l.lotteryAvailableText = engine.createObject("Tickets", &panel).addComponent<Text>();
        l.timeText = engine.createObject("Offer", &panel).addComponent<Text>();
        // The index in cardImage is the prize number, so prize 3 shows "card3" on the result
        // panel.
        for (int i = 0; i < 10; ++i) l.cardImage.push_back("card" + std::to_string(i));
        GameObject& result = engine.createObject("Result", &canvas);
        l.rewardPannel = engine.createObject("CardWon", &result).addComponent<Image>();
        // The amount has to be the second child of the result, because the payout test reads its
        // text through child 1.
        GameObject& amount = engine.createObject("Amount", &result);
        amount.addComponent<Text>();
        amount.addComponent<game::NumberCountAnimation>();
        result.setActive(false);
        l.ResultantPanel = result;
        lottery = &l;
        scroll = &s;
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.frame(kFrame);
    }
    int coins() { return engine.store().getInt("coins"); }
    int tickets() { return engine.store().getInt("lotteryavailabe"); }
    // The strip's position with card `k` under the pointer.
    float positionOf(int k) {
        // The strip is 260 * 14 = 3640 wide and the view 1000, which leaves 2640 to travel. Card 3
        // is thus at 780 / 2640, about 0.295, and card 9 at about 0.886, still inside the range.
        return kCardStep * static_cast<float>(k) / (kCardStep * kCards - 1000);
    }
};

TEST_F(Lottery, EachCardIsPaidOnceWhenItsResultOpensAndTheTicketGoesWhenItCloses) {
    // Indexed by prize number, in the order of the tags on the cards.
    const int coinsOf[] = {1000, 50, 2500, 100, 5000, 250, 10000, 500, 750, 25000};
    engine.store().setInt("lotteryavailabe", 10);
    build();
    lottery->scrollSpeed = 0.0f;  // the strip stays where it is put
    int paid = 0;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        scroll->normalizedPosition.x = positionOf(k);
        // These frames let the pointer meet the newly placed card before the scroll begins.
        seconds(0.1);
        lottery->StartScrolling();
        // 4.1 s is enough for the scroll to end but not for the pause after it: the result is
        // still hidden now and open after the next 2.1 s.
        seconds(4.1);
        EXPECT_FALSE(lottery->isScrolling);
        EXPECT_FALSE(lottery->startlotery->activeSelf());
        EXPECT_FALSE(lottery->ResultantPanel->activeSelf());  // 2 s of real time first
        seconds(2.1);
        ASSERT_TRUE(lottery->ResultantPanel->activeSelf());
        EXPECT_EQ(pointer->prize, k);
        EXPECT_EQ(lottery->rewardPannel->sprite, "card" + std::to_string(k));
        paid += coinsOf[k];
        // The coins are in the store as soon as the panel opens, while the counter is still
        // running. The same check after the counter has finished shows that it does not pay a
        // second time.
        EXPECT_EQ(coins(), paid);
        seconds(2.5);
        EXPECT_EQ(lottery->ResultantPanel->child(1).getComponent<Text>()->text,
                  std::to_string(coinsOf[k]) + " $");
        EXPECT_EQ(coins(), paid);
        lottery->Done();
        // Ten tickets were stored and each Done takes one, so 9 are left after card 0 and none
        // after card 9.
        EXPECT_EQ(tickets(), 9 - k);
        EXPECT_FALSE(lottery->horizentalPannel->activeSelf());
        // Done hides the very object that carries the lottery component, so it has to be switched
        // on again before the next card can be played.
        lottery->horizentalPannel->setActive(true);
    }
    EXPECT_TRUE(lottery->watchadbutton->activeSelf());
    EXPECT_FALSE(lottery->startlotery->activeSelf());
}

TEST_F(Lottery, TheStripWrapsAtItsEndAndScrollsCorrespondinglyLonger) {
    engine.store().setInt("lotteryavailabe", 1);
    build();
    seconds(0.1);
    lottery->scrollSpeed = 1000.0f;  // past the end within the scroll
    lottery->StartScrolling();
    float highest = 0.0f;
    int wraps = 0;
    float last = 0.0f;
    double scrolled = 0.0;
    // The limit of 10 s lets the test fail instead of hanging if the scroll does not end.
    while (lottery->isScrolling && scrolled < 10.0) {
        engine.frame(kFrame);
        scrolled += kFrame;
        const float p = scroll->normalizedPosition.x;
        // A position lower than in the frame before means the strip has jumped back to its start.
        if (p < last) ++wraps;
        highest = std::max(highest, p);
        last = p;
    }
    EXPECT_EQ(wraps, 1);
    // The position must jump back before it is ever seen at 1, the very end of the strip.
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(scrolled, lottery->scrollDuration);
    // The scroll may overrun its duration, but by less than 0.1 s, which is six frames.
    EXPECT_LT(scrolled, lottery->scrollDuration + 0.1);
}

TEST_F(Lottery, ATicketForCoinsNeedsAThousand) {
    build();
    seconds(0.1);
    EXPECT_FALSE(lottery->startlotery->activeSelf());
    EXPECT_TRUE(lottery->buySpin->activeSelf());
    // The balance changes after the lottery is built, so BuyLottery has to read it from the store
    // at the moment of the call. 999 must be refused with no ticket given.
    engine.store().setInt("coins", 999);
    lottery->BuyLottery();
    EXPECT_EQ(tickets(), 0);
    engine.store().setInt("coins", 1000);
    lottery->BuyLottery();
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(coins(), 0);
    // No frame has run since the purchase, so BuyLottery itself must renew the texts and swap the
    // buy button for the start button.
    EXPECT_EQ(lottery->timeText->text, "Get Reward!!");
    EXPECT_EQ(lottery->lotteryAvailableText->text, "1");
    EXPECT_TRUE(lottery->startlotery->activeSelf());
    EXPECT_FALSE(lottery->buySpin->activeSelf());
}

TEST(CountUp, ValuesRoundHalvesToEvenAndEndOnTheTarget) {
    EXPECT_EQ(game::countValue(25000, 2.0f, 2.0f), 25000);
    // The arguments are the target, the time passed and the duration. Time beyond the duration
    // must not overshoot: 5 s of 2 s would otherwise give 62500.
    EXPECT_EQ(game::countValue(25000, 5.0f, 2.0f), 25000);
    EXPECT_EQ(game::countValue(5, 1.0f, 2.0f), 2);  // 2.5 rounds to 2
    EXPECT_EQ(game::countValue(7, 1.0f, 2.0f), 4);  // 3.5 rounds to 4
    EXPECT_EQ(game::countValue(100, 0.0f, 2.0f), 0);
}

}  // namespace
