/*
 * Runs the second ad network through SecondNetwork: awake copies the settings, then start
 * initialises the network, requests a rewarded video and publishes the instance last. Loads and
 * the rewarded show carry listeners that log their outcome, and a completed rewarded video pays
 * the reward dispatcher and loads the next one. Callbacks may outlive the object, so they hold a
 * shared flag that onDestroy clears and test it before touching a member.
 */
#include "game/ads/AdMobScript.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdsIDS.h"
#include "game/ads/SecondNetwork.h"
#include "game/rewards/RewardManager.h"

namespace game {

void AdMobScript::inspect(engine::Inspector<AdMobScript>& t) {
    using A = AdMobScript;
    t.field("GAME_ID", &A::GAME_ID)
        .field("BANNER_PLACEMENT", &A::BANNER_PLACEMENT)
        .field("VIDEO_PLACEMENT", &A::VIDEO_PLACEMENT)
        .field("REWARDED_VIDEO_PLACEMENT", &A::REWARDED_VIDEO_PLACEMENT)
        .field("adUnitId", &A::adUnitId)
        .field("testMode", &A::testMode)
        .field("showBanner", &A::showBanner)
        .op("Initialize", &A::Initialize)
        .op("LoadNonRewardedAd", &A::LoadNonRewardedAd)
        .op("LoadRewardedAd", &A::LoadRewardedAd)
        .op("ShowRewardedAd", &A::ShowRewardedAd)
        .op("ShowUnityRewardedVideo", &A::ShowUnityRewardedVideo)
        .op("ShowIntertitialUnity", &A::ShowIntertitialUnity)
        .op("ToggleBanner", &A::ToggleBanner)
        .op("OnGameIDFieldChanged", &A::OnGameIDFieldChanged)
        .op("DebugLog", &A::DebugLog);
}

void AdMobScript::awake() {
    engine().dontDestroyOnLoad(gameObject());
    // Reads the cached pointer without loading; Instance() below does the load when nothing is
    // cached yet. If that fails too, the placements keep their header defaults.
    std::shared_ptr<const AdsIDS> ids = AdsIDS::instance;
    if (ids) {
        engine::Log::info("AdsIDS.instance Has Been Found");
    } else {
        engine::Log::info("AdsIDS.instance cannot be found");
        ids = AdsIDS::Instance();
        if (ids) engine::Log::info("AdsIDS.instance Has Been Re Assigned and Managed Successfully");
    }
    if (ids) {
        GAME_ID = ids->UnityAdsID;
        VIDEO_PLACEMENT = ids->InterstialPlaceMentID;
        REWARDED_VIDEO_PLACEMENT = ids->RewardedPlacementId;
        BANNER_PLACEMENT = ids->placementIdBanner;
        testMode = ids->TestAds;
    }
    // Taken after the settings are copied, since ShowRewardedAd compares the finished placement
    // with adUnitId before it pays.
    adUnitId = REWARDED_VIDEO_PLACEMENT;
}

void AdMobScript::start() {
    engine::Log::info("Desktop is supported by the second network");
    Initialize();
    LoadRewardedAd();
    Instance = *this;
}

void AdMobScript::Initialize() {
    SecondNetwork::Initialize(
        GAME_ID, testMode, [this, alive = alive_](std::optional<engine::AdError> error) {
            if (!*alive) return;
            if (error)
                DebugLog(fmt::format("Init Failed: [{}]: {}", error->code, error->message));
            else
                DebugLog("Init Success");
        });
}

namespace {

// Takes the flag as an argument, since a free function cannot reach the private alive_.
SecondNetwork::Listener loadListener(AdMobScript& self, std::shared_ptr<bool> alive) {
    SecondNetwork::Listener l;
    l.loaded = [&self, alive](const std::string& p) {
        if (*alive) self.DebugLog("Load Success: " + p);
    };
    l.loadFailed = [&self, alive](const std::string& p, const engine::AdError& e) {
        if (*alive) self.DebugLog(fmt::format("Load Failed: [{}:{}] {}", e.code, p, e.message));
    };
    return l;
}

}  // namespace

void AdMobScript::LoadNonRewardedAd() {
    SecondNetwork::Load(VIDEO_PLACEMENT, loadListener(*this, alive_));
}

void AdMobScript::LoadRewardedAd() {
    SecondNetwork::Load(adUnitId, loadListener(*this, alive_));
}

void AdMobScript::ShowRewardedAd() {
    SecondNetwork::Listener l;
    l.showFailed = [this, alive = alive_](const std::string& p, const engine::AdError& e) {
        if (*alive) DebugLog(fmt::format("Show Failed {}: [{}] {}", p, e.code, e.message));
    };
    l.showStart = [this, alive = alive_](const std::string& p) {
        if (*alive) DebugLog("Show Start: " + p);
    };
    l.showComplete = [this, alive = alive_](const std::string& p,
                                            SecondNetwork::ShowCompletionState state) {
        if (!*alive) return;
        // A video that was not completed, or one of another placement, ends here with no reward
        // and no new load.
        if (p != adUnitId || state != SecondNetwork::ShowCompletionState::COMPLETED) return;
        DebugLog("Unity Ads Rewarded Ad Completed");
        if (RewardManager* rewards = RewardManager::Instance.get()) rewards->OnEndRewardedAds();
        LoadRewardedAd();
    };
    SecondNetwork::Show(REWARDED_VIDEO_PLACEMENT, l);
}

void AdMobScript::ShowUnityRewardedVideo() {
    SecondNetwork::Show(REWARDED_VIDEO_PLACEMENT);
}

void AdMobScript::ShowIntertitialUnity() {
    // The load comes after the show, to request the ad for the next call.
    SecondNetwork::Show(VIDEO_PLACEMENT);
    LoadNonRewardedAd();
}

void AdMobScript::ToggleBanner() {
    // The flag and banner_ change together: AdsManager::DestroyBannerUnity toggles when showBanner
    // is true and relies on that to remove a banner, not create one.
    showBanner = !showBanner;
    if (showBanner) {
        banner_ = std::make_shared<engine::AdBanner>(
            engine::AdNetworks::of(engine()), engine::AdNetworkId::Second,
            engine::BannerRequest{BANNER_PLACEMENT, 320, 50, engine::AdPosition::Bottom});
        banner_->load({});
    } else {
        banner_.reset();
    }
}

void AdMobScript::OnGameIDFieldChanged(std::string text) {
    // Takes effect at the next Initialize, which passes GAME_ID on.
    GAME_ID = std::move(text);
}

void AdMobScript::DebugLog(std::string message) {
    // Empty entries are skipped because calling an empty std::function throws. A listener must not
    // add to or remove from OnDebugLog while it runs, as that can invalidate the iterators of this
    // loop.
    for (const auto& listener : OnDebugLog)
        if (listener) listener(message);
    engine::Log::info(message);
}

}  // namespace game
