/*
 * Reads the ad settings from a JSON asset and shares them as one immutable object. Instance
 * returns the cached object if there is one; otherwise it fills a new one key by key and stores it
 * once all the reads have passed.
 */
#include "game/ads/AdsIDS.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace game {

std::shared_ptr<const AdsIDS> AdsIDS::instance;

namespace {

// A missing key leaves the default in place. A key of the wrong type, such as null for a string,
// makes get throw, which Instance catches.
template <typename T>
void read(const nlohmann::json& from, const char* name, T& into) {
    if (from.contains(name)) into = from.at(name).get<T>();
}

}  // namespace

std::shared_ptr<const AdsIDS> AdsIDS::Instance() {
    if (instance) return instance;
    engine::Engine* e = engine::Engine::currentOrNull();
    // Without a running engine nothing is cached or logged, so a later call can still load.
    if (!e) return nullptr;
    try {
        const nlohmann::json& j = e->assets().json("Ad ids");
        auto ids = std::make_shared<AdsIDS>();
        read(j, "adsEnabled", ids->adsEnabled);
        read(j, "TestAds", ids->TestAds);
        read(j, "OpenApp", ids->OpenApp);
        read(j, "admobAapID", ids->admobAapID);
        read(j, "admobBannerID", ids->admobBannerID);
        read(j, "admobBannerIDsmallnew", ids->admobBannerIDsmallnew);
        read(j, "admobBigBannerID", ids->admobBigBannerID);
        read(j, "admobAdeptiveBannerID", ids->admobAdeptiveBannerID);
        read(j, "admobIntertestialID", ids->admobIntertestialID);
        read(j, "admobStaticIntertestialID", ids->admobStaticIntertestialID);
        read(j, "admobRewadedAdId", ids->admobRewadedAdId);
        read(j, "appOpenID", ids->appOpenID);
        read(j, "UnityAdsID", ids->UnityAdsID);
        read(j, "InterstialPlaceMentID", ids->InterstialPlaceMentID);
        read(j, "RewardedPlacementId", ids->RewardedPlacementId);
        read(j, "placementIdBanner", ids->placementIdBanner);
        read(j, "AdmobSingelInterstialRequest", ids->AdmobSingelInterstialRequest);
        if (j.contains("testUnits")) {
            const nlohmann::json& t = j.at("testUnits");
            read(t, "application", ids->testApplication);
            read(t, "banner", ids->testBanner);
            read(t, "adaptiveBanner", ids->testAdaptiveBanner);
            read(t, "interstitial", ids->testInterstitial);
            read(t, "rewarded", ids->testRewarded);
            read(t, "appOpen", ids->testAppOpen);
        }
        // Published last: if a read throws halfway, the part-filled object is dropped and instance
        // stays null, so the next call tries again.
        instance = ids;
    } catch (const std::exception& ex) {
        engine::Log::error(std::string("Ad ids: ") + ex.what());
    }
    return instance;
}

}  // namespace game
