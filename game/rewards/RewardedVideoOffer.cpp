#include "game/rewards/RewardedVideoOffer.h"

#include "engine/ui/Notices.h"
#include "game/gameplay/OptionalPartners.h"

namespace game {

void RewardedVideoOffer::inspect(engine::Inspector<RewardedVideoOffer>& t) {
    t.field("reward", &RewardedVideoOffer::reward).op("Watch", &RewardedVideoOffer::Watch);
}

void RewardedVideoOffer::Watch() {
    if (partners::showRewardedVideo()) return;
    engine::Notices::of(engine()).post("No video can be shown right now, so there is no " + reward +
                                       " for one.");
}

}  // namespace game
