/*
 * Plays through the seven-day reward calendar and checks the date text it relies on. build() makes
 * the menu objects by hand and wires them into the component; the tests then run frames, claim
 * with onCalim, close the panels and look at coins, unlocked planes and the countdown. The store,
 * the clock and the analytics journal belong to the engine, not to the calendar. Destroying the
 * menu and building it again therefore stands for a player coming back later with the progress
 * kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsJournal.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/DailyRewardNew.h"
#include "game/rewards/DateTimeExtension_New.h"
#include "game/services/events_manager.h"

using namespace engine;
using game::DailyRewardNew;
using game::DateTimeExtension_New;
using game::LocalDateTime;

namespace {

constexpr double kFrame = 1.0 / 60.0;
using std::chrono::hours;
using std::chrono::seconds;

// The calendar as the menu scene has it: seven days (child 0 the highlight, child 4 the
// claimed mark, each with a pulse), its panels, buttons and texts, and the coin burst.
class DailyReward : public ::testing::Test {
  protected:
    Engine engine;
    DailyRewardNew* calendar = nullptr;
    GameObject* panel = nullptr;

    void build() {
        // The batch lives until the end of build(), so it spans both the adding of the component
        // and the filling of its fields.
        Engine::Batch batch(engine);
        engine.createObject("events_manager").addComponent<game::events_manager>();
        GameObject& menu = engine.createObject("Menu");
        auto& c = menu.addComponent<DailyRewardNew>();
        panel = &engine.createObject("Calendar", &menu);
        for (int d = 0; d < 7; ++d) {
            GameObject& day = engine.createObject("Day" + std::to_string(d), panel);
            // The order of these names fixes the child numbers: the tests read child 0 as the
            // highlight and child 4 as the claimed mark, so a new part may only go after the last.
            for (const char* part : {"Highlight", "Picture", "Amount", "Caption", "Claimed"})
                engine.createObject(part, &day);
            day.addComponent<Tween>().autoPlay = false;
            c.daysReward.emplace_back(day);
            c.rewardSprite.push_back("day" + std::to_string(d));
        }
        c.TargetSprite = engine.createObject("Target", panel).addComponent<Image>();
        c.timeDues = engine.createObject("TimeDues", panel).addComponent<Text>();
        c.rewardText = engine.createObject("RewardText", panel).addComponent<Text>();
        c.daily_rewardpannel = *panel;
        c.rewardPannel = engine.createObject("Result", &menu);
        c.rewardPannel->setActive(false);
        c.claim = engine.createObject("Claim", panel);
        c.backBtn = engine.createObject("Back", panel);
        c.dailyRewardBtn = engine.createObject("MenuButton", &menu);
        GameObject& burst = engine.createObject("CoinBurst", &menu);
        // The label has to be created before the emitter, because a test below finds the particles
        // as child 1.
        engine.createObject("Label", &burst);
        engine.createObject("Emitter", &burst).addComponent<UIParticles>();
        burst.setActive(false);
        c.coincollectingParticle = burst;
        calendar = &c;
    }
    // Time is turned into whole frames, rounded to the nearest: 0.1 s is 6 frames and 0.05 s is 3.
    // Without the added half, a division landing just under a whole number would lose a frame.
    void run(double secondsOfTime) {
        for (int i = 0; i < static_cast<int>(secondsOfTime / kFrame + 0.5); ++i)
            engine.frame(kFrame);
    }
    // No frame is run here, so a test has to run some, or build the calendar again, to see the
    // effect.
    void moveClock(std::chrono::seconds by) { engine.platform().shiftWallClock(by); }
    bool active(const DailyRewardNew::ObjectRef& o) { return o->activeSelf(); }
    std::string countdown() { return calendar->timeDues->text; }
    // The log is not cleared between steps, so a warning from anywhere earlier in the same test
    // counts too.
    bool warned(const std::string& part) {
        for (const LogLine& l : engine.log().lines())
            if (l.level == LogLevel::Warning && l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DailyReward, SevenClaimsADayApartPayTheWholeSequenceAndThenTheCalendarIsGone) {
    build();
    struct Day {
        const char* text;
        int coins;
        int plane;  // -1: none
    };
    // The coins column is the running balance, not the day's prize: index 2 adds 5000 to 500 for
    // 5500, and index 4 adds 25000 for 30500. Days that give a plane repeat the balance of the day
    // before.
    const Day days[] = {
        {"Congratulations!! \nYou Got 500 Coins", 500, -1},
        {"Congratulations!! \nYou Got ALIEN JET PlANE", 500, 12},
        {"Congratulations!! \nYou Got 5000 Coins", 5500, -1},
        {"Congratulations!! \nYou Got Cargo A-400 Plane", 5500, 9},
        {"Congratulations!! \nYou Got 25000 Coins", 30500, -1},
        {"Congratulations!! \nYou Got HELICOPTER", 30500, 13},
        {"Congratulations!! \nAll GAME UNLOCKED", 30500, -1},
    };
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        run(0.1);
        // Claimable: the calendar is open by itself with today highlighted, no way back.
        ASSERT_TRUE(active(calendar->daily_rewardpannel));
        EXPECT_TRUE(active(calendar->claim));
        EXPECT_FALSE(active(calendar->backBtn));
        EXPECT_EQ(countdown(), "You can Claim Now");
        EXPECT_TRUE(calendar->daysReward[static_cast<std::size_t>(d)]->child(0).activeSelf());
        EXPECT_EQ(calendar->TargetSprite->sprite, "day" + std::to_string(d));
        // The menu objects are new in each round, so the marks on earlier days must come from the
        // stored progress.
        for (int before = 0; before < d; ++before)
            EXPECT_TRUE(
                calendar->daysReward[static_cast<std::size_t>(before)]->child(4).activeSelf());

        calendar->onCalim();
        EXPECT_EQ(calendar->rewardText->text, days[d].text);
        EXPECT_EQ(engine.store().getInt("coins"), days[d].coins);
        // RewardDay holds the index of the next day to claim: 1 after the first claim and 7 after
        // the last.
        EXPECT_EQ(engine.store().getInt("RewardDay"), d + 1);
        if (days[d].plane >= 0) {
            // A plane is opened by a string under its number, so prize 12 sets UnlockedPlayer12 to
            // "Purchased".
            EXPECT_EQ(engine.store().getString("UnlockedPlayer" + std::to_string(days[d].plane)),
                      "Purchased");
        }
        EXPECT_TRUE(active(calendar->rewardPannel));
        run(0.1);
        EXPECT_FALSE(active(calendar->claim));
        EXPECT_TRUE(active(calendar->backBtn));
        calendar->CloseReward();
        // On the last day CloseReward alone has to hide the calendar and its menu button, so the
        // second close and the rebuilding are left out and the checks after the loop see that
        // state.
        if (d < 6) {
            calendar->CloseRewardPannel();
            // The next day opens the calendar again when the menu starts.
            moveClock(hours(24));
            engine.destroy(calendar->gameObject());
            engine.frame(kFrame);
            build();
        }
    }
    EXPECT_EQ(engine.store().getInt("unlockLevels"), 1);
    // The final prize opens planes 0 to 14 together, including those that no single day gave.
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(engine.store().getString("UnlockedPlayer" + std::to_string(n)), "Purchased");
    EXPECT_FALSE(active(calendar->daily_rewardpannel));
    EXPECT_FALSE(active(calendar->dailyRewardBtn));
    // A day later the finished calendar no longer opens by itself.
    moveClock(hours(24));
    engine.destroy(calendar->gameObject());
    engine.frame(kFrame);
    build();
    run(0.1);
    EXPECT_FALSE(active(calendar->daily_rewardpannel));
    EXPECT_FALSE(active(calendar->dailyRewardBtn));
    // Each matching event adds 1. The menu has been built eight times by now, but the last visit
    // had nothing to claim, so seven remain.
    int claims = 0;
    for (const AnalyticsEvent& e : AnalyticsJournal::of(engine).events())
        claims += e.name == "DailyReward_Claim";
    EXPECT_EQ(claims, 7);
}

TEST_F(DailyReward, TheCountdownPrintsItsFieldsUnpaddedOncePerSecond) {
    build();
    // The saved date keeps whole seconds only, so a claim half a second past nine has 23:59:59.5
    // left and reads 23:59:59.
    run(0.5);  // the claim lands between two whole seconds
    calendar->onCalim();
    run(0.05);
    EXPECT_EQ(countdown(), "Wait For Reward \n23:59:59");
    run(1.0);
    EXPECT_EQ(countdown(), "Wait For Reward \n23:59:58");
    // 9 h 5 min 7 s left (and a fraction).
    moveClock(hours(14) + std::chrono::minutes(54) + seconds(51));
    // 23:59:58 less the 14:54:51 just skipped is 9:5:7, and one more second of frames brings the
    // text to 9:5:6.
    run(1.0);
    EXPECT_EQ(countdown(), "Wait For Reward \n9:5:6");
    // This formatter pads each field to two digits, unlike the countdown on the screen.
    EXPECT_EQ(DailyRewardNew::GetFormattedTime(hours(9) + std::chrono::minutes(5) + seconds(7)),
              "09:05:07");
}

TEST_F(DailyReward, AClaimOnAWholeSecondReadsTheFullDayFirst) {
    build();
    // Before any frame the virtual clock stands on a whole second.
    calendar->onCalim();
    // Exactly one day is left, and the hours must show as 24 rather than roll over to 0.
    EXPECT_EQ(countdown(), "Wait For Reward \n24:0:0");
    run(1.5);
    // The prefix fits any reading from 23:59:50 to 23:59:59, so the test does not depend on the
    // exact frame at which the text changes.
    EXPECT_THAT(countdown(), ::testing::StartsWith("Wait For Reward \n23:59:5"));
}

TEST_F(DailyReward, AClockSetBackShowsTheWholeWaitAndAJumpPastItShowsTheClaim) {
    build();
    run(0.5);
    calendar->onCalim();
    calendar->CloseReward();
    // Set back by six hours: the wait is 30 hours, shown as such.
    moveClock(-hours(6));
    engine.destroy(calendar->gameObject());
    engine.frame(kFrame);
    build();
    // The claim came half a second past the whole second, and these frames add about a tenth, so a
    // little under 30 hours is left and the text reads 29:59:59.
    run(0.1);
    EXPECT_FALSE(active(calendar->daily_rewardpannel));
    EXPECT_FALSE(active(calendar->claim));
    EXPECT_TRUE(active(calendar->backBtn));
    EXPECT_EQ(countdown(), "Wait For Reward \n29:59:59");
    // Moved far forward while it counts: the next reading is the claim prompt.
    moveClock(hours(40));
    // Forty hours is more than the thirty left. Over a second of frames is run because the text is
    // renewed only once per second.
    run(1.1);
    EXPECT_EQ(countdown(), "You can Claim Now");
    EXPECT_TRUE(active(calendar->claim));
}

TEST_F(DailyReward, AnUnreadableSavedDateIsNoWaitAndStaysUntilTheNextClaim) {
    engine.store().setString("SavedDate", "31/31/2027 25:00:00");
    // The bad date must not disturb the progress: the claim below still pays the 5000 coins of
    // index 2, into an empty balance.
    engine.store().setInt("RewardDay", 2);
    build();
    run(0.1);
    EXPECT_TRUE(warned("\"31/31/2027 25:00:00\""));
    EXPECT_TRUE(active(calendar->daily_rewardpannel));
    EXPECT_TRUE(active(calendar->claim));
    EXPECT_EQ(countdown(), "You can Claim Now");
    // Reading must leave the bad text in the store; only the claim that follows replaces it with a
    // proper date.
    EXPECT_EQ(engine.store().getString("SavedDate"), "31/31/2027 25:00:00");
    calendar->onCalim();
    EXPECT_EQ(engine.store().getInt("coins"), 5000);
    EXPECT_EQ(engine.store().getString("SavedDate"), "1/5/2027 9:00:00 AM");
}

TEST_F(DailyReward, ADateWrittenUnderAnotherLocaleIsNotMisread) {
    engine.device().locale = "en-US";
    build();
    run(0.1);
    calendar->onCalim();
    const std::string us = engine.store().getString("SavedDate");
    EXPECT_EQ(us, "1/5/2027 9:00:00 AM");
    // The device's language changes: the text does not read (no wrong date), so the wait is
    // over rather than wrong.
    engine.device().locale = "en-GB";
    engine.destroy(calendar->gameObject());
    engine.frame(kFrame);
    build();
    run(0.1);
    // The warning quotes the American text. Taken day first, 1/5/2027 would have meant 1 May
    // instead of 5 January and locked the calendar for months.
    EXPECT_TRUE(warned(us));
    EXPECT_TRUE(active(calendar->claim));
}

TEST(DateText, EachLocaleWritesAndReadsItsOwnForm) {
    using namespace std::chrono;
    // The moment is picked to tell the forms apart: an hour after noon separates the 12-hour from
    // the 24-hour clock, day 5 and month 1 show the order, and single digits show the padding.
    const LocalDateTime at = time_point_cast<microseconds>(sys_days{2027y / 1 / 5} + hours(21) +
                                                           minutes(4) + seconds(9));
    struct Case {
        const char* locale;
        const char* text;
    };
    for (const Case& c :
         {Case{"en-US", "1/5/2027 9:04:09 PM"}, Case{"", "1/5/2027 9:04:09 PM"},
          Case{"en-GB", "05/01/2027 21:04:09"}, Case{"fr-FR", "05/01/2027 21:04:09"},
          Case{"de-DE", "05.01.2027 21:04:09"}, Case{"ja-JP", "2027/01/05 21:04:09"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DateTimeExtension_New::format(at, c.locale), c.text);
        // The text has no fraction of a second, so reading it back gives an equal value only
        // because this moment is a whole second.
        EXPECT_EQ(DateTimeExtension_New::parse(c.text, c.locale), at);
    }
    // Midnight and noon on the twelve-hour clock.
    const LocalDateTime midnight = time_point_cast<microseconds>(sys_days{2027y / 12 / 31});
    // Hour 0 is written as 12 AM and hour 12 as 12 PM, so a reader that simply added 12 for PM
    // would turn noon into hour 24.
    EXPECT_EQ(DateTimeExtension_New::format(midnight, "en-US"), "12/31/2027 12:00:00 AM");
    EXPECT_EQ(DateTimeExtension_New::parse("12/31/2027 12:00:00 PM", "en-US"),
              midnight + hours(12));
    // After the empty text come a missing AM or PM, a month 13, a 30 February, an hour 13 on the
    // 12-hour clock, a stray letter at the end and a two-digit year. Each must be refused, not
    // repaired.
    for (const char* bad : {"", "1/5/2027 9:04:09", "13/5/2027 9:04:09 PM", "2/30/2027 9:04:09 PM",
                            "1/5/2027 13:04:09 PM", "1/5/2027 9:04:09 PMx", "1/5/27 9:04:09 PM"})
        EXPECT_FALSE(DateTimeExtension_New::parse(bad, "en-US")) << bad;
}

TEST_F(DailyReward, ClosingTheResultKeepsTheCalendarAfterCoinsAndClosesItAfterAPlane) {
    build();
    run(0.1);
    calendar->onCalim();  // day 0: coins
    // After coins this closes only the result and starts the coin burst; the calendar waits for
    // CloseRewardPannel.
    calendar->CloseReward();
    EXPECT_TRUE(active(calendar->daily_rewardpannel));
    EXPECT_FALSE(active(calendar->rewardPannel));
    EXPECT_TRUE(active(calendar->coincollectingParticle));
    EXPECT_TRUE(
        calendar->coincollectingParticle->child(1).getComponent<UIParticles>()->isPlaying());
    calendar->CloseRewardPannel();
    EXPECT_FALSE(active(calendar->daily_rewardpannel));

    calendar->Advance1day();  // the tester's shortcut: day 1 (a plane) at once
    EXPECT_TRUE(active(calendar->daily_rewardpannel));
    EXPECT_TRUE(active(calendar->claim));
    calendar->onCalim();
    // After a plane the same call closes both panels, so CloseRewardPannel is not needed here.
    calendar->CloseReward();
    EXPECT_FALSE(active(calendar->daily_rewardpannel));
    EXPECT_FALSE(active(calendar->rewardPannel));
}

}  // namespace
