/*
 * Reads the hangar asset into a list of HangarEntry, in file order, and reports bad input through
 * the reader's fail under the key at fault. Each entry is checked on its own first, then the total
 * against the plane catalogue.
 */
#include "content/menus/HangarCatalog.h"

#include <fmt/format.h>

#include <set>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/PlaneCatalog.h"

namespace content {

namespace {

constexpr const char* kAsset = "hangar";

int stat(const AssetReader& r, const char* key) {
    const int v = r.integer(key);
    if (v < 0 || v > 100) r.fail(key, "a stat runs from 0 to 100");
    return v;
}

}  // namespace

std::vector<HangarEntry> readHangarCatalog(engine::AssetStore& assets) {
    const AssetReader top(kAsset, assets.json(kAsset));
    std::vector<HangarEntry> out;
    std::set<int> ids;
    for (const AssetReader& r : top.objects("planes")) {
        HangarEntry h;
        h.planeID = r.integer("planeID");
        if (h.planeID < 0) r.fail("planeID", "must not be negative");
        // insert gives false in second when the id is already there, so the later of two equal ids
        // is the one reported.
        if (!ids.insert(h.planeID).second)
            r.fail("planeID", fmt::format("id {} is used twice", h.planeID));
        h.enginePower = stat(r, "enginePower");
        h.Speed = stat(r, "Speed");
        h.Handling = stat(r, "Handling");
        h.Weight = stat(r, "Weight");
        h.UnlockThroughCoins = r.flag("UnlockThroughCoins");
        h.CoinsPrice = r.integer("CoinsPrice");
        if (h.CoinsPrice < 0) r.fail("CoinsPrice", "must not be negative");
        r.finish();
        out.push_back(h);
    }
    top.finish();
    // Both a shortage and a surplus of planes are reported.
    if (out.size() != static_cast<std::size_t>(kPlaneCount))
        top.fail("planes",
                 fmt::format("has {} planes; the catalogue has {}", out.size(), kPlaneCount));
    return out;
}

}  // namespace content
