#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The lottery's pointer: a 2D trigger area the strip's cards pass under. The card that enters
// it last is the prize: its number (from its tag, "0" to "9"), its coins, and its picture on
// the lottery's result image. Anything with another tag changes nothing.
class TriggeringScript : public engine::Script<TriggeringScript> {
  public:
    static constexpr std::string_view typeName = "TriggeringScript";
    static void inspect(engine::Inspector<TriggeringScript>& t);

    static inline engine::Handle<TriggeringScript> Instance;

    int prize = 0;        // card number, 0 to 9
    int rewardprize = 0;  // coins of that card

    void onEnable() override;
    void start() override;
    void onTriggerEnter2D(engine::TriggerArea2D& other) override;

    // The coins of a card by number; nothing for a number outside 0 to 9.
    static std::optional<int> coinsOfCard(int card);
    // The card number of a tag "0" to "9".
    static std::optional<int> cardOfTag(std::string_view tag);
};

}  // namespace game
