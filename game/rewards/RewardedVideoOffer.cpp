/*
 * Asks for a video under this button's identifier and tells the player when none can be had; it
 * grants nothing itself, since paying is left to the reward dispatcher.
 */
#include "game/rewards/RewardedVideoOffer.h"

#include "engine/ui/Notices.h"
#include "game/menus/RewardedVideoButton.h"

namespace game {

void RewardedVideoOffer::inspect(engine::Inspector<RewardedVideoOffer>& t) {
    t.field("reward", &RewardedVideoOffer::reward)
        .field("ID", &RewardedVideoOffer::ID)
        .op("Watch", &RewardedVideoOffer::Watch);
}

void RewardedVideoOffer::Watch() {
    if (RewardedVideoButton::askForVideo(gameObject(), ID)) return;
    engine::Notices::of(engine()).post("No video is available right now, so there is no " + reward +
                                       " for one.");
}

}  // namespace game
