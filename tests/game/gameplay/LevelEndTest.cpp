/*
 * Plays the end of a level on a test rig and checks what the player sees, is paid and keeps in the
 * store, for completion, failure and the boost that may run during play. A test writes the store
 * first, then calls build, whose callback edits the level records, then begin, and only then
 * reports an event on the level. Waits count game time, so tests step the clock to just before and
 * just past a deadline, and a zero time scale freezes them. Repeated reports matter throughout:
 * panels may reopen, while the coin payout happens once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "game/gameplay/Payouts.h"

using namespace engine;
using namespace game;
using gameplaytest::LevelPlayRig;

namespace {

// Matches whole event names exactly and gives 0 when the name is absent; the cast keeps
// comparisons with int literals free of signedness trouble.
int count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// --- completion ---------------------------------------------------------------------------------

TEST(LevelCompletion, OpensTheNextLevelOnlyFromTheHighestOpenLevel) {
    // The level is a zero-based index while the stored value is a one-based count, so a level is
    // the highest open one when level + 1 == open. With level 2 and open 3, completion stores 4.
    struct Case {
        int mode, level, open, playable, stored;
    };
    const Case cases[] = {
        {1, 0, 1, 4, 2},  // the highest open level: the next opens
        {1, 2, 3, 4, 4},  //
        {1, 3, 4, 4, 5},  // playableLevels >= "Level" still opens one more
        {1, 0, 3, 4, 3},  // replaying a lower level stores nothing
        {1, 4, 5, 4, 5},  // past playableLevels: nothing
        {2, 1, 2, 4, 3},  // mode 2 uses "Mode2Level"
        {2, 0, 2, 4, 2},
    };
    for (const Case& c : cases) {
        LevelPlayRig rig(c.mode, c.level);
        // The case with level index 4 lies past its four playable levels and still needs a record
        // to play, hence six.
        rig.start.levelCount = 6;
        const char* key = c.mode == 1 ? "Level" : "Mode2Level";
        const char* other = c.mode == 1 ? "Mode2Level" : "Level";
        rig.store().setInt(key, c.open);
        rig.build([&](gameManager& g) { g.playableLevels = c.playable; });
        rig.begin();
        rig.level->levelCompleted();
        EXPECT_EQ(rig.store().getInt(key), c.stored) << c.mode << "/" << c.level << "/" << c.open;
        // The two modes keep their progress under separate keys, so completing in one must not
        // even create the other's.
        EXPECT_FALSE(rig.store().hasKey(other));
        // Completing it again opens nothing more.
        rig.level->levelCompleted();
        // The first completion has moved the stored count on: after {1, 0, 1, 4} it is 2, so level
        // index 0 is no longer the highest open level and the second call stores nothing.
        EXPECT_EQ(rig.store().getInt(key), c.stored);
    }
}

TEST(LevelCompletion, ShowsTheBannerThenAfterTheClosingWaitThePanelWithItsFiguresAndPaysOnce) {
    LevelPlayRig rig(1, 2);
    rig.store().setString("UnlockedPlayer2", "Purchased");
    rig.build([](gameManager& g) {
        g.levels[2].coinReward = 300;
        // Lengthens the closing wait although this test assigns no second shot: the duration
        // counts by itself.
        g.levels[2].CompleteCutSceneDuration2 = 0.5f;
        g.targetDistance[2] = 12;
    });
    rig.begin();
    rig.level->maxSpeed = 410.0f;
    // Kept to prove that completion moves the same camera pivot under a new parent instead of
    // replacing it.
    Object* pivot = rig.level->camPos.get();
    rig.level->levelCompleted();

    EXPECT_EQ(rig.level->camPos->parent(), rig.level->setCamParent.get());
    EXPECT_EQ(rig.level->camPos.get(), pivot);
    EXPECT_TRUE(rig.active(rig.level->Game_Elements.levelCompleteText));
    EXPECT_EQ(rig.events(), std::vector<std::string>{"LevelComplete_m1"});

    rig.seconds(1.4);  // the wait is 1 + 0.5 seconds of game time
    EXPECT_FALSE(rig.active(rig.hud->CompletePannel));
    EXPECT_EQ(rig.coins(), 0);
    // Brings the clock to 1.6 seconds, just past the 1.5 second wait; the step before stopped at
    // 1.4 to catch a panel that opens early or a payout made with the banner.
    rig.seconds(0.2);
    EXPECT_TRUE(rig.active(rig.hud->CompletePannel));
    EXPECT_TRUE(rig.hud->lvlcomp);
    EXPECT_FALSE(rig.active(rig.level->Game_Elements.levelCompleteText));
    EXPECT_FALSE(rig.active(rig.level->skipEndCutSceneBtn));
    // The panel shows the level's number, index 2 plus one.
    EXPECT_EQ(rig.level->levelText->text, "3");
    EXPECT_EQ(rig.level->levelScoreText->text, "300");
    EXPECT_EQ(rig.level->speedText->text, "410");
    EXPECT_EQ(rig.level->distanceText->text, "12");
    // A fifth of the target distance in whole numbers: 12 / 5 gives 2, and with the reward of 300
    // the total is 302.
    EXPECT_EQ(rig.level->distanceScoreText->text, "2");
    EXPECT_EQ(rig.level->totalCoinsText->text, "302");
    EXPECT_EQ(rig.coins(), 302);
    EXPECT_FALSE(rig.level->failed);

    // The panel may run again (offers close with CompleteNow): the level is paid once.
    rig.level->CompleteNow();
    // Reopens the panel by the HUD's own route as well, so the single payout can't depend on which
    // caller opened it.
    rig.hud->completepanel();
    EXPECT_EQ(rig.coins(), 302);

    // Pays the total a second time, 302 + 302 = 604, and hides its button. Unlike the panel, this
    // is meant to add coins after the level has been paid.
    rig.level->DoubleScore();
    EXPECT_EQ(rig.coins(), 604);
    EXPECT_EQ(rig.level->totalscore, 604);
    EXPECT_EQ(rig.level->totalCoinsText->text, "604");
    EXPECT_FALSE(rig.active(rig.level->button2x));
}

TEST(LevelCompletion, TheFirstCompletionOfModeOnesFirstLevelGiftsPlaneSixAndPaysOnce) {
    LevelPlayRig rig(1, 0);
    rig.build([](gameManager& g) {
        g.levels[0].coinReward = 100;
        g.levels[0].isRewardBase = true;
        g.levels[0].gemReward = 3;
    });
    // Counts review requests, which here stand for runs of the completion panel; the coin balance
    // can't reveal a second run because the payout is guarded.
    auto& review = rig.partner(partners::kReviewController);
    rig.begin();
    rig.level->levelCompleted();
    rig.seconds(1.1);

    EXPECT_EQ(rig.store().getString("UnlockedPlayer6"), "Purchased");
    // The gift's panel step and the completion's own: the panel ran twice, the payout once.
    EXPECT_EQ(review.reviews, 2);
    // The second term is the distance score, a fifth of the target distance. A payout for both
    // panel runs would give 202 instead of 101.
    EXPECT_EQ(rig.coins(), 100 + 5 / 5);
    EXPECT_EQ(rig.gems(), 3);
    EXPECT_TRUE(rig.level->comp);

    // The special completion of the first two levels runs once: later calls do nothing.
    rig.level->myComplete();
    EXPECT_EQ(review.reviews, 2);
    EXPECT_EQ(rig.gems(), 3);

    // A second play of the level, with plane 6 owned: no gift, the panel runs once.
    LevelPlayRig again(1, 0);
    again.store().setString("UnlockedPlayer6", "Purchased");
    again.build();
    auto& review2 = again.partner(partners::kReviewController);
    again.begin();
    again.level->levelCompleted();
    again.seconds(1.1);
    EXPECT_EQ(review2.reviews, 1);
}

// Gems behave differently from coins here: they are added on each completion call that gets
// through, and only the special case of mode 1's first two levels stops the second call. Two calls
// at 4 gems therefore end at 4 or 8.
TEST(LevelCompletion, OutsideTheSpecialCaseEveryCompletionCallShowsThePanelAndPaysTheGemsAgain) {
    struct Case {
        int mode, level;
        bool planeTwoOwned;
        int gemsAfterTwoCalls;
    };
    const Case cases[] = {
        {1, 0, false, 4},  // special: once
        {1, 1, false, 4},  // special: once
        {1, 1, true, 8},   // plane 2 owned: every call
        {1, 2, false, 8},  // third level: every call
        {2, 0, false, 8},  // mode 2: every call
    };
    for (const Case& c : cases) {
        // The third argument puts the player in plane 6, which mode 1's level index 1 flies.
        LevelPlayRig rig(c.mode, c.level, c.mode == 1 && c.level == 1 ? 6 : 0);
        // With plane 6 already owned, the gift of mode 1's first level stays out of the result.
        rig.store().setString("UnlockedPlayer6", "Purchased");
        if (c.planeTwoOwned) rig.store().setString("UnlockedPlayer2", "Purchased");
        rig.build([&](gameManager& g) {
            // Both modes' lists get the same reward at this index, so the rows differ only in
            // mode, level and ownership.
            for (auto* list : {&g.levels, &g.Mode2Levels}) {
                (*list)[c.level].isRewardBase = true;
                (*list)[c.level].gemReward = 4;
            }
        });
        rig.begin();
        // Called directly, without the banner and its wait, so no game time has to pass between
        // the two calls.
        rig.level->myComplete();
        rig.level->myComplete();
        EXPECT_EQ(rig.gems(), c.gemsAfterTwoCalls) << c.mode << "/" << c.level;
        EXPECT_EQ(rig.level->Game_Elements.levelCompleteGem->text, "4");
    }
}

TEST(LevelCompletion, TheRewardLinesFollowTheLevelRecord) {
    // The reward flag governs everything: without it a gemReward of 5 is neither shown nor paid.
    // With it, the gem line and the double button appear even for zero gems, while the coin line
    // also needs a coinReward above zero.
    struct Case {
        bool rewardBase;
        int coinReward, gemReward;
        bool coinLine, gemLine, doubleButton;
        int gems;
    };
    const Case cases[] = {
        {false, 300, 5, false, false, false, 0},
        {true, 300, 5, true, true, true, 5},
        {true, 0, 0, false, true, true, 0},
        {true, 50, 0, true, true, true, 0},
    };
    for (const Case& c : cases) {
        LevelPlayRig rig(2, 1);
        rig.build([&](gameManager& g) {
            g.Mode2Levels[1].isRewardBase = c.rewardBase;
            g.Mode2Levels[1].coinReward = c.coinReward;
            g.Mode2Levels[1].gemReward = c.gemReward;
        });
        rig.begin();
        // This call pays the gems as well as setting up the lines, so the balance changes without
        // a completion being reported.
        rig.level->checkLevelReward();
        const Game_Dialogues& d = rig.level->Game_Elements;
        EXPECT_EQ(rig.active(d.gameCompleteRewardCoinsObj), c.coinLine);
        EXPECT_EQ(rig.active(d.gameCompleteRewardGemsObj), c.gemLine);
        EXPECT_EQ(rig.active(d.doubleRewardBtn), c.doubleButton);
        EXPECT_EQ(rig.gems(), c.gems);
    }
}

TEST(LevelCompletion, TheClosingCutScenesHideTheHudAndEndWhenTheCompletionPanelOpens) {
    // A lone closing shot ends differently by mode: mode 1 hides it once its length has passed,
    // mode 2 leaves it showing under the panel. When a second shot follows, both modes hide the
    // first.
    struct Case {
        int mode;
        bool second;
        bool firstHiddenAfterItsLength;
    };
    for (const Case c :
         {Case{1, false, true}, Case{2, false, false}, Case{1, true, true}, Case{2, true, true}}) {
        LevelPlayRig rig(c.mode, 2);
        rig.store().setString("UnlockedPlayer2", "Purchased");
        GameObject* first = nullptr;
        GameObject* second = nullptr;
        rig.build([&](gameManager& g) {
            // A reference into the chosen mode's list, so the assignments below change the record
            // the level will play.
            Level_Data& r = (c.mode == 1 ? g.levels : g.Mode2Levels)[2];
            first = &rig.object("Closing1");
            r.completeCutScene = *first;
            r.CompleteCutSceneDuration = 1.0f;
            if (c.second) {
                second = &rig.object("Closing2");
                r.completeCutScene2 = *second;
                r.CompleteCutSceneDuration2 = 2.0f;
            }
        });
        rig.begin();
        rig.level->levelCompleted();
        EXPECT_TRUE(rig.level->showingCutScene);
        EXPECT_TRUE(first->activeSelf());
        EXPECT_FALSE(rig.active(rig.level->planeCanvas));

        // Passes the first shot's 1 second. Without a second shot the panel is due by now; with
        // one it must stay closed until 1 + 2 seconds, which the later step of 2.0 passes at 3.1.
        rig.seconds(1.1);
        EXPECT_EQ(first->activeSelf(), !c.firstHiddenAfterItsLength) << c.mode << c.second;
        if (c.second) {
            EXPECT_TRUE(second->activeSelf());
            EXPECT_FALSE(rig.active(rig.hud->CompletePannel));
            rig.seconds(2.0);
            EXPECT_FALSE(second->activeSelf());
        }
        EXPECT_TRUE(rig.active(rig.hud->CompletePannel));
    }
}

// Signed overflow is undefined in C++, so balances are added with clamping. A sum that fits must
// stay exact even at the extremes: INT_MAX + INT_MIN is -1, not a limit.
TEST(LevelCompletion, CoinAndGemBalancesStopAtTheThirtyTwoBitLimits) {
    struct Case {
        int balance, amount, sum;
    };
    const Case cases[] = {
        {INT_MAX - 100, 302, INT_MAX}, {INT_MAX, 1, INT_MAX}, {100, 302, 402},
        {INT_MIN + 5, -10, INT_MIN},   {-20, 5, -15},         {0, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(saturatingAdd(c.balance, c.amount), c.sum);

    LevelPlayRig rig(1, 2);
    // The room left is smaller than the reward in both balances: 100 coins against 300, and 1 gem
    // against 5.
    rig.store().setInt("coins", INT_MAX - 100);
    rig.store().setInt("gems", INT_MAX - 1);
    rig.store().setString("UnlockedPlayer2", "Purchased");
    rig.build([](gameManager& g) {
        g.levels[2].coinReward = 300;
        g.levels[2].isRewardBase = true;
        g.levels[2].gemReward = 5;
    });
    rig.begin();
    rig.level->myComplete();
    EXPECT_EQ(rig.coins(), INT_MAX);
    EXPECT_EQ(rig.gems(), INT_MAX);
    // Both later ways of adding coins must clamp too, starting from a balance already at the
    // limit.
    rig.level->DoubleScore();
    rig.level->DoubleAmountReward(1000);
    EXPECT_EQ(rig.coins(), INT_MAX);
}

// The next index is level + 1, held at playable - 1: with four playable levels, index 2 leads to 3
// and index 3 stays at 3.
TEST(LevelCompletion, NextAdvancesTheLevelAndAtTheLastIndexReplaysIt) {
    struct Case {
        int level, playable, next;
    };
    for (const Case c : {Case{0, 4, 1}, Case{2, 4, 3}, Case{3, 4, 3}}) {
        LevelPlayRig rig(1, c.level);
        rig.build([&](gameManager& g) { g.playableLevels = c.playable; });
        rig.begin();
        // The panel is opened and time stopped by hand, so the checks below can tell that the
        // button closes the one and restarts the other.
        rig.hud->CompletePannel->setActive(true);
        Time::setTimeScale(0.0f);
        rig.level->NextBtnCutscene();
        EXPECT_EQ(my_SaveData::Instance().CurrentLevel, c.next);
        EXPECT_EQ(rig.store().getString("move"), "down");
        EXPECT_FALSE(rig.store().hasKey("Level1Tutorial"));  // only the next button stores it
        EXPECT_FALSE(rig.active(rig.hud->CompletePannel));
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST(LevelCompletion, TheOffersCloseWithTheCompletionPanel) {
    LevelPlayRig rig(1, 1, 6);
    rig.build();
    rig.begin();
    rig.level->Level4_Reward();
    EXPECT_TRUE(rig.active(rig.level->Passenger_Plane_Reward));
    EXPECT_EQ(rig.level->levelRemainingReward->text, "Play 2 more level to win this Reward");
    rig.level->Ok();
    EXPECT_FALSE(rig.active(rig.level->Passenger_Plane_Reward));
    EXPECT_TRUE(rig.active(rig.hud->CompletePannel));

    // The first row meets all the conditions for the offer: mode 1, plane 5 not owned, no earlier
    // refusal. The other three each break one of them.
    struct Craft {
        int mode;
        bool planeFiveOwned;
        int nothanks;
        bool shown;
    };
    for (const Craft c : {Craft{1, false, 0, true}, Craft{2, false, 0, false},
                          Craft{1, true, 0, false}, Craft{1, false, 1, false}}) {
        LevelPlayRig offer(c.mode, 2);
        // Despite the method's name, the offer is tied to plane index 5: owning that plane
        // suppresses it, and accepting unlocks and selects it.
        if (c.planeFiveOwned) offer.store().setString("UnlockedPlayer5", "Purchased");
        offer.store().setInt("Nothanks", c.nothanks);
        offer.build();
        offer.begin();
        offer.level->Get_Craft6();
        EXPECT_EQ(offer.active(offer.level->craft6_Reward), c.shown);
    }

    LevelPlayRig refuse(1, 2);
    refuse.build();
    refuse.begin();
    refuse.level->Get_Craft6();
    refuse.level->No_thanks();
    EXPECT_EQ(refuse.store().getInt("selectedPlayer"), 1);
    // The stored refusal is the value that keeps the offer hidden in the last row above.
    EXPECT_EQ(refuse.store().getInt("Nothanks"), 1);
    EXPECT_FALSE(refuse.active(refuse.level->craft6_Reward));
    EXPECT_TRUE(refuse.active(refuse.hud->CompletePannel));

    LevelPlayRig take(1, 2);
    take.build();
    take.begin();
    take.level->Get_Craft6();
    take.level->unlockCraft6();
    EXPECT_EQ(take.store().getString("UnlockedPlayer5"), "Purchased");
    // Accepting also selects the new plane, whereas refusing selects plane 1; both paths then lead
    // to the completion panel.
    EXPECT_EQ(take.store().getInt("selectedPlayer"), 5);
    EXPECT_FALSE(take.active(take.level->craft6_Reward));
    EXPECT_TRUE(take.active(take.hud->CompletePannel));
}

// --- failure ------------------------------------------------------------------------------------

TEST(LevelFailure, ShowsTheBannerThenThePanelWithItsFiguresStopsThePlaneAndPays150Once) {
    LevelPlayRig rig(2, 2);
    rig.build();
    rig.begin();
    // As after the plane's destruction: its flight model no longer runs (a running one frees a
    // powered body again each frame). The speed read-out stays under the best so far.
    rig.flight->setEnabled(false);
    rig.flight->m_MaxEnginePower = 10.0f;
    rig.level->maxSpeed = 95.0f;
    // Set beforehand so that the failure can be seen to clear it.
    rig.level->fuel = true;
    rig.level->levelFailed();
    EXPECT_TRUE(rig.level->fail);
    EXPECT_FALSE(rig.level->fuel);
    EXPECT_TRUE(rig.active(rig.level->Game_Elements.levelFailedText));
    EXPECT_EQ(rig.events(), std::vector<std::string>{"LevelFail_m2"});

    rig.seconds(1.4);
    EXPECT_FALSE(rig.body->isKinematic());
    rig.seconds(0.2);  // 1.5 seconds after the failure the plane stops
    EXPECT_TRUE(rig.body->isKinematic());
    EXPECT_TRUE(rig.body->useGravity());

    // The failure is reported again while the banner shows: the payout stays single. The
    // panel opens 3 seconds after the first report.
    rig.level->levelFailed();
    // Reaches 2.9 seconds after the first report, and the next step 3.1. A wait restarted by the
    // second report, made at 1.6, would not end before 4.6.
    rig.seconds(1.3);
    EXPECT_FALSE(rig.active(rig.hud->FailedPanel));
    rig.seconds(0.2);
    EXPECT_TRUE(rig.active(rig.hud->FailedPanel));
    EXPECT_FALSE(rig.active(rig.level->Game_Elements.levelFailedText));
    EXPECT_TRUE(rig.hud->lvlfail);
    // The open panel stops game time, which also freezes the second report's routine until the
    // scale is restored below.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(rig.coins(), 150);
    EXPECT_EQ(rig.level->levelFtext->text, "3");
    // A failed level earns no level score; the flat 150 appears on the distance line and makes up
    // the whole total.
    EXPECT_EQ(rig.level->levelScoreFtext->text, "0");
    EXPECT_EQ(rig.level->distanceFtext->text, "10 KM");
    EXPECT_EQ(rig.level->distanceScoreFtext->text, "150");
    EXPECT_EQ(rig.level->speedFtext->text, "95");
    EXPECT_EQ(rig.level->totalCoinsFtext->text, "150");
    const auto events = rig.events();
    // The event carries the zero-based index 2, while the panel shows the same level as 3.
    EXPECT_EQ(count(events, "Level_Failed_2_Mode_2"), 1);
    EXPECT_EQ(count(events, "LevelFail_m2"), 1);

    // The second report's routine ends in the same panel, still paying nothing more.
    Time::setTimeScale(1.0f);
    // Lets the second routine finish: about half of its 3 seconds had passed when the panel
    // stopped time, so another 3 are ample.
    rig.seconds(3.0);
    EXPECT_EQ(rig.coins(), 150);
    EXPECT_EQ(count(rig.events(), "Level_Failed_2_Mode_2"), 1);
}

TEST(LevelFailure, StopsOnlyThePlaneOfTheSelectedIndexWhenItIsStillThere) {
    // Mode 1 level index 1 flies plane 6; the selected plane 0 was removed at the start.
    LevelPlayRig rig(1, 1, 6);
    rig.build();
    rig.begin();
    rig.level->levelFailed();
    // Goes past the 1.5 seconds at which a failure stops the plane, so that step has run and found
    // its target gone.
    rig.seconds(2.0);
    EXPECT_FALSE(rig.body->isKinematic());
    EXPECT_FALSE(rig.level->planePlayers[0]);
}

TEST(LevelFailure, AFailureAfterTheCompletionPanelPaysNothingMore) {
    LevelPlayRig rig(2, 0);
    rig.build([](gameManager& g) { g.Mode2Levels[0].coinReward = 40; });
    rig.begin();
    rig.level->myComplete();
    // Completion and failure share one payout guard, so the balance after completion is the
    // reference. The failure panel still shows 150, though nothing is added.
    const int paid = rig.coins();
    rig.level->failAnaytics();
    EXPECT_EQ(rig.coins(), paid);
    EXPECT_EQ(rig.level->totalCoinsFtext->text, "150");
}

// --- the boost trigger --------------------------------------------------------------------------

TEST(BoostTrigger, BoostsForThreeSecondsOfGameTimeAndEndsTheTutorialsBoostLesson) {
    LevelPlayRig rig(1, 2);
    rig.build();
    auto& tutorial = rig.tutorial();
    tutorial.Nitro2 = rig.object("Nitro2");
    tutorial.tutorialLvl3 = rig.object("TutorialLvl3", true);
    rig.begin();
    rig.level->raceSlider->setValue(10.0f);
    Time::setTimeScale(0.0f);  // the boost lesson holds the game

    rig.level->SpeedBoosterTrigger();
    EXPECT_TRUE(rig.level->booster);
    EXPECT_TRUE(rig.level->boosttrigger);
    // The trigger must restart time itself: its 3 second wait runs on game time and would
    // otherwise never end.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(tutorial.Nitro2->activeSelf());
    EXPECT_FALSE(tutorial.tutorialLvl3->activeSelf());

    rig.seconds(2.9);
    EXPECT_TRUE(rig.level->booster);
    // Spoils the engine power just before the boost ends at 3 seconds. The final 20, twice the
    // slider's 10, then proves that ending the boost recomputes the power from the slider.
    rig.flight->m_MaxEnginePower = 1.0f;
    rig.seconds(0.2);
    EXPECT_FALSE(rig.level->booster);
    EXPECT_FALSE(rig.level->boosttrigger);
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 10.0f * 2.0f);
}

TEST(BoostTrigger, SpeedSameEndsTheBoostAtOnceAndTheTriggersWaitStillClearsBothFlags) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.level->raceSlider->setValue(5.0f);
    rig.level->SpeedBoosterTrigger();
    // Ends the boost but doesn't cancel the trigger's running wait, so the two flags differ until
    // that wait clears the second one. The power returns to twice the slider, 5 * 2 = 10.
    rig.level->SpeedSame();
    EXPECT_FALSE(rig.level->booster);
    EXPECT_TRUE(rig.level->boosttrigger);
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 10.0f);
    rig.seconds(3.1);
    EXPECT_FALSE(rig.level->boosttrigger);
}

TEST(BoostTrigger, ThePauseHoldsTheTriggersWait) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.level->SpeedBoosterTrigger();
    rig.seconds(1.0);
    Time::setTimeScale(0.0f);
    // Five seconds of frames at zero scale add nothing to the wait. It stands at 1.0 of 3 seconds,
    // and the 2.1 after the pause bring it to 3.1.
    rig.seconds(5.0);
    EXPECT_TRUE(rig.level->booster);
    Time::setTimeScale(1.0f);
    rig.seconds(2.1);
    EXPECT_FALSE(rig.level->booster);
}

}  // namespace
