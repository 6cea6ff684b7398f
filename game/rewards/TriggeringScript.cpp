/*
 * Turns the tag of an entering object into a card number and uses that number as the index into
 * both the coin table and the lottery's pictures. Each later card overwrites the result.
 */
#include "game/rewards/TriggeringScript.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/TriggerArea2D.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/LotteryHorizontal.h"

namespace game {

void TriggeringScript::inspect(engine::Inspector<TriggeringScript>& t) {
    t.field("prize", &TriggeringScript::prize).field("rewardprize", &TriggeringScript::rewardprize);
}

std::optional<int> TriggeringScript::coinsOfCard(int card) {
    static constexpr int kCoins[] = {1000, 50, 2500, 100, 5000, 250, 10000, 500, 750, 25000};
    if (card < 0 || card >= static_cast<int>(std::size(kCoins))) return std::nullopt;
    return kCoins[card];
}

std::optional<int> TriggeringScript::cardOfTag(std::string_view tag) {
    // Exactly one digit counts: "7" gives 7, while "07", "12" and an empty tag give nothing.
    if (tag.size() != 1 || tag[0] < '0' || tag[0] > '9') return std::nullopt;
    return tag[0] - '0';
}

void TriggeringScript::onEnable() {
    Instance = this;
}

void TriggeringScript::start() {
    Instance = this;
}

void TriggeringScript::onTriggerEnter2D(engine::TriggerArea2D& other) {
    const std::optional<int> card = cardOfTag(other.gameObject().tag());
    if (!card) return;
    prize = *card;
    // Dereferenced without a test because cardOfTag yields only 0 to 9 and the table has ten
    // entries; tag "4" gives 5000.
    rewardprize = *coinsOfCard(*card);
    if (LotteryHorizontal* lottery = LotteryHorizontal::Instance.get()) {
        const auto index = static_cast<std::size_t>(*card);
        // Without a picture for the card the old sprite stays, although the prize has already
        // changed.
        if (lottery->rewardPannel && index < lottery->cardImage.size())
            lottery->rewardPannel->sprite = lottery->cardImage[index];
    }
    engine::Log::info("Prize " + std::to_string(prize));
    engine::Log::info("Reward Prize " + std::to_string(rewardprize));
}

}  // namespace game
