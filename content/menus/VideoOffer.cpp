/*
 * Turns a button into a rewarded video offer: the id goes on both added components, and a click
 * calls Watch on the offer.
 */
#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "game/rewards/RewardManager.h"
#include "game/rewards/RewardedVideoOffer.h"

namespace content::menus {

void videoOffer(engine::Button& button, const std::string& reward, int rewardId) {
    button.gameObject().addComponent<game::IdSetter>().ID = rewardId;
    auto& offer = button.gameObject().addComponent<game::RewardedVideoOffer>();
    offer.reward = reward;
    offer.ID = rewardId;
    bindClick(button, offer, "Watch");
}

}  // namespace content::menus
