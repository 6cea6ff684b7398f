#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "game/rewards/RewardedVideoOffer.h"

namespace content::menus {

void videoOffer(engine::Button& button, const std::string& reward) {
    auto& offer = button.gameObject().addComponent<game::RewardedVideoOffer>();
    offer.reward = reward;
    bindClick(button, offer, "Watch");
}

}  // namespace content::menus
