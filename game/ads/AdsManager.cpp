/*
 * Chooses, loads and shows ads from two networks: a mobile client, whose ads are held here in
 * slots, and a second network used as the fallback, whose interstitials go through AdMobScript.
 * onEnable fills the unit identifiers and initialises both networks, and start, which needs those
 * identifiers, makes the first loads. A load callback fills a slot, a full-screen show empties it,
 * and closing the ad may request the next. Rewards take two routes: the mobile client raises
 * OnUserEarnedReward, while the second network's completion calls RewardManager directly.
 * Callbacks that touch members test the shared flag alive_ before they do so.
 */
#include "game/ads/AdsManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/services/ConsentClient.h"
#include "game/ads/AdMobScript.h"
#include "game/ads/BannerBgManager.h"
#include "game/ads/SecondNetwork.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/rewards/RewardManager.h"

namespace game {

using engine::AdError;
using engine::AdFormat;
using engine::AdNetworkId;
using engine::Log;

namespace {

engine::AdNetworks& networks() {
    return engine::AdNetworks::of(engine::Engine::current());
}

// Any reachability other than NotReachable counts, so true means a connection exists, not that an
// ad server answers.
bool hasNetwork() {
    return engine::Engine::current().device().reachability !=
           engine::NetworkReachability::NotReachable;
}

using engine::setActive;

// The event log lines of a full-screen ad of the mobile client.
struct FullScreenTexts {
    const char* impression;
    const char* clicked;
    const char* opened;
    const char* closed;
    const char* failedToOpen;
};

constexpr FullScreenTexts kInterstitialTexts{
    "Interstitial ad recorded an impression.", "Interstitial ad was clicked.",
    "Interstitial ad full screen content opened.", "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : "};
constexpr FullScreenTexts kStaticTexts{
    "Static Interstitial ad recorded an impression.", "Static Interstitial ad was clicked.",
    "Static Interstitial ad full screen content opened.",
    "Static Interstitial ad full screen content closed.",
    "Static Interstitial ad failed to open full screen content with error : "};
constexpr FullScreenTexts kRewardedTexts{
    "Rewarded ad recorded an impression.", "Rewarded ad was clicked.",
    "Rewarded ad full screen content opened.", "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : "};
constexpr FullScreenTexts kAppOpenTexts{
    "App open ad recorded an impression.", "App open ad was clicked.",
    "App open ad full screen content opened.", "App open ad full screen content closed.",
    "App open ad failed to open full screen content with error : "};

// Gives a listener that just logs. Callers overwrite closed or add earned, and an overwritten
// callback has to log its own text, as the one in showFullScreen does. The lambdas keep plain
// pointers, which stay valid because the texts are string literals.
engine::AdShowListener logged(const FullScreenTexts& texts) {
    engine::AdShowListener l;
    l.opened = [t = texts.opened] { Log::info(t); };
    l.impression = [t = texts.impression] { Log::info(t); };
    l.failedToShow = [t = texts.failedToOpen](const AdError& e) { Log::error(t + e.message); };
    l.closed = [t = texts.closed](bool) { Log::info(t); };
    return l;
}

// "No fill" is an outcome of a load, not an error of the game: it is logged as information.
void logLoadFailure(const std::string& text, const AdError& error) {
    if (error.code == 3)
        Log::info(text + error.message);
    else
        Log::error(text + error.message);
}

}  // namespace

void AdsManager::inspect(engine::Inspector<AdsManager>& t) {
    using A = AdsManager;
    t.field("adsEnabled", &A::adsEnabled)
        .field("UnityTestAds", &A::UnityTestAds)
        .field("showAppOpen", &A::showAppOpen)
        .field("admobIntertestialID", &A::admobIntertestialID)
        .field("admobRewadedAdId", &A::admobRewadedAdId)
        .field("admobAdeptiveBannerID", &A::admobAdeptiveBannerID)
        .field("RewardedPlacementId", &A::RewardedPlacementId)
        .field("InterstialsAdsPlaceMentID", &A::InterstialsAdsPlaceMentID)
        .field("adUnitId", &A::adUnitId)
        .field("Adsfeature", &A::Adsfeature)
        .field("Adsreward", &A::Adsreward)
        .field("HasSmartbanner", &A::HasSmartbanner)
        .field("showBannerBackground", &A::showBannerBackground)
        .field("smallBanneradPosition", &A::smallBanneradPosition)
        .field("bigBanneradPosition", &A::bigBanneradPosition)
        .field("adeptiveBanneradPosition", &A::adeptiveBanneradPosition)
        .field("rewardedShown", &A::rewardedShown)
        .op("ShowInterstialAds", &A::ShowInterstialAds)
        .op("MainAdmob", &A::MainAdmob)
        .op("StaticMainAdmob", &A::StaticMainAdmob)
        .op("RequestInterstitial", &A::RequestInterstitial)
        .op("RequestStaticInterstitial", &A::RequestStaticInterstitial)
        .op("ShowIntertitialUnity", &A::ShowIntertitialUnity)
        .op("interForTut", &A::interForTut)
        .op("ShowRewardedAds", &A::ShowRewardedAds)
        .op("ShowAdmobRewardAds", &A::ShowAdmobRewardAds)
        .op("ShowUnityRewardedVideo", &A::ShowUnityRewardedVideo)
        .op("RequestRewardedVideo", &A::RequestRewardedVideo)
        .op("TopBannerAdmob", &A::TopBannerAdmob)
        .op("TopAdeptiveBanner", &A::TopAdeptiveBanner)
        .op("RequestAdeptiveBanner", &A::RequestAdeptiveBanner)
        .op("TopBannerAdmobsmallnew", &A::TopBannerAdmobsmallnew)
        .op("Show_Big_Banner", &A::Show_Big_Banner)
        .op("RequestBanner", &A::RequestBanner)
        .op("DestoryBanner", &A::DestoryBanner)
        .op("DestorySmallBanner", &A::DestorySmallBanner)
        .op("DestoryBannersmallnew", &A::DestoryBannersmallnew)
        .op("DestorybIGBanner", &A::DestorybIGBanner)
        .op("DestroyBannerUnity", &A::DestroyBannerUnity)
        .op("LoadAd", &A::LoadAd)
        .op("ShowAppOpen", &A::ShowAppOpen)
        .op("ShowAdIfAvailable", &A::ShowAdIfAvailable)
        .op("AppOpenDestroyAd", &A::AppOpenDestroyAd)
        .op("WaitforRewardAds", &A::WaitforRewardAds);
}

void AdsManager::awake() {
    Instance = *this;
    OptionalPartners::publish(typeName, *this);
    // Null when the settings cannot be read; onEnable then leaves the identifiers as they are and
    // still goes on if adsEnabled is true.
    adsIds = AdsIDS::Instance();
    engine().dontDestroyOnLoad(gameObject());
}

void AdsManager::onEnable() {
    if (adsIds) {
        const AdsIDS& ids = *adsIds;
        // Test mode swaps in the sample units, and several kinds share one: the three banner
        // identifiers become testBanner and both interstitials testInterstitial. The second
        // network keeps its own placements and gets the UnityTestAds flag instead.
        if (ids.TestAds) {
            admobAapID = ids.testApplication;
            admobBannerID = admobBannerIDsmallnew = admobBigBannerID = ids.testBanner;
            admobAdeptiveBannerID = ids.testAdaptiveBanner;
            admobIntertestialID = admobStaticIntertestialID = ids.testInterstitial;
            admobRewadedAdId = ids.testRewarded;
            appOpenId = ids.testAppOpen;
        } else {
            admobAapID = ids.admobAapID;
            admobBannerID = ids.admobBannerID;
            admobBannerIDsmallnew = ids.admobBannerIDsmallnew;
            admobBigBannerID = ids.admobBigBannerID;
            admobAdeptiveBannerID = ids.admobAdeptiveBannerID;
            admobIntertestialID = ids.admobIntertestialID;
            admobStaticIntertestialID = ids.admobStaticIntertestialID;
            admobRewadedAdId = ids.admobRewadedAdId;
            appOpenId = ids.appOpenID;
        }
        UnityAdsID = ids.UnityAdsID;
        InterstialsAdsPlaceMentID = ids.InterstialPlaceMentID;
        UnityTestAds = ids.TestAds;
        // Both must hold the same placement, because secondNetworkCompleted compares the finished
        // one with adUnitId before it pays.
        RewardedPlacementId = adUnitId = ids.RewardedPlacementId;
        adsEnabled = ids.adsEnabled;
        showAppOpen = ids.OpenApp;
    }
    // Tested after the copy, so that the adsEnabled of the settings decides and not the value the
    // field had before.
    if (!adsEnabled) return;
    // Callbacks of the simulated clients come on the main thread already.
    networks().initialize(AdNetworkId::Mobile, {});
    const bool consent = engine::ConsentClient::of(engine()).consentGiven();
    Log::info(fmt::format("Second network metadata gdpr consent = {}", consent ? "true" : "false"));
    SecondNetwork::Initialize(UnityAdsID, UnityTestAds, [](std::optional<AdError> error) {
        if (error)
            Log::error("Unity Ads initialization failed: " + error->message);
        else
            Log::info("Unity Ads initialization complete.");
    });
}

void AdsManager::start() {
    if (!adsEnabled) return;
    // No rewarded video of the mobile client is requested here, so the first ShowRewardedAds goes
    // to the second network unless an earlier RequestRewardedVideo has filled the slot.
    RequestInterstitial();
    SecondNetwork::Listener l;
    l.loadFailed = [](const std::string& p, const AdError& e) {
        logLoadFailure("Error loading Ad Unit: " + p + " - " + std::to_string(e.code) + " - ", e);
    };
    SecondNetwork::Load(InterstialsAdsPlaceMentID, l);
    SecondNetwork::Load(RewardedPlacementId, l);
}

// --- interstitials ----------------------------------------------------------------------------

void AdsManager::ShowInterstialAds() {
    if (!adsEnabled) return;
    // The mobile interstitial comes first. If it is missing or cannot be shown, AdMobScript shows
    // the second network's; if that network is not initialised or the script has not published
    // itself, nothing is shown.
    if (interstitial && interstitial->canShow()) {
        MainAdmob();
    } else if (SecondNetwork::IsInitialized()) {
        if (AdMobScript* script = AdMobScript::Instance.get()) script->ShowIntertitialUnity();
    }
}

void AdsManager::MainAdmob() {
    if (adsEnabled && interstitial && interstitial->canShow()) showFullScreen(interstitial, false);
}

// Has no fallback, and start does not load this slot, so a RequestStaticInterstitial must have
// succeeded first.
void AdsManager::StaticMainAdmob() {
    if (adsEnabled && staticinterstitial && staticinterstitial->canShow())
        showFullScreen(staticinterstitial, true);
}

// The caller must have checked that the slot holds an ad that can be shown, since it is used here
// without a test. isStatic has to match the slot, as it picks both the log texts and the slot that
// is filled again after closing.
void AdsManager::showFullScreen(std::shared_ptr<engine::SimulatedAd>& slot, bool isStatic) {
    std::shared_ptr<engine::SimulatedAd> ad = slot;
    // The slot is emptied before the show, while the local pointer keeps the ad alive. Emptied
    // afterwards, it could drop a new ad that the closed callback had already requested and
    // received.
    slot.reset();
    engine::AdShowListener l = logged(isStatic ? kStaticTexts : kInterstitialTexts);
    l.closed = [this, alive = alive_, isStatic](bool) {
        Log::info(isStatic ? kStaticTexts.closed : kInterstitialTexts.closed);
        // The flag must be tested first, as adsIds is a member. With AdmobSingelInterstialRequest
        // set, closing loads nothing and the slot stays empty until another request fills it.
        if (!*alive || !adsIds || adsIds->AdmobSingelInterstialRequest) return;
        loadInterstitial(isStatic);
    };
    ad->show(std::move(l));
}

void AdsManager::RequestInterstitial() {
    if (adsEnabled) loadInterstitial(false);
}

void AdsManager::RequestStaticInterstitial() {
    if (adsEnabled) loadInterstitial(true);
}

void AdsManager::loadInterstitial(bool isStatic) {
    // With isStatic true the static identifier is requested and the result goes to
    // staticinterstitial; false uses the other pair. A failed load leaves the slot as it was, so
    // an ad already held there is kept.
    const std::string unit = isStatic ? admobStaticIntertestialID : admobIntertestialID;
    networks().load(AdNetworkId::Mobile, AdFormat::Interstitial, unit,
                    [this, alive = alive_, isStatic](std::shared_ptr<engine::SimulatedAd> ad,
                                                     std::optional<AdError> error) {
                        if (!*alive) return;
                        if (error) {
                            // Never retried: later requests go to the second network.
                            logLoadFailure("Interstitial ad failed to load an ad with error : ",
                                           *error);
                            return;
                        }
                        if (!ad) {
                            Log::error(
                                "Unexpected error: Interstitial load event fired with null ad "
                                "and null error.");
                            return;
                        }
                        // The unit is logged before the move, which leaves ad null.
                        Log::info("Interstitial ad loaded with response : " + ad->unit());
                        (isStatic ? staticinterstitial : interstitial) = std::move(ad);
                    });
}

void AdsManager::ShowIntertitialUnity() {
    // The network is checked before the wait but the script after it, because the handle may have
    // been emptied in between.
    if (adsEnabled && SecondNetwork::IsInitialized()) startRoutine(UnityInterstitialAfter());
}

engine::Routine AdsManager::UnityInterstitialAfter() {
    co_await engine::wait::realSeconds(0.2);
    if (AdMobScript* script = AdMobScript::Instance.get()) script->ShowIntertitialUnity();
}

void AdsManager::interForTut() {
    if (adsEnabled) startRoutine(TutorialInterstitialAfter());
}

engine::Routine AdsManager::TutorialInterstitialAfter() {
    // The choice is made after the wait, so an interstitial that finishes loading within those 0.2
    // seconds is still used.
    co_await engine::wait::realSeconds(0.2);
    if (interstitial && interstitial->canShow())
        showFullScreen(interstitial, false);
    else if (SecondNetwork::IsInitialized())
        if (AdMobScript* script = AdMobScript::Instance.get()) script->ShowIntertitialUnity();
}

// --- rewarded videos --------------------------------------------------------------------------

void AdsManager::ShowRewardedAds() {
    // Cleared before the early return, so that a request refused for disabled ads or no connection
    // reads as not shown.
    rewardedShown = false;
    if (!adsEnabled || !hasNetwork()) return;
    // The held ad is shown; the fresh load replaces it for the next request.
    std::shared_ptr<engine::SimulatedAd> held = AdmobRewardVideo;
    RequestRewardedVideo();
    if (held && held->canShow()) {
        // ShowAdmobRewardAds shows whatever the slot holds, so the held ad is put back in case the
        // request has changed it. Without a held ad that can be shown, the second network is tried
        // at once, with no wait for the new load.
        AdmobRewardVideo = held;
        ShowAdmobRewardAds();
    } else {
        ShowUnityRewardedVideo();
    }
}

void AdsManager::ShowAdmobRewardAds() {
    if (!AdmobRewardVideo || !AdmobRewardVideo->canShow()) return;
    std::shared_ptr<engine::SimulatedAd> ad = AdmobRewardVideo;
    // One ad serves one show: a second call finds the slot empty and returns, until a load has
    // filled it again.
    AdmobRewardVideo.reset();
    engine::AdShowListener l = logged(kRewardedTexts);
    // The reward is raised when the client reports it earned, not when the ad closes. Amount and
    // type are just logged; the event carries neither.
    l.earned = [this, alive = alive_](double amount, const std::string& type) {
        Log::info(fmt::format("Rewarded ad granted a reward: {} {}", amount, type));
        if (*alive) OnUserEarnedReward.raise();
    };
    // Set before the show, so that callbacks arriving during it already see true.
    rewardedShown = true;
    ad->show(std::move(l));
}

void AdsManager::ShowUnityRewardedVideo() {
    if (!adsEnabled) return;
    SecondNetwork::Listener l;
    // Captures nothing from the manager, so it needs no alive_ test, unlike the completion
    // callback below.
    l.showFailed = [](const std::string& p, const AdError& e) {
        const std::string text =
            "Error showing Ad Unit " + p + ": " + std::to_string(e.code) + " - " + e.message;
        // Nothing loaded to show (no fill) is an outcome, not a failure of the game.
        if (e.code == 4)
            Log::info(text);
        else
            Log::error(text);
    };
    l.showComplete = [this, alive = alive_](const std::string& placement,
                                            SecondNetwork::ShowCompletionState state) {
        if (*alive)
            secondNetworkCompleted(placement,
                                   state == SecondNetwork::ShowCompletionState::COMPLETED);
    };
    // Takes the result of Show, so the flag can still end false after an attempt, whereas
    // ShowAdmobRewardAds sets it to true outright.
    rewardedShown = SecondNetwork::Show(RewardedPlacementId, l);
}

// Pays first and then loads the same placement, to have a video for the next show. The load
// follows even when there is no RewardManager to pay through.
void AdsManager::secondNetworkCompleted(const std::string& placement, bool completed) {
    if (placement != adUnitId || !completed) return;  // skipped or failed: nothing
    if (RewardManager* rewards = RewardManager::Instance.get()) rewards->OnEndRewardedAds();
    SecondNetwork::Load(placement);
}

void AdsManager::RequestRewardedVideo() {
    if (!adsEnabled) return;
    // The slot is overwritten on success alone: after an error the ad held before stays. While the
    // slot is empty, ShowRewardedAds and WaitforRewardAds turn to the second network.
    networks().load(AdNetworkId::Mobile, AdFormat::Rewarded, admobRewadedAdId,
                    [this, alive = alive_](std::shared_ptr<engine::SimulatedAd> ad,
                                           std::optional<AdError> error) {
                        if (!*alive) return;
                        if (error) {
                            logLoadFailure("Rewarded ad failed to load an ad with error : ",
                                           *error);
                            return;
                        }
                        if (!ad) {
                            Log::error(
                                "Unexpected error: Rewarded load event fired with null ad and "
                                "null error.");
                            return;
                        }
                        Log::info("Rewarded ad loaded with response : " + ad->unit());
                        AdmobRewardVideo = std::move(ad);
                    });
}

engine::Routine AdsManager::WaitforRewardAds() {
    // Adsreward stays active for about 5.05 seconds: 5.0 before the network is chosen and 0.05
    // after the show call. No load is requested here, but a video that arrives during the first
    // wait is used.
    setActive(Adsreward, true);
    co_await engine::wait::realSeconds(5.0);
    if (AdmobRewardVideo && AdmobRewardVideo->canShow())
        ShowAdmobRewardAds();
    else
        ShowUnityRewardedVideo();
    co_await engine::wait::realSeconds(0.05);
    setActive(Adsreward, false);
}

// --- banners ----------------------------------------------------------------------------------

namespace {

// Builds the banner without loading it; the caller keeps the pointer and calls load. pos is cast
// without a range test, so callers must pass a valid AdPosition value.
std::shared_ptr<engine::AdBanner> makeBanner(const std::string& unit, float w, float h, int pos) {
    engine::BannerRequest request{unit, w, h, static_cast<engine::AdPosition>(pos)};
    return std::make_shared<engine::AdBanner>(networks(), AdNetworkId::Mobile, request);
}

void logBannerEvents(engine::AdBanner& banner, std::optional<AdError> error) {
    if (error)
        logLoadFailure("Banner view failed to load an ad with error : ", *error);
    else
        Log::info("Banner view loaded an ad with response : " + banner.request().unit);
}

}  // namespace

// Runs once the ad has loaded and passes on the pixel size the banner reports. BANNER is sent by
// TopBannerAdmob, ADAPTIVE by RequestAdeptiveBanner, and NATIVE stands for the 300 by 250 banner
// of Show_Big_Banner.
void AdsManager::bannerLoaded(engine::AdBanner& banner, BannerAdTypes kind) {
    BannerBgManager* bg = BannerBgManager::instance.get();
    if (!bg) return;
    const float w = banner.widthPixels(), h = banner.heightPixels();
    if (kind == BANNER) bg->SetBannerSize(w, h);
    if (kind == ADAPTIVE) bg->SetAdaptivBannerSize(w, h);
    if (kind == NATIVE) bg->SetNativeSize(w, h);
}

// Counterpart of bannerLoaded: a banner has to be taken away with the constant it was reported
// with, or its background is not told to go.
void AdsManager::bannerGone(BannerAdTypes kind) {
    BannerBgManager* bg = BannerBgManager::instance.get();
    if (!bg) return;
    if (kind == BANNER) bg->DestroyBannerBG();
    if (kind == ADAPTIVE) bg->DestroyAdaptiveBannerBG();
    if (kind == NATIVE) bg->DestroyNativeG();
}

void AdsManager::TopBannerAdmob() {
    if (!adsEnabled) return;
    // bannerView is one slot shared by the plain, adaptive and RequestBanner banners, so whichever
    // it holds goes first, along with its background.
    DestoryBanner();
    bannerView = makeBanner(admobBannerID, 320, 50, smallBanneradPosition);
    engine::AdBanner* b = bannerView.get();
    b->load([this, b, alive = alive_](std::optional<AdError> error) {
        if (*alive && !error) bannerLoaded(*b, BANNER);
    });
}

void AdsManager::TopAdeptiveBanner() {
    // Checked here because RequestAdeptiveBanner does not look at adsEnabled itself. That method
    // also calls DestoryBanner, which does nothing the second time.
    if (!adsEnabled) return;
    DestoryBanner();
    RequestAdeptiveBanner();
}

void AdsManager::RequestAdeptiveBanner() {
    // In test mode the unit comes straight from the settings, so a changed admobAdeptiveBannerID
    // has no effect there.
    const std::string unit =
        adsIds && adsIds->TestAds ? adsIds->testAdaptiveBanner : admobAdeptiveBannerID;
    DestoryBanner();
    bannerView = makeBanner(unit, 0, 50, adeptiveBanneradPosition);
    engine::AdBanner* b = bannerView.get();
    b->load([this, b, alive = alive_](std::optional<AdError> error) {
        logBannerEvents(*b, error);
        if (*alive && !error) bannerLoaded(*b, ADAPTIVE);
    });
}

void AdsManager::TopBannerAdmobsmallnew() {
    if (!adsEnabled) return;
    // This banner has its own slot, so it can stand beside the one in bannerView. It is fixed at
    // the bottom and reports nothing to the background manager.
    DestoryBannersmallnew();
    smallbannerviewnew =
        makeBanner(admobBannerIDsmallnew, 320, 50, static_cast<int>(engine::AdPosition::Bottom));
    engine::AdBanner* b = smallbannerviewnew.get();
    b->load([b](std::optional<AdError> error) { logBannerEvents(*b, error); });
}

void AdsManager::Show_Big_Banner() {
    DestorybIGBanner();
    // The position is read here, as the banner is built, so a later change counts from the next
    // call.
    bigbannerview = makeBanner(admobBigBannerID, 300, 250, bigBanneradPosition);
    engine::AdBanner* b = bigbannerview.get();
    b->load([this, b, alive = alive_](std::optional<AdError> error) {
        if (*alive && !error) bannerLoaded(*b, NATIVE);
    });
}

void AdsManager::RequestBanner(int size, int position) {
    if (!adsEnabled) return;
    // Size 0 gives admobBannerID at 320 by 50, size 1 admobBigBannerID at width 0 and height 50,
    // and size 2 admobBigBannerID at 300 by 250. Another value, say 5, would pair admobBigBannerID
    // with 320 by 50; AdmobBigBannerAd passes 0, 1 or 2.
    const std::string unit = size == 0 ? admobBannerID : admobBigBannerID;
    Log::info("Banner unit: " + unit);
    Log::info("Banner size: " + std::to_string(size));
    Log::info("Banner position: " + std::to_string(position));
    DestoryBanner();
    const float w = size == 2 ? 300.0f : size == 1 ? 0.0f : 320.0f;
    const float h = size == 2 ? 250.0f : 50.0f;
    bannerView = makeBanner(unit, w, h, position);
    // The callback is empty, so the outcome is not logged here and no background is sized for this
    // banner.
    bannerView->load({});
}

// The slot does not record which kind it holds, so both the plain and the adaptive background are
// removed. With no banner held, it returns before touching either.
void AdsManager::DestoryBanner() {
    if (!bannerView) return;
    bannerView.reset();
    bannerGone(BANNER);
    bannerGone(ADAPTIVE);
}

// Clears bannerView; the banner in smallbannerviewnew is left to DestoryBannersmallnew.
void AdsManager::DestorySmallBanner() {
    DestoryBanner();
}

void AdsManager::DestoryBannersmallnew() {
    smallbannerviewnew.reset();
}

void AdsManager::DestorybIGBanner() {
    if (!bigbannerview) return;
    bigbannerview.reset();
    bannerGone(NATIVE);
}

void AdsManager::DestroyBannerUnity() {
    // ToggleBanner would create a banner if none were shown, hence the test of showBanner first.
    if (AdMobScript* script = AdMobScript::Instance.get(); script && script->showBanner)
        script->ToggleBanner();
}

// --- app-open ---------------------------------------------------------------------------------

void AdsManager::LoadAd() {
    // A held ad is dropped before the new load, so appOpenReady is false until that load succeeds,
    // and stays false if it fails.
    if (appOpenAd) AppOpenDestroyAd();
    networks().load(AdNetworkId::Mobile, AdFormat::AppOpen, appOpenId,
                    [this, alive = alive_](std::shared_ptr<engine::SimulatedAd> ad,
                                           std::optional<AdError> error) {
                        if (!*alive) return;
                        if (error) {
                            logLoadFailure("App open ad failed to load an ad with error : ",
                                           *error);
                            return;
                        }
                        if (!ad) {
                            Log::error(
                                "Unexpected error: App open ad load event fired with  null ad "
                                "and null error.");
                            return;
                        }
                        Log::info("App open ad loaded with response : " + ad->unit());
                        // The lifetime counts from the load, not from the request or the show.
                        expireTime = engine::Application::now() + TIMEOUT;
                        appOpenAd = std::move(ad);
                    });
}

// The limit itself is already too late: if TIMEOUT were 50 and the ad loaded at 100, it would be
// ready at 149 but not at 150.
bool AdsManager::appOpenReady() const {
    return appOpenAd && appOpenAd->canShow() && engine::Application::now() < expireTime;
}

void AdsManager::ShowAppOpen() {
    // The load starts first, so it has the seven seconds of AppOpenRoutine to finish.
    LoadAd();
    startRoutine(AppOpenRoutine());
}

engine::Routine AdsManager::AppOpenRoutine() {
    setActive(Adsfeature, true);
    co_await engine::wait::realSeconds(7.0);
    // If the load has not finished by now, the ad is passed over without the error line of
    // ShowAdIfAvailable, and Adsfeature is hidden shortly after either way. An ad that arrives
    // later stays in the slot.
    if (appOpenReady()) ShowAdIfAvailable();
    co_await engine::wait::realSeconds(0.05);
    setActive(Adsfeature, false);
}

void AdsManager::ShowAdIfAvailable() {
    if (!appOpenReady()) {
        Log::error("App open ad is not ready yet.");
        return;
    }
    Log::info("Showing app open ad.");
    std::shared_ptr<engine::SimulatedAd> ad = appOpenAd;
    // Emptied before the show, because the closed callback calls LoadAd, which would otherwise
    // find this ad still in the slot and destroy it.
    appOpenAd.reset();
    engine::AdShowListener l = logged(kAppOpenTexts);
    l.closed = [this, alive = alive_](bool) {
        Log::info(kAppOpenTexts.closed);
        if (*alive) LoadAd();
    };
    ad->show(std::move(l));
}

void AdsManager::AppOpenDestroyAd() {
    Log::info("Destroying app open ad.");
    // Resetting the pointer just drops this reference, while destroy acts on the ad itself even if
    // something else still holds it.
    if (appOpenAd) appOpenAd->destroy();
    appOpenAd.reset();
}

}  // namespace game
