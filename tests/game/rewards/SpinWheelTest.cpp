/*
 * Tests the wheel draw as a plain function, then plays whole spins on a panel built in a real
 * engine. The fixture wires the panel and its buttons; a test presses spin, steps frames until the
 * wheel stands still, and then reads the result panel and presses collect. Spins and coins are
 * read back from the engine's store, which outlives a panel, so a test that builds more than one
 * has to reset them. A test that spins puts its spins in the store before build() and runs a frame
 * before it presses the button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/SpinWheelManager.h"
#include "game/rewards/Spinner.h"
#include "game/rewards/Spinnercount.h"

using namespace engine;
using game::SpinItem;
using game::Spinner;
using game::SpinWheelManager;

namespace {

// Every step is a sixtieth of a second, so frame counts read as time: frames(60) is one second.
constexpr double kFrame = 1.0 / 60.0;

// Only the weights differ between slices, so a draw can depend on nothing else. The position in
// the list is the slice index the tests compare with.
std::vector<SpinItem> slices(const std::vector<int>& chances) {
    std::vector<SpinItem> out;
    for (int c : chances) out.push_back({"", "", c, glm::vec4(1.0f)});
    return out;
}

// The wheel panel as the menu has it: the wheel with its pointer, the spin and collect
// buttons, the state objects, the result panel with its counter, the coin effect.
class Wheel : public ::testing::Test {
  protected:
    Engine engine;
    // These four are plain pointers into the panel that build() made last. They are null before
    // the first build() and dangle once that panel is destroyed, until the next build() sets them
    // again.
    SpinWheelManager* wheel = nullptr;
    Spinner* panel = nullptr;
    Button* spinButton = nullptr;
    Button* collectButton = nullptr;

    // Builds a complete panel from one weight per slice. Components are added before the fields
    // that refer to other objects are filled in, so the batch spans the whole wiring.
    void build(const std::vector<int>& chances) {
        Engine::Batch batch(engine);
        GameObject& menus = engine.createObject("Menus");
        GameObject& root = engine.createObject("SpinPanel");
        auto& p = root.addComponent<Spinner>();
        auto& w = root.addComponent<SpinWheelManager>();
        w.items = slices(chances);
        w.wheel = engine.createObject("Wheel", &root);
        w.handle = engine.createObject("Pointer", &root);
        w.beepAudio = w.handle->addComponent<AudioSource>();
        w.beepAudio->playOnAwake = false;
        w.winAudio = root.addComponent<AudioSource>();
        w.winAudio->playOnAwake = false;
        GameObject& spin = engine.createObject("SpinButton", &root);
        spinButton = &spin.addComponent<Button>();
        // w is itself a reference, so the capture refers to the component and stays good after
        // build() returns.
        spinButton->onClick.addListener([&w] { w.OnSpinButtonClick(); });
        w.startButton = *spinButton;
        p.spinNow = *spinButton;
        // Pairs each Spinner field with the name of its object. The first entry spells out
        // std::pair so that the bare braces after it take its type.
        for (auto [field, name] : {std::pair{&Spinner::spinAdBtn, "VideoButton"},
                                   {&Spinner::buyBtn, "BuyButton"},
                                   {&Spinner::clickSpin, "ClickSpin"},
                                   {&Spinner::spinlock, "Lock"},
                                   {&Spinner::spinunlock, "Unlock"},
                                   {&Spinner::backbtn, "BackButton"}})
            p.*field = engine.createObject(name, &root);
        GameObject& result = engine.createObject("Result", &root);
        GameObject& prizeText = engine.createObject("Prize", &result);
        p.rewardedText = prizeText.addComponent<Text>();
        GameObject& collect = engine.createObject("Collect", &result);
        collectButton = &collect.addComponent<Button>();
        collectButton->onClick.addListener([&w] { w.GetReward(); });
        p.getNow = collect;
        p.rewardPannel = result;
        // Hidden from the start, so finding it active later proves that the finished spin opened
        // it.
        result.setActive(false);
        GameObject& coins = engine.createObject("CoinCollect", &root);
        engine.createObject("Label", &coins);
        engine.createObject("Burst", &coins).addComponent<UIParticles>();
        coins.setActive(false);
        p.coinCollectAnim = coins;
        // The object to close after a collect is the panel's own root. Menus is a separate root,
        // so it can be showing while this one is hidden.
        p.spin12Wheel = root;
        p.Menus = menus;
        p.spinAvailableText = engine.createObject("SpinCount", &root).addComponent<Text>();
        wheel = &w;
        panel = &p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    int spinsOwned() { return engine.store().getInt("spinavailabe"); }
    int coins() { return engine.store().getInt("coins"); }
    // Runs frames while `going` holds; counts the pointer's ticks.
    void spinWhile(const std::function<bool()>& going) {
        // Starts from the flag's present state, so a tick still held from an earlier call is not
        // counted twice. Only a change from false to true between two frames counts.
        bool ticked = wheel->tickSFXPlayed;
        // The limit of 3600 frames, one minute, ends the loop for a wheel that never stops.
        for (int i = 0; i < 60 * 60 && going(); ++i) {
            engine.frame(kFrame);
            if (wheel->tickSFXPlayed && !ticked) ++ticks;
            ticked = wheel->tickSFXPlayed;
        }
    }
    // The expectation turns a run into the frame limit into a failure instead of letting the test
    // go on with a moving wheel.
    void spinToTheEnd() {
        spinWhile([this] { return wheel->IsWheelSpinning(); });
        EXPECT_FALSE(wheel->IsWheelSpinning());
    }
    // Adds up over all spinWhile() calls of a test. With slice 3 drawn, a full spin should give 7
    // * 12 + 3 + 1 = 88.
    int ticks = 0;
    // The wheel's angle against a reading, both taken round to one turn.
    void expectAngle(float expected) {
        // The transform may report 345 where the wheel's own reading is -15. Their difference of
        // 360 has remainder 0, so both count as the same angle.
        const float z = wheel->wheel->transform().localEulerAngles().z;
        EXPECT_NEAR(std::remainder(z - expected, 360.0f), 0.0f, 1e-3f) << z << " " << expected;
    }
};

// The twelve weights the menu's wheel uses (content/menus), largest prizes rarest.
const std::vector<int> kGameWeights = {16, 6, 9, 14, 3, 12, 15, 4, 2, 15, 6, 1};

// Goes through every draw value from 0 to 999, so the counts are exact and no chance is involved.
// Weights need not sum to 100: the game's sum to 103, so the weight of 16 should get about 155
// values and the weight of 1 about 10.
TEST(WheelDraw, TheThousandDrawValuesAreSharedOutByWeight) {
    for (const std::vector<int>& weights :
         {std::vector<int>(12, 1), kGameWeights, std::vector<int>{1, 2, 3}}) {
        std::vector<int> values(weights.size(), 0);
        for (int r = 0; r < 1000; ++r) {
            const int slice = SpinWheelManager::drawSlice(slices(weights), r);
            // Asserted before the result is used as an index, because drawSlice can hand back the
            // draw value itself, which would lie far outside the counts.
            ASSERT_GE(slice, 0);
            ASSERT_LT(slice, static_cast<int>(weights.size()));
            ++values[static_cast<std::size_t>(slice)];
        }
        int total = 0;
        for (int w : weights) total += w;
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(values[i], 1000.0 * weights[i] / total, 1.0) << "slice " << i;
    }
    // Weights that sum to nothing choose no slice: the draw value itself comes back.
    EXPECT_EQ(SpinWheelManager::drawSlice(slices(std::vector<int>(12, 0)), 537), 537);
}

// The fixed seed makes every run draw the same values. Four standard deviations leave room for
// chance: the weight of 16 expects 1864 hits, give or take 159, and the weight of 1 expects 117,
// give or take 43.
TEST(WheelDraw, TwelveThousandSeededSpinsLandWithinTheirOdds) {
    EngineOptions options;
    options.seed = 20270104;
    Engine engine(std::move(options));
    int total = 0;
    for (int w : kGameWeights) total += w;
    std::vector<int> landed(12, 0);
    const std::vector<SpinItem> items = slices(kGameWeights);
    constexpr int kSpins = 12000;
    for (int i = 0; i < kSpins; ++i)
        ++landed[static_cast<std::size_t>(
            SpinWheelManager::drawSlice(items, engine.random().range(0, 1000)))];
    for (std::size_t i = 0; i < 12; ++i) {
        const double p = static_cast<double>(kGameWeights[i]) / total;
        const double sigma = std::sqrt(kSpins * p * (1 - p));
        EXPECT_NEAR(landed[i], kSpins * p, 4 * sigma) << "slice " << i;
    }
}

TEST_F(Wheel, ASpinTakesASpinTurnsSevenTimesAndStopsOnTheDrawnSlice) {
    engine.store().setInt("spinavailabe", 1);
    build(std::vector<int>(12, 1));
    frames(1);
    EXPECT_TRUE(spinButton->interactable);
    EXPECT_TRUE(panel->clickSpin->activeSelf());
    EXPECT_FALSE(panel->buyBtn->activeSelf());
    ASSERT_TRUE(spinButton->press());
    // The spin is paid for at the press, not when the wheel stops. It was the last one, so the buy
    // button appears below.
    EXPECT_EQ(spinsOwned(), 0);
    EXPECT_FALSE(spinButton->interactable);
    EXPECT_FALSE(panel->backbtn->activeSelf());
    EXPECT_TRUE(panel->buyBtn->activeSelf());
    // The slice is already drawn when the press returns. Twelve slices are 30 degrees each and the
    // target is a slice's centre, so slice 3 gives -30 * 3.5 = -105.
    const int chosen = wheel->selectedItem;
    EXPECT_FLOAT_EQ(wheel->finalRotation, -30.0f * (chosen + 0.5f));
    // A second press during the spin is ignored.
    wheel->OnSpinButtonClick();
    EXPECT_EQ(spinsOwned(), 0);

    // isSpinning covers the fast phase only, while IsWheelSpinning() stays true through the
    // slowing phase, which adds the last two turns.
    spinWhile([this] { return wheel->isSpinning; });
    EXPECT_EQ(wheel->mSpinCount, 5);  // five fast turns, then the slowing phase
    EXPECT_TRUE(wheel->isSpinningFianl);
    spinToTheEnd();
    EXPECT_EQ(wheel->mSpinCount, 7);
    // Stopped just past the drawn slice's centre, inside the slice.
    EXPECT_LE(wheel->rotationSpin, wheel->finalRotation);
    // The angle falls in steps of a frame, so the wheel can pass its target a little. Two degrees
    // is well inside the slice, whose edge is 15 degrees from the centre.
    EXPECT_GT(wheel->rotationSpin, wheel->finalRotation - 2.0f);
    expectAngle(wheel->rotationSpin);
    // The slowing phase ends near the slow speed.
    EXPECT_LT(wheel->mFinalSpinSpeed, 60.0f);
    // One tick for every slice that reached the pointer: seven turns, then up to the one drawn.
    EXPECT_EQ(ticks, 7 * 12 + chosen + 1);
    EXPECT_TRUE(panel->rewardPannel->activeSelf());
    EXPECT_EQ(engine.store().getInt("SpinTutorial"), 1);
}

TEST_F(Wheel, AReversedWheelTurnsTheOtherWay) {
    engine.store().setInt("spinavailabe", 1);
    build(std::vector<int>(12, 1));
    // The flag changes only the way the transform turns. rotationSpin still runs towards negative
    // angles, so a reading of -105 leaves the wheel at +105.
    wheel->reverseWheelRotation = true;
    frames(1);
    spinButton->press();
    spinToTheEnd();
    expectAngle(-wheel->rotationSpin);
}

TEST_F(Wheel, EachSliceIsPaidOnceWhenCollected) {
    // Prizes by slice index. The 0 at index 1 stands for the free spin, which pays a spin and no
    // coins.
    const int prizes[] = {50, 0, 1000, 250, 7500, 500, 200, 5000, 10000, 100, 2500, 25000};
    for (int slice = 0; slice < 12; ++slice) {
        SCOPED_TRACE("slice " + std::to_string(slice));
        std::vector<int> only(12, 0);
        // With a single weight above zero the draw can only choose this slice, whatever the random
        // value is.
        only[static_cast<std::size_t>(slice)] = 1;
        engine.store().setInt("spinavailabe", 1);
        engine.store().setInt("coins", 0);
        build(only);
        frames(1);
        ASSERT_TRUE(spinButton->press());
        spinToTheEnd();
        EXPECT_EQ(wheel->selectedItem, slice);
        EXPECT_EQ(wheel->prize, prizes[slice]);
        EXPECT_EQ(panel->rewardedText->text,
                  slice == 1 ? std::string("1 Spin") : std::to_string(prizes[slice]) + " $");
        EXPECT_EQ(spinsOwned(), slice == 1 ? 1 : 0);  // the free spin gives the spin back
        EXPECT_EQ(coins(), 0);                        // nothing before the collect
        ASSERT_TRUE(collectButton->press());
        EXPECT_FALSE(collectButton->press());  // the collect button is gone
        EXPECT_EQ(coins(), prizes[slice]);
        EXPECT_EQ(panel->coinCollectAnim->activeSelf(), slice != 1);
        // Just over four seconds, by which time the panel has closed and the menu is back. The
        // coins are read again to show that the wait pays nothing more.
        frames(4 * 60 + 2);
        EXPECT_EQ(coins(), prizes[slice]);
        EXPECT_FALSE(panel->spin12Wheel->activeSelf());
        EXPECT_TRUE(panel->Menus->activeSelf());
        // Both roots have to go, or the next build() would put a second panel and menu beside them
        // in the same engine.
        engine.destroy(*panel->Menus);
        engine.destroy(panel->gameObject());
        frames(1);
    }
}

TEST_F(Wheel, ADrawnIndexPastTheSlicesKeepsThePreviousPrize) {
    build(std::vector<int>(12, 1));
    frames(1);
    wheel->prize = 2500;
    // Valid slices run from 0 to 11, so 12 is the first index past the end. The finish is called
    // directly because a spin with these weights would not choose it.
    wheel->selectedItem = 12;
    wheel->OnFinishedSpin();
    EXPECT_EQ(wheel->prize, 2500);
    EXPECT_EQ(panel->rewardedText->text, "2500 $");
    EXPECT_EQ(engine.log().lines().back().text, "You have won, item : 12");
}

TEST_F(Wheel, AWheelThatCannotSpinSaysWhyAndKeepsTheSpinTaken) {
    engine.store().setInt("spinavailabe", 2);
    build({1, 1});
    frames(1);
    spinButton->press();
    EXPECT_FALSE(wheel->IsWheelSpinning());
    EXPECT_EQ(engine.log().lines().back().text, "Minimum Items Count Is 3.");
    EXPECT_EQ(spinsOwned(), 1);
    // A third slice satisfies the first check, so the next press gets as far as the one on the
    // rounds.
    wheel->AddSlice("x", "", 1, glm::vec4(1.0f));
    wheel->spinRounds = 2;
    spinButton->press();
    EXPECT_EQ(engine.log().lines().back().text, "Minimum Spin Count Is 3.");
    // The rounds are made valid again so that only the speed can stop the wheel. The handler is
    // called directly, so this step does not depend on the button after two presses.
    wheel->spinRounds = 7;
    wheel->minSpinSpeed = 0.0f;
    wheel->OnSpinButtonClick();
    EXPECT_EQ(engine.log().lines().back().text, "Negative speed or 0 value will not work.");
}

TEST_F(Wheel, ASpinForCoinsNeedsAThousandAndTheCountShowsOnlyWhenThePanelOpens) {
    build(std::vector<int>(12, 1));
    frames(1);
    EXPECT_EQ(panel->spinAvailableText->text, "0");
    EXPECT_FALSE(spinButton->interactable);
    EXPECT_TRUE(panel->spinAdBtn->activeSelf());
    // One coin short: the call must change neither the spins nor the coins. Exactly 1000 is enough
    // and leaves 0.
    engine.store().setInt("coins", 999);
    wheel->SpinWithCoin();
    EXPECT_EQ(spinsOwned(), 0);
    EXPECT_EQ(coins(), 999);
    engine.store().setInt("coins", 1000);
    wheel->SpinWithCoin();
    EXPECT_EQ(spinsOwned(), 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(spinButton->interactable);
    EXPECT_FALSE(panel->spinAdBtn->activeSelf());
    wheel->WatchAdSpin();
    EXPECT_EQ(spinsOwned(), 2);
    EXPECT_EQ(panel->spinAvailableText->text, "0");  // until the panel opens again
    panel->gameObject().setActive(false);
    panel->gameObject().setActive(true);
    EXPECT_EQ(panel->spinAvailableText->text, "2");
}

TEST_F(Wheel, TheResultCounterCountsThePrizeUpEvenWhilePaused) {
    build(std::vector<int>(12, 1));
    frames(1);
    // The prize has to be set before the result panel is shown, since the counter takes its target
    // from it.
    wheel->prize = 25000;
    auto& counter = panel->rewardedText->gameObject().addComponent<game::Spinnercount>();
    engine.clock().setTimeScale(0.0);
    panel->rewardPannel->setActive(true);
    // One second brings the count to about half of 25000, and the 62 frames that follow take it
    // just past two seconds. std::stoi reads the leading digits and ignores what comes after them.
    frames(60);
    const int halfway = std::stoi(panel->rewardedText->text);
    EXPECT_GT(halfway, 10000);
    EXPECT_LT(halfway, 15000);
    frames(62);
    EXPECT_EQ(panel->rewardedText->text, "25000 $");
    EXPECT_EQ(counter.targetCount, 25000);
    // The free spin's result reads as such.
    wheel->prize = 0;
    auto& freeSpin = engine.createObject("Other").addComponent<game::Spinnercount>();
    auto& text = freeSpin.gameObject().addComponent<Text>();
    frames(1);
    EXPECT_EQ(text.text, "1 Spin");
}

}  // namespace
