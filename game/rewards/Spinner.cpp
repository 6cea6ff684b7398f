/*
 * Publishes the panel that was enabled last in `Instance` and refreshes its back button and spin
 * count on each enable. The other references are only held and listed for inspection here, for the
 * wheel to reach through `Instance`.
 */
#include "game/rewards/Spinner.h"

#include <string>

#include "engine/store/KeyValueStore.h"

namespace game {

void Spinner::inspect(engine::Inspector<Spinner>& t) {
    t.field("rewardPannel", &Spinner::rewardPannel)
        .field("spinAdBtn", &Spinner::spinAdBtn)
        .field("buyBtn", &Spinner::buyBtn)
        .field("clickSpin", &Spinner::clickSpin)
        .field("spinlock", &Spinner::spinlock)
        .field("spinunlock", &Spinner::spinunlock)
        .field("particle", &Spinner::particle)
        .field("coinCollectAnim", &Spinner::coinCollectAnim)
        .field("spin12Wheel", &Spinner::spin12Wheel)
        .field("Menus", &Spinner::Menus)
        .field("getNow", &Spinner::getNow)
        .field("backbtn", &Spinner::backbtn)
        .field("spinNow", &Spinner::spinNow)
        .field("rewardedText", &Spinner::rewardedText)
        .field("spinAvailableText", &Spinner::spinAvailableText);
}

void Spinner::onEnable() {
    Instance = this;
    if (engine::GameObject* back = backbtn.get()) back->setActive(true);
    // Read straight from the stored preference, so a new count must be stored before the panel is
    // enabled to appear here.
    if (spinAvailableText)
        spinAvailableText->text = std::to_string(engine::Prefs::getInt("spinavailabe"));
}

}  // namespace game
