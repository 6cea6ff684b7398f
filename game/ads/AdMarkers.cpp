/*
 * Turns the enabling and disabling of scene objects into calls on the ad manager and the sound
 * manager. Scripts that need a manager look it up through a handle at the moment of use and do
 * nothing when the handle is empty. The reward script also works the other way: it subscribes to
 * the manager's reward event and passes it on to its own scene-wired event.
 */
#include "game/ads/AdMarkers.h"

#include "engine/log/Log.h"
#include "game/ads/AdsManager.h"
#include "game/audio/soundManager.h"

namespace game {

void Adcall::onEnable() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstialAds();
}

void adscalling::onEnable() {
    if (soundManager* sound = soundManager::instance.get()) sound->disableGamePlaySound();
}

void BannerDestroy::onEnable() {
    engine::Log::info("BannerDestroy");
}

void AdmobBigBannerAd::inspect(engine::Inspector<AdmobBigBannerAd>& t) {
    t.field("adPosition", &AdmobBigBannerAd::adPosition)
        .field("bannerstyle", &AdmobBigBannerAd::bannerstyle)
        .field("size", &AdmobBigBannerAd::size)
        .op("BigBanner", &AdmobBigBannerAd::BigBanner);
}

void AdmobBigBannerAd::setBannerSize() {
    // Values other than 0 and 1 all end as 2, so a bannerstyle of 7 gives size 2.
    size = bannerstyle == 0 ? 0 : bannerstyle == 1 ? 1 : 2;
}

void AdmobBigBannerAd::onEnable() {
    setBannerSize();
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // Show_Big_Banner reads this position while it builds the banner, so it has to be set first.
    ads->bigBanneradPosition = adPosition;
    ads->Show_Big_Banner();
    engine::Log::info("AdmobBigBannerAd Script " + std::to_string(size));
}

void AdmobBigBannerAd::onDisable() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->DestorybIGBanner();
}

void AdmobBigBannerAd::BigBanner() {
    setBannerSize();
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    ads->bigBanneradPosition = adPosition;
    engine::Log::info("AdmobBigBannerAd Script " + std::to_string(size));
    ads->RequestBanner(size, adPosition);
}

void RewaredAdsEvents::inspect(engine::Inspector<RewaredAdsEvents>& t) {
    t.op("ShowRewaredAd", &RewaredAdsEvents::ShowRewaredAd)
        .op("OnRewardedAdsDisplayed", &RewaredAdsEvents::OnRewardedAdsDisplayed)
        .op("Listen", &RewaredAdsEvents::Listen);
}

void RewaredAdsEvents::onEnable() {
    invoke("Listen", 1.0f);
}

void RewaredAdsEvents::Listen() {
    AdsManager* ads = AdsManager::Instance.get();
    // A non-zero listening_ means already subscribed; without this test a second call would run
    // the actions twice for one reward.
    if (!ads || listening_) return;
    engine::Handle<RewaredAdsEvents> self(*this);
    listening_ = ads->OnUserEarnedReward.add([self] {
        if (RewaredAdsEvents* me = self.get()) me->OnRewardedAdsDisplayed();
    });
}

void RewaredAdsEvents::onDisable() {
    // Stops a Listen still waiting out its second, which would otherwise subscribe a disabled
    // script.
    cancelInvoke("Listen");
    if (AdsManager* ads = AdsManager::Instance.get(); ads && listening_)
        ads->OnUserEarnedReward.remove(listening_);
    listening_ = 0;
}

void RewaredAdsEvents::ShowRewaredAd() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowRewardedAds();
}

void RewaredAdsEvents::OnRewardedAdsDisplayed() {
    onRewardedAdsDisplayed.invoke();
}

}  // namespace game
