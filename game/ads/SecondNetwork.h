#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdNetwork.h"

namespace game {

// The second ad network as its client presents itself: ads by placement name. A placement is
// loaded once and shown once; showing it reports how it ended ("COMPLETED" for a rewarded
// video watched to the end, "SKIPPED" otherwise). Both `AdsManager` and `AdMobScript` go through
// the one set of placements, as both talk to the one client.
class SecondNetwork {
  public:
    enum class ShowCompletionState { COMPLETED, SKIPPED };
    struct Listener {
        std::function<void(const std::string& placement)> loaded;
        std::function<void(const std::string& placement, const engine::AdError&)> loadFailed;
        std::function<void(const std::string& placement, const engine::AdError&)> showFailed;
        std::function<void(const std::string& placement)> showStart;
        std::function<void(const std::string& placement, ShowCompletionState)> showComplete;
    };

    static void Load(const std::string& placement, Listener listener = {});
    // False (and `showFailed` hears why) when the placement has nothing loaded.
    static bool Show(const std::string& placement, Listener listener = {});
    static bool IsLoaded(const std::string& placement);
    static bool IsInitialized();
    static void Initialize(const std::string& gameId, bool testMode,
                           std::function<void(std::optional<engine::AdError>)> done);
    // Forgets every placement (a new engine, in tests).
    static void Reset();
};

}  // namespace game
