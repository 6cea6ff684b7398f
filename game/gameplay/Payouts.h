#pragma once

#include <cstdint>
#include <limits>

#include "game/state/my_SaveData.h"

namespace game {

// Balances are 32-bit values in the store. An addition that would pass a limit stops at the
// limit instead of wrapping: a wrapped balance is corrupted data (and signed overflow is
// undefined behaviour).
inline int saturatingAdd(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Adds to the saved coin balance (written at once; the coin listeners hear of it).
inline void payCoins(int amount) {
    my_SaveData& save = my_SaveData::Instance();
    save.Coins(saturatingAdd(save.Coins(), amount));
}

// Adds to the saved gem balance.
inline void payGems(int amount) {
    my_SaveData& save = my_SaveData::Instance();
    save.Gems(saturatingAdd(save.Gems(), amount));
}

}  // namespace game
