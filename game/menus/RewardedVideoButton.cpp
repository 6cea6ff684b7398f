/*
 * Turns a button press into a request for a rewarded video, and into a notice when none was shown.
 * The order matters: the reward identifier is handed over first, then the ad is requested, then
 * the ads manager's flag tells the outcome.
 */
#include "game/menus/RewardedVideoButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Notices.h"
#include "game/ads/AdsManager.h"
#include "game/rewards/RewardManager.h"

namespace game {

void RewardedVideoButton::inspect(engine::Inspector<RewardedVideoButton>& t) {
    t.field("ID", &RewardedVideoButton::ID)
        .field("unavailableNotice", &RewardedVideoButton::unavailableNotice)
        .field("noticeSeconds", &RewardedVideoButton::noticeSeconds)
        .op("ShowRewardedVideo", &RewardedVideoButton::ShowRewardedVideo)
        .op("HideNotice", &RewardedVideoButton::HideNotice);
}

bool RewardedVideoButton::askForVideo(engine::GameObject& button, int id) {
    // A setter on the button takes precedence, and `id` is then not used.
    if (IdSetter* setter = button.getComponent<IdSetter>())
        setter->GetId();
    else if (RewardManager* rewards = RewardManager::Instance.get())
        rewards->Request(id);
    AdsManager* ads = AdsManager::Instance.get();
    if (ads) ads->ShowRewardedAds();
    // Read straight after the call, so the flag has to be set by the time ShowRewardedAds returns.
    if (ads && ads->rewardedShown) return true;
    // No fill, no network or no service: nothing is paid, and the request is withdrawn so
    // that a late video cannot pay it.
    if (RewardManager* rewards = RewardManager::Instance.get()) rewards->armed = false;
    engine::Log::info("Rewarded video unavailable");
    return false;
}

void RewardedVideoButton::ShowRewardedVideo() {
    if (askForVideo(gameObject(), ID)) return;
    if (engine::GameObject* notice = unavailableNotice.get()) {
        notice->setActive(true);
        // A second press drops the pending hide, so the notice stays for the full time counted
        // from the latest press.
        cancelInvoke("HideNotice");
        invoke("HideNotice", noticeSeconds);
    } else {
        engine::Notices::of(engine()).post("No video is available right now; nothing was granted.");
    }
}

void RewardedVideoButton::HideNotice() {
    if (engine::GameObject* notice = unavailableNotice.get()) notice->setActive(false);
}

}  // namespace game
