#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Asks the ad service for an interstitial whenever its object is enabled.
class Adcall : public engine::Script<Adcall> {
  public:
    static constexpr std::string_view typeName = "Adcall";
    static void inspect(engine::Inspector<Adcall>&) {}
    void onEnable() override;
};

// On an ad overlay: silences the gameplay sounds while it is enabled.
class adscalling : public engine::Script<adscalling> {
  public:
    static constexpr std::string_view typeName = "adscalling";
    static void inspect(engine::Inspector<adscalling>&) {}
    void onEnable() override;
};

// Kept for the scenes that carry it: it only logs.
class BannerDestroy : public engine::Script<BannerDestroy> {
  public:
    static constexpr std::string_view typeName = "BannerDestroy";
    static void inspect(engine::Inspector<BannerDestroy>&) {}
    void onEnable() override;
};

// On a screen that wants a large banner: shows it while enabled.
class AdmobBigBannerAd : public engine::Script<AdmobBigBannerAd> {
  public:
    static constexpr std::string_view typeName = "AdmobBigBannerAd";
    static void inspect(engine::Inspector<AdmobBigBannerAd>& t);
    static inline engine::Handle<AdmobBigBannerAd> instance;

    int adPosition = 4;   // (scene) an ad position, bottom-left by default
    int bannerstyle = 2;  // (scene) 0 standard banner, 1 smart banner, 2 medium rectangle
    int size = 2;

    void awake() override { instance = *this; }
    void onEnable() override;
    void onDisable() override;
    void BigBanner();

  private:
    void setBannerSize();
};

// On a reward button: shows a rewarded video, and runs the scene-wired `onRewardedAdsDisplayed`
// actions when a mobile-client video grants its reward (it listens from one second of game
// time after it is enabled until it is disabled).
class RewaredAdsEvents : public engine::Script<RewaredAdsEvents> {
  public:
    static constexpr std::string_view typeName = "RewaredAdsEvents";
    static void inspect(engine::Inspector<RewaredAdsEvents>& t);

    engine::Event<> onRewardedAdsDisplayed;  // (scene)

    void onEnable() override;
    void onDisable() override;
    void ShowRewaredAd();
    void OnRewardedAdsDisplayed();
    void Listen();

  private:
    std::uint64_t listening_ = 0;
};

}  // namespace game
