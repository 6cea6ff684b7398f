#include "game/menus/RewardedVideoButton.h"

#include <string>

#include "engine/log/Log.h"
#include "game/gameplay/OptionalPartners.h"

namespace game {

namespace {

constexpr std::string_view kRewardDispatcher = "RewardManager";

}  // namespace

void RewardedVideoButton::inspect(engine::Inspector<RewardedVideoButton>& t) {
    t.field("ID", &RewardedVideoButton::ID)
        .field("unavailableNotice", &RewardedVideoButton::unavailableNotice)
        .field("noticeSeconds", &RewardedVideoButton::noticeSeconds)
        .op("ShowRewardedVideo", &RewardedVideoButton::ShowRewardedVideo)
        .op("HideNotice", &RewardedVideoButton::HideNotice);
}

void RewardedVideoButton::ShowRewardedVideo() {
    if (engine::Behaviour* dispatcher = OptionalPartners::find(kRewardDispatcher))
        dispatcher->type().set(*dispatcher, "ID", std::to_string(ID));
    if (OptionalPartners::call(partners::kAdService, "ShowRewardedAds")) return;
    engine::Log::info("Rewarded video unavailable: no ad service");
    if (engine::GameObject* notice = unavailableNotice.get()) {
        notice->setActive(true);
        cancelInvoke("HideNotice");
        invoke("HideNotice", noticeSeconds);
    }
}

void RewardedVideoButton::HideNotice() {
    if (engine::GameObject* notice = unavailableNotice.get()) notice->setActive(false);
}

}  // namespace game
