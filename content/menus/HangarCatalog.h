#pragma once

#include <vector>

#include "engine/assets/Assets.h"

namespace content {

// What the hangar sells, plane by plane in the order of the plane catalogue ("planes"), from
// the asset "hangar":
//     {"planes": [{"planeID": 0, "enginePower": 30, "Speed": 28, "Handling": 75, "Weight": 20,
//                  "UnlockThroughCoins": false, "CoinsPrice": 0}, ...]}
// planeID: the plane's unlock id ("UnlockedPlayer" + planeID); the four stats run from 0 to 100;
// a plane not sold for coins is won otherwise (a level's gift, the daily reward). There is one
// entry per plane of the catalogue, and each id is used once.
struct HangarEntry {
    int planeID = 0;
    int enginePower = 0;
    int Speed = 0;
    int Handling = 0;
    int Weight = 0;
    bool UnlockThroughCoins = false;
    int CoinsPrice = 0;
};

std::vector<HangarEntry> readHangarCatalog(engine::AssetStore& assets);

}  // namespace content
