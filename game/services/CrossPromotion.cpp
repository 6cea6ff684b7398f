/*
 * Cycles through promotion buttons by switching their objects on and off, and turns a click into
 * an opened link. onEnable() gives the buttons their icons before it starts Rotate(), and both
 * work on the same CrossPromo list that a click's number indexes.
 */
#include "game/services/CrossPromotion.h"

#include "engine/services/AnalyticsClient.h"
#include "game/menus/SettingLink.h"

namespace game {

void CrossPromotion::inspect(engine::Inspector<CrossPromotion>& t) {
    t.field("TimeInterval", &CrossPromotion::TimeInterval)
        .op("CrossPromotionButton", &CrossPromotion::CrossPromotionButton)
        .op("TopBanner", &CrossPromotion::TopBanner);
}

void CrossPromotion::onEnable() {
    for (CP_Data& promo : CrossPromo)
        if (engine::Button* b = promo.Button.get())
            if (auto* image = b->gameObject().getComponent<engine::Image>())
                image->sprite = promo.GameIcon;
    startRoutine(Rotate());
}

engine::Routine CrossPromotion::Rotate() {
    std::size_t index = 0;
    while (enabled()) {
        // Wraps after the last entry, so three entries run 0, 1, 2, 0. An empty list leaves the
        // index at 0, and the bounds test below then shows nothing.
        if (index >= CrossPromo.size()) index = 0;
        for (CP_Data& promo : CrossPromo)
            if (engine::Button* b = promo.Button.get()) b->gameObject().setActive(false);
        // An entry without a button still takes its turn, leaving the row blank for one interval.
        if (index < CrossPromo.size())
            if (engine::Button* b = CrossPromo[index].Button.get()) b->gameObject().setActive(true);
        ++index;
        co_await engine::wait::realSeconds(TimeInterval);
    }
}

void CrossPromotion::CrossPromotionButton(int buttonNum) {
    if (buttonNum < 0 || static_cast<std::size_t>(buttonNum) >= CrossPromo.size()) return;
    const CP_Data& promo = CrossPromo[static_cast<std::size_t>(buttonNum)];
    openSettingLink("promoted game page", promo.GameLink);
    // Positions 0 to 2 log a click; later ones open their link without an event.
    if (buttonNum <= 2) engine::AnalyticsClient::logEvent("cp_" + promo.ShortName + "_clicked");
}

}  // namespace game
