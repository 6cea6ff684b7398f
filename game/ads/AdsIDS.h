#pragma once

#include <memory>
#include <string>

namespace game {

// The ad service's settings: the asset "Ad ids" (assets/Ad ids.json), with the defaults below
// for what it leaves out. Every unit identifier, placement and game identifier lives there;
// none is written into the code.
struct AdsIDS {
    bool adsEnabled = true;
    bool TestAds = true;
    bool OpenApp = true;
    std::string admobAapID, admobBannerID, admobBannerIDsmallnew, admobBigBannerID,
        admobAdeptiveBannerID, admobIntertestialID, admobStaticIntertestialID, admobRewadedAdId,
        appOpenID;
    std::string UnityAdsID, InterstialPlaceMentID, RewardedPlacementId;
    std::string placementIdBanner = "Banner_Android";
    bool AdmobSingelInterstialRequest = false;

    // The first client's published sample identifiers, used in test mode (the asset's
    // "testUnits" block: "application", "banner", "adaptiveBanner", "interstitial",
    // "rewarded", "appOpen").
    std::string testApplication, testBanner, testAdaptiveBanner, testInterstitial, testRewarded,
        testAppOpen;

    // Loaded once from the running engine's assets; null when the asset is missing or
    // malformed (the error is logged once).
    static std::shared_ptr<const AdsIDS> instance;
    static std::shared_ptr<const AdsIDS> Instance();
};

}  // namespace game
