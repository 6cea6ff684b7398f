#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdsIDS.h"
#include "game/state/ListenerList.h"

namespace game {

// The one service through which the game asks for advertisements: banners, interstitials,
// rewarded videos and the app-open ad of the mobile client, with the second network's
// interstitial and rewarded placements as the fallback when the first has nothing loaded.
// Created with the services of the first scene, it publishes itself in `Instance` (and as the
// "AdsManager" partner) and survives every scene change.
class AdsManager : public engine::Script<AdsManager> {
  public:
    static constexpr std::string_view typeName = "AdsManager";
    static void inspect(engine::Inspector<AdsManager>& t);
    static inline engine::Handle<AdsManager> Instance;

    enum BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

    std::string admobAapID, admobBannerID, admobBannerIDsmallnew, admobBigBannerID,
        admobAdeptiveBannerID, admobIntertestialID, admobStaticIntertestialID, admobRewadedAdId,
        appOpenId, UnityAdsID, InterstialsAdsPlaceMentID, RewardedPlacementId, adUnitId;
    bool UnityTestAds = false;
    bool adsEnabled = false;
    bool showAppOpen = false;

    std::shared_ptr<engine::AdBanner> bannerView, smallbannerviewnew, bigbannerview;
    std::shared_ptr<engine::SimulatedAd> interstitial, staticinterstitial, AdmobRewardVideo,
        appOpenAd;
    engine::Handle<engine::GameObject> Adsfeature;  // (scene) shown before an app-open ad
    engine::Handle<engine::GameObject> Adsreward;   // (scene) shown before a rewarded ad
    std::shared_ptr<const AdsIDS> adsIds;

    std::chrono::hours TIMEOUT{4};
    engine::Platform::WallClock::time_point expireTime{};

    // Read by the banner backdrop.
    bool HasSmartbanner = false;
    bool showBannerBackground = true;
    int smallBanneradPosition = static_cast<int>(engine::AdPosition::Bottom);
    int bigBanneradPosition = static_cast<int>(engine::AdPosition::BottomLeft);
    int adeptiveBanneradPosition = static_cast<int>(engine::AdPosition::Top);

    // Run when a mobile-client rewarded video grants its reward.
    ListenerList OnUserEarnedReward;
    // Whether the last ShowRewardedAds put a video on the screen (a reward button says so
    // when it did not).
    bool rewardedShown = false;

    void awake() override;
    void onEnable() override;
    void start() override;

    void ShowInterstialAds();
    void MainAdmob();
    void StaticMainAdmob();
    void RequestInterstitial();
    void RequestStaticInterstitial();
    void ShowIntertitialUnity();
    void interForTut();
    void ShowRewardedAds();
    void ShowAdmobRewardAds();
    void ShowUnityRewardedVideo();
    void RequestRewardedVideo();
    void TopBannerAdmob();
    void TopAdeptiveBanner();
    void RequestAdeptiveBanner();
    void TopBannerAdmobsmallnew();
    void Show_Big_Banner();
    // `size`: 0 the standard banner, 1 a smart (full-width) banner, 2 the medium rectangle.
    void RequestBanner(int size, int position);
    void DestoryBanner();
    void DestorySmallBanner();
    void DestoryBannersmallnew();
    void DestorybIGBanner();
    void DestroyBannerUnity();
    void LoadAd();
    void ShowAppOpen();
    void ShowAdIfAvailable();
    void AppOpenDestroyAd();
    engine::Routine WaitforRewardAds();

  private:
    engine::Routine AppOpenRoutine();
    engine::Routine UnityInterstitialAfter();
    engine::Routine TutorialInterstitialAfter();
    void loadInterstitial(bool isStatic);
    void showFullScreen(std::shared_ptr<engine::SimulatedAd>& slot, bool isStatic);
    void bannerLoaded(engine::AdBanner& banner, BannerAdTypes kind);
    void bannerGone(BannerAdTypes kind);
    void secondNetworkCompleted(const std::string& placement, bool completed);
    bool appOpenReady() const;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    void onDestroy() override { *alive_ = false; }
};

}  // namespace game
