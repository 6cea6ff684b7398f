#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The seven-day reward calendar of the main menu. One claim per 24 hours of the device's wall
// clock pays the next day of a fixed sequence (coins on days 0, 2 and 4, a plane on days 1, 3
// and 5, every plane and every level on day 6) and starts a wait shown as a live countdown.
// "RewardDay" counts the days claimed (the day the next claim pays); "SavedDate" holds, as
// local date text, the moment from which the next claim is allowed.
//
// States, all from the store: waiting ("SavedDate" in the future: countdown, back button, no
// claim button, the calendar stays closed at start), claimable ("SavedDate" absent, past or
// unreadable, "RewardDay" below 7: claim button, no back button, the calendar opens by itself
// at start) and finished ("RewardDay" 7 or more: the menu button is gone).
//
// The countdown reads "Wait For Reward \n" and the wait's whole hours, minutes and seconds as
// plain numbers ("5:3:9"); the hours are all of them, so a wait of more than a day (a clock set
// back) shows as such ("30:0:0"), and right after a claim made on a whole second it reads
// "24:0:0" for that second before "23:59:59". It never shows a wait that is over: the claim
// prompt does.
class DailyRewardNew : public engine::Script<DailyRewardNew> {
  public:
    static constexpr std::string_view typeName = "DailyRewardNew";
    static void inspect(engine::Inspector<DailyRewardNew>& t);

    using ObjectRef = engine::Handle<engine::GameObject>;

    // (scene) One object per day: child 0 is the highlight of the day to claim next, child 4
    // the claimed mark; a day may carry a looping tween.
    std::vector<ObjectRef> daysReward;
    std::vector<std::string> rewardSprite;  // one per day
    engine::Handle<engine::Image> TargetSprite;
    engine::Handle<engine::Text> timeDues;
    engine::Handle<engine::Text> rewardText;
    ObjectRef daily_rewardpannel;
    ObjectRef rewardPannel;
    ObjectRef claim;
    ObjectRef backBtn;
    ObjectRef dailyRewardBtn;
    ObjectRef coincollectingParticle;  // child 1 carries the coin burst

    void start() override;

    void onCalim();
    void CloseReward();
    void CloseRewardPannel();
    // A tester's shortcut: the wait is over at once.
    void Advance1day();
    void updateUi();

    engine::Routine CheckTimer();
    engine::Routine ClaimTimer();
    engine::Routine ClaimClosed();

    // "{0:D2}:{1:D2}:{2:D2}" of the span's hours, minutes and seconds components.
    static std::string GetFormattedTime(std::chrono::seconds span);
    // The countdown text for a wait still to run.
    static std::string countdownText(std::chrono::microseconds remaining);

    // The text of the result panel for the day a claim pays; empty outside 0 to 6.
    static std::string rewardTextFor(int day);

  private:
    // The claimable state of the calendar.
    void showClaimable();
    // Pays day `day` of the sequence and shows its text; nothing outside 0 to 6.
    void grant(int day);
};

}  // namespace game
