#include "content/services/Services.h"

#include "content/gameplay/HudStyle.h"

#include "engine/services/AdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdMarkers.h"
#include "game/ads/AdMobScript.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "game/audio/DisableLogs.h"
#include "game/audio/GraphicQuality.h"
#include "game/audio/GraphicsQualityManager.h"
#include "game/rewards/RewardManager.h"
#include "game/services/FirebaseInitializer.h"
#include "game/services/events_manager.h"

namespace content {

using engine::Engine;
using engine::GameObject;

namespace {

// Marks an engine whose services have been created, so that they are created once per run
// even if a later scene asks again after they were destroyed.
class ServicesCreated final : public engine::EngineModule {};

// The notes the ad service shows while it fetches an ad: a thin strip on the bottom edge of the
// screen, below the privacy notice and the menu's tiles, that takes no pointer, so the screen
// stays usable during the wait. Each silences the gameplay sounds while it shows.
void buildAdOverlays(Engine& e, GameObject& service, game::AdsManager& ads) {
    GameObject& canvas = e.createObject("AdOverlays", &service);
    canvas.addComponent<engine::Canvas>().sortingOrder =
        engine::AdNetworks::kBannerSortingOrder - 1;
    canvas.addComponent<engine::RectTransform>().stretch();
    auto overlay = [&](const std::string& name, const std::string& text) -> GameObject& {
        GameObject& strip = hud::panel(e, canvas, name, {0.5f, 0.0f}, {0, 4}, {640, 32});
        hud::label(e, strip, "Text", {0.5f, 0.5f}, {0, 0}, {620, 30}, text, 22, true,
                   hud::colors::kAmber);
        for (GameObject* part : {&strip, &strip.child(0)})
            if (auto* picture = part->getComponent<engine::Image>()) picture->raycastTarget = false;
        strip.addComponent<game::adscalling>();
        strip.setActive(false);
        return strip;
    };
    ads.Adsfeature = overlay("Adsfeature", "AN ADVERTISEMENT IS ON ITS WAY...");
    ads.Adsreward = overlay("Adsreward", "YOUR VIDEO IS LOADING...");
}

}  // namespace

void ensureServices(Engine& e) {
    if (e.module<ServicesCreated>()) return;
    e.addModule(std::make_unique<ServicesCreated>());
    Engine::Batch batch(e);

    // First, so that switching the log off covers what the others write at start-up. The log
    // stays on: the driver, the tests and the log file read it.
    e.createObject("DisableLogs").addComponent<game::DisableLogs>().disable = false;

    buildSoundManager(e);
    e.createObject("events_manager").addComponent<game::events_manager>();
    e.createObject("FirebaseInitializer").addComponent<game::FirebaseInitializer>();

    // The ad service, the second network's own component and the banner backdrop.
    GameObject& service = e.createObject("AdsManager");
    auto& ads = service.addComponent<game::AdsManager>();
    buildAdOverlays(e, service, ads);
    e.createObject("AdMobScript").addComponent<game::AdMobScript>();
    GameObject& backdrop = e.createObject("BannerBgManager");
    backdrop.addComponent<game::BannerBgManager>();
    e.dontDestroyOnLoad(backdrop);

    GameObject& quality = e.createObject("GraphicQuality");
    quality.addComponent<game::GraphicQuality>();
    // Its particle effects belong to the scenes; this one only keeps the detected level.
    e.createObject("GraphicsQualityManager", &quality).addComponent<game::GraphicsQualityManager>();
}

game::RewardManager& addRewardDispatcher(Engine& e) {
    GameObject& go = e.createObject("RewardManager");
    auto& rewards = go.addComponent<game::RewardManager>();
    // The mobile client's videos pay through the reward event; the second network's call the
    // dispatcher directly.
    auto& events = go.addComponent<game::RewaredAdsEvents>();
    engine::Handle<game::RewardManager> target(rewards);
    events.onRewardedAdsDisplayed.addListener([target] {
        if (game::RewardManager* r = target.get()) r->OnEndRewardedAds();
    });
    return rewards;
}

}  // namespace content
