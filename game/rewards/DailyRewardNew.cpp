/*
 * Runs a seven-step reward calendar whose lasting state is two stored keys: a day counter and the
 * date from which the next claim is allowed. Starting draws the calendar and launches CheckTimer,
 * which shows either the countdown or the claim prompt. A claim stores the new date, pays the
 * current day, raises the counter and launches ClaimTimer, which reads that date back. Closing the
 * result panel redraws the calendar from the raised counter.
 */
#include "game/rewards/DailyRewardNew.h"

#include <fmt/format.h>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Tween.h"
#include "game/gameplay/Payouts.h"
#include "game/rewards/DateTimeExtension_New.h"
#include "game/services/events_manager.h"

namespace game {

namespace {

using namespace std::chrono;
using engine::Prefs;

constexpr const char* kRewardDay = "RewardDay";
constexpr const char* kSavedDate = "SavedDate";
// Counter values 0 to 6 name the day to pay next; from 7 on there is none left.
constexpr int kDays = 7;
constexpr int kPlanes = 15;

using engine::setActive;

void unlockPlane(int number) {
    // The number becomes part of the key, so plane 12 is stored under "UnlockedPlayer12".
    Prefs::setString("UnlockedPlayer" + std::to_string(number), "Purchased");
}

void unlockAllplanes() {
    // Covers planes 0 to 14, including 9, 12 and 13 from the earlier days, for which the same
    // value is simply written again.
    for (int n = 0; n < kPlanes; ++n) unlockPlane(n);
    Prefs::setInt("unlockLevels", 1);
}

// Positive while waiting, zero or negative once the date is reached. Both sides are local
// wall-clock time, so setting the device clock changes the wait.
microseconds remainingUntil(LocalDateTime target) {
    return target - DateTimeExtension_New::Now();
}

}  // namespace

void DailyRewardNew::inspect(engine::Inspector<DailyRewardNew>& t) {
    using D = DailyRewardNew;
    t.field("daysReward", &D::daysReward)
        .field("rewardSprite", &D::rewardSprite)
        .field("TargetSprite", &D::TargetSprite)
        .field("timeDues", &D::timeDues)
        .field("rewardText", &D::rewardText)
        .field("daily_rewardpannel", &D::daily_rewardpannel)
        .field("rewardPannel", &D::rewardPannel)
        .field("claim", &D::claim)
        .field("backBtn", &D::backBtn)
        .field("dailyRewardBtn", &D::dailyRewardBtn)
        .field("coincollectingParticle", &D::coincollectingParticle)
        .op("onCalim", &D::onCalim)
        .op("CloseReward", &D::CloseReward)
        .op("CloseRewardPannel", &D::CloseRewardPannel)
        .op("Advance1day", &D::Advance1day)
        .op("updateUi", &D::updateUi)
        .op("CheckTimer", &D::CheckTimer)
        .op("ClaimTimer", &D::ClaimTimer)
        .op("ClaimClosed", &D::ClaimClosed);
}

// These amounts and plane names are only text. What is paid is decided in grant, so a change to
// one switch needs the matching change in the other.
std::string DailyRewardNew::rewardTextFor(int day) {
    const std::string lead = "Congratulations!! \nYou Got ";
    switch (day) {
        case 0:
            return lead + "500" + " Coins";
        case 1:
            return lead + "ALIEN JET PlANE";
        case 2:
            return lead + "5000" + " Coins";
        case 3:
            return lead + "Cargo A-400 Plane";
        case 4:
            return lead + "25000" + " Coins";
        case 5:
            return lead + "HELICOPTER";
        case 6:
            return "Congratulations!! \nAll GAME UNLOCKED";
        default:
            return {};
    }
}

// Hours wrap at a full day: 90061 seconds, which is a day, an hour, a minute and a second, gives
// "01:01:01".
std::string DailyRewardNew::GetFormattedTime(seconds span) {
    // The span's components, as a time span reports them (the days are not among them).
    const auto h = duration_cast<hours>(span) % 24;
    const auto m = duration_cast<minutes>(span) % 60;
    const auto s = span % 60;
    return fmt::format("{:02}:{:02}:{:02}", h.count(), m.count(), s.count());
}

std::string DailyRewardNew::countdownText(microseconds remaining) {
    // The fraction is dropped, so 3909.4 seconds reads "1:5:9" and the last 0.4 seconds of a wait
    // reads "0:0:0".
    const auto whole = duration_cast<seconds>(remaining);
    return "Wait For Reward \n" + std::to_string(duration_cast<hours>(whole).count()) + ":" +
           std::to_string((duration_cast<minutes>(whole) % 60).count()) + ":" +
           std::to_string((whole % 60).count());
}

void DailyRewardNew::start() {
    // Drawn here because CheckTimer redraws the days only once a claim is possible, not while
    // waiting.
    updateUi();
    startRoutine(CheckTimer());
}

void DailyRewardNew::updateUi() {
    const int rewardDay = Prefs::getInt(kRewardDay);
    for (std::size_t i = 0; i < daysReward.size(); ++i) {
        engine::GameObject* day = daysReward[i].get();
        if (!day) continue;
        engine::GameObject* highlight = day->childCount() > 0 ? &day->child(0) : nullptr;
        engine::GameObject* claimed = day->childCount() > 4 ? &day->child(4) : nullptr;
        // Both marks are cleared first, so the branches below only switch on what applies. With a
        // counter of 3, days 0 to 2 get the claimed mark, day 3 the highlight, and days 4 to 6
        // neither.
        if (highlight) highlight->setActive(false);
        if (claimed) claimed->setActive(false);
        auto* tween = day->getComponent<engine::Tween>();
        const int index = static_cast<int>(i);
        if (index < rewardDay) {
            if (claimed) claimed->setActive(true);
            if (tween) tween->rewind();
        } else if (index == rewardDay) {
            if (highlight) highlight->setActive(true);
            if (TargetSprite && i < rewardSprite.size()) TargetSprite->sprite = rewardSprite[i];
            if (tween) tween->play();
        }
    }
    if (rewardDay > kDays - 1) setActive(dailyRewardBtn, false);
}

void DailyRewardNew::grant(int day) {
    switch (day) {
        case 0:
            payCoins(500);
            break;
        case 1:
            unlockPlane(12);
            break;
        case 2:
            payCoins(5000);
            break;
        case 3:
            unlockPlane(9);
            break;
        case 4:
            payCoins(25000);
            break;
        case 5:
            unlockPlane(13);
            break;
        case 6:
            unlockAllplanes();
            break;
        default:
            return;  // no reward, and the text stays as it was
    }
    if (rewardText) rewardText->text = rewardTextFor(day);
}

void DailyRewardNew::onCalim() {
    // 1440 minutes are 24 hours. The date has to be stored before ClaimTimer starts, since that
    // routine reads it once and keeps it.
    DateTimeExtension_New::SaveDate_New(DateTimeExtension_New::Now() + minutes(1440), kSavedDate);
    // Read once, so the day that is paid and the day that is counted are the same.
    const int rewardDay = Prefs::getInt(kRewardDay);
    grant(rewardDay);
    // The analytics component lives for the whole run; should it be missing all the same, the
    // claim is counted rather than left half done (a day paid and not counted is paid twice).
    if (events_manager* events = events_manager::instance.get()) events->DailyReward_Claim();
    Prefs::setInt(kRewardDay, rewardDay + 1);
    setActive(rewardPannel, true);
    startRoutine(ClaimTimer());
}

void DailyRewardNew::showClaimable() {
    updateUi();
    setActive(claim, true);
    setActive(backBtn, false);
    // Once the counter reaches 7 the panel is closed, as there is no further day to offer.
    setActive(daily_rewardpannel, Prefs::getInt(kRewardDay) < kDays);
    if (timeDues) timeDues->text = "You can Claim Now";
}

engine::Routine DailyRewardNew::CheckTimer() {
    // A missing or unreadable date comes back as the present moment, which leaves nothing to wait
    // for and makes the day claimable at once.
    const LocalDateTime target = DateTimeExtension_New::GetSavedDate_New(kSavedDate);
    microseconds remaining = remainingUntil(target);
    if (remaining > microseconds::zero()) {
        setActive(claim, false);
        setActive(backBtn, true);
        setActive(daily_rewardpannel, false);
    } else {
        showClaimable();
    }
    for (;;) {
        if (remaining <= microseconds::zero()) {
            showClaimable();
            co_return;
        }
        // Worked out from the clock on every pass and not by subtracting a second, so late frames
        // or a long pause do not make the countdown drift.
        remaining = remainingUntil(target);
        // A wait that has just run out shows the claim prompt, not a negative countdown.
        if (remaining <= microseconds::zero()) continue;
        if (timeDues) timeDues->text = countdownText(remaining);
        co_await engine::wait::seconds(1);
    }
}

// Follows the wait after a claim. Unlike CheckTimer it does not touch the calendar panel, so the
// panel stays as it was when the claim was made.
engine::Routine DailyRewardNew::ClaimTimer() {
    const LocalDateTime target = DateTimeExtension_New::GetSavedDate_New(kSavedDate);
    microseconds remaining = remainingUntil(target);
    auto claimable = [this] {
        updateUi();
        if (timeDues) timeDues->text = "You can Claim Now";
    };
    if (remaining > microseconds::zero()) {
        setActive(claim, false);
        setActive(backBtn, true);
    } else {
        claimable();
    }
    for (;;) {
        if (remaining <= microseconds::zero()) {
            claimable();
            co_return;
        }
        remaining = remainingUntil(target);
        // Back to the test at the top, which shows the prompt and ends the routine.
        if (remaining <= microseconds::zero()) continue;
        if (timeDues) timeDues->text = countdownText(remaining);
        co_await engine::wait::seconds(1);
    }
}

void DailyRewardNew::CloseReward() {
    const int rewardDay = Prefs::getInt(kRewardDay);
    // The claim has already raised the counter, so 1, 3 and 5 here stand for days 0, 2 and 4.
    if (rewardDay == 1 || rewardDay == 3 || rewardDay == 5) {
        // A coin day was just claimed: the coin burst plays over the calendar, which stays.
        setActive(coincollectingParticle, true);
        if (engine::GameObject* burst = coincollectingParticle.get();
            burst && burst->childCount() > 1)
            if (auto* emitter = burst->child(1).getComponent<engine::UIParticles>())
                emitter->play();
        setActive(rewardPannel, false);
        updateUi();
        startRoutine(ClaimClosed());
        return;
    }
    setActive(rewardPannel, false);
    setActive(daily_rewardpannel, false);
    // The calendar redrawn from the new day: after the last day its menu button goes now,
    // not at the next visit.
    updateUi();
}

engine::Routine DailyRewardNew::ClaimClosed() {
    co_await engine::wait::seconds(3);
    updateUi();
}

void DailyRewardNew::CloseRewardPannel() {
    setActive(coincollectingParticle, false);
    if (engine::GameObject* burst = coincollectingParticle.get(); burst && burst->childCount() > 1)
        if (auto* emitter = burst->child(1).getComponent<engine::UIParticles>()) emitter->play();
    setActive(daily_rewardpannel, false);
}

void DailyRewardNew::Advance1day() {
    Prefs::deleteKey(kSavedDate);
    // Running timers hold the old date in a local variable and would go on writing their countdown
    // to the same label. The key is deleted before the restart, so the new CheckTimer finds no
    // date to wait for.
    stopAllRoutines();
    updateUi();
    startRoutine(CheckTimer());
}

}  // namespace game
