/*
 * Three independent scripts: the label polls the balance, so a payment need not notify it, while
 * the other two act once on being enabled or waking.
 */
#include "game/rewards/CashUpdate.h"

#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"
#include "game/state/my_SaveData.h"

namespace game {

void CashUpdate::update() {
    if (engine::Text* text = CashText.get())
        text->text = std::to_string(my_SaveData::Instance().Coins());
}

void CoinsAnim::inspect(engine::Inspector<CoinsAnim>& t) {
    t.field("happyParticle", &CoinsAnim::happyParticle).op("Play", &CoinsAnim::Play);
}

void CoinsAnim::onEnable() {
    invoke("Play", 2.5f);
}

void CoinsAnim::Play() {
    if (engine::GameObject* go = happyParticle.get())
        if (auto* particles = go->getComponent<engine::ParticleSystem>()) particles->play();
}

void RemoveRewardBtn::awake() {
    // Checked only on waking, so a reward gained later does not hide the button at that moment.
    if (engine::Prefs::getInt(stringName, 0) == 1) gameObject().setActive(false);
}

}  // namespace game
