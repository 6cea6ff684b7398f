#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/AdNetwork.h"
#include "game/state/ListenerList.h"

namespace game {

// The second ad network on its own: initialisation, its interstitial, rewarded and banner
// placements, and the rewarded completion that pays the reward dispatcher. Survives scene
// changes; publishes itself in `Instance` when it starts.
class AdMobScript : public engine::Script<AdMobScript> {
  public:
    static constexpr std::string_view typeName = "AdMobScript";
    static void inspect(engine::Inspector<AdMobScript>& t);
    static inline engine::Handle<AdMobScript> Instance;

    std::string GAME_ID;
    std::string BANNER_PLACEMENT = "banner";
    std::string VIDEO_PLACEMENT = "Interstitial_Android";
    std::string REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
    std::string adUnitId;
    bool testMode = true;
    bool showBanner = false;
    // Hears every message DebugLog writes.
    static inline std::vector<std::function<void(const std::string&)>> OnDebugLog;

    void awake() override;
    void start() override;

    void Initialize();
    void LoadNonRewardedAd();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void ShowUnityRewardedVideo();
    void ShowIntertitialUnity();
    void ToggleBanner();
    void OnGameIDFieldChanged(std::string text);
    void DebugLog(std::string message);

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<engine::AdBanner> banner_;

  public:
    void onDestroy() override { *alive_ = false; }
};

}  // namespace game
