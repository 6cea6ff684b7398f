#pragma once

#include <climits>
#include <string>
#include <vector>

#include "LevelStartRig.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/time/Time.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/gameplay/UITutorial.h"

namespace gameplaytest {

// A stand-in for a partner that later parts of the game bring (the ad service, the review
// controller): it counts the calls of its operations.
class FakePartner : public engine::Script<FakePartner> {
  public:
    static constexpr std::string_view typeName = "FakePartner";
    static void inspect(engine::Inspector<FakePartner>& t) {
        t.op("ShowInterstialAds", &FakePartner::ShowInterstialAds)
            .op("RequestReviewCoroutine", &FakePartner::RequestReviewCoroutine);
    }
    int interstitials = 0;
    int reviews = 0;
    void ShowInterstialAds() { ++interstitials; }
    void RequestReviewCoroutine() { ++reviews; }
};

// The level-start rig with what the level's play reaches: the flown plane (plane 0 unless the
// level flies another) with a rigid body and the flight model, the gauges, the boost screen,
// the messages, the result texts, the banners and reward lines, the offers, and the HUD
// controller's panels. Coins, gems and the analytics clients start empty.
struct LevelPlayRig {
    LevelStartRig start;
    game::gameManager* level = nullptr;
    game::uiManager* hud = nullptr;
    game::AeroplaneController* flight = nullptr;
    engine::Rigidbody* body = nullptr;
    int flownPlane = 0;

    explicit LevelPlayRig(int mode = 1, int currentLevel = 0, int flown = 0)
        : start(mode, currentLevel), flownPlane(flown) {
        game::OptionalPartners::clear();
        engine::Time::setTimeScale(1.0f);
    }
    ~LevelPlayRig() { game::OptionalPartners::clear(); }
    LevelPlayRig(const LevelPlayRig&) = delete;
    LevelPlayRig& operator=(const LevelPlayRig&) = delete;

    engine::Engine& engine() { return start.engine; }
    engine::KeyValueStore& store() { return start.engine.store(); }

    engine::GameObject& object(const std::string& name, bool active = false) {
        return start.object(name, nullptr, active);
    }
    engine::Text& text(const std::string& name) { return start.text(name, ""); }

    // Creation and enabling; `extra` runs on the level controller before they end.
    void build(const std::function<void(game::gameManager&)>& extra = {}) {
        start.prepare = [this, extra](game::gameManager& g) {
            engine::GameObject& plane = *g.planePlayers.at(static_cast<std::size_t>(flownPlane));
            body = &plane.addComponent<engine::Rigidbody>();
            body->setUseGravity(false);
            flight = &plane.addComponent<game::AeroplaneController>();
            flight->planeSpeed = 2.0f;
            flight->boostEffect = start.object("BoostEffect", &plane, false);

            g.feulAlert = object("FuelAlert");
            g.boostScreen = object("BoostScreen");
            g.boostBorder = object("BoostBorder");
            g.boosterSlider = object("BoostGauge").addComponent<engine::Image>();
            g.damageFill = object("DamageGauge").addComponent<engine::Image>();
            g.fuel_Slider = object("FuelGauge").addComponent<engine::Slider>();
            g.fuel_Slider->setValueWithoutNotify(1.0f);
            g.planeSpeedText = text("Speed");
            g.securityCaution = object("SecurityCaution");
            g.fuelLowMsg = object("FuelLow");
            g.engineFailMsg = object("EngineFail");

            for (auto [name, field] :
                 {std::pair{"LevelText", &game::gameManager::levelText},
                  std::pair{"LevelScore", &game::gameManager::levelScoreText},
                  std::pair{"Distance", &game::gameManager::distanceText},
                  std::pair{"DistanceScore", &game::gameManager::distanceScoreText},
                  std::pair{"SpeedResult", &game::gameManager::speedText},
                  std::pair{"TotalCoins", &game::gameManager::totalCoinsText},
                  std::pair{"LevelF", &game::gameManager::levelFtext},
                  std::pair{"LevelScoreF", &game::gameManager::levelScoreFtext},
                  std::pair{"DistanceF", &game::gameManager::distanceFtext},
                  std::pair{"DistanceScoreF", &game::gameManager::distanceScoreFtext},
                  std::pair{"SpeedF", &game::gameManager::speedFtext},
                  std::pair{"TotalCoinsF", &game::gameManager::totalCoinsFtext},
                  std::pair{"Remaining", &game::gameManager::levelRemainingReward}})
                g.*field = text(name);
            g.Game_Elements.levelCompleteText = object("LevelCompleteBanner");
            g.Game_Elements.levelFailedText = object("LevelFailedBanner");
            g.Game_Elements.levelCompleteGem = text("Gems");
            g.Game_Elements.gameCompleteRewardCoinsObj = object("CoinLine", true);
            g.Game_Elements.gameCompleteRewardGemsObj = object("GemLine", true);
            g.Game_Elements.doubleRewardBtn = object("DoubleReward", true);
            g.button2x = object("Button2x", true);
            g.skipEndCutSceneBtn = object("SkipEnd", true);
            g.camPos = object("Pivot", true);
            g.setCamParent = object("CamParent", true);
            g.loadingScreen = object("NextLoading");
            g.modechangepanel = object("ControlChoice", true);
            g.Passenger_Plane_Reward = object("PassengerOffer");
            g.craft6_Reward = object("CraftOffer");

            game::uiManager& ui = *start.hud;
            ui.pausePanel = object("PausePanel");
            ui.CompletePannel = object("CompletePanel");
            ui.FailedPanel = object("FailedPanel");
            ui.rewardPannel = object("RewardPanel", true);
            ui.loadingScreen = object("RestartLoading");
            ui.modechangepanel = g.modechangepanel;
            if (extra) extra(g);
        };
        start.build();
        level = start.level;
        hud = start.hud;
    }
    // The first frame: the level starts.
    void begin() {
        start.start();
        clearEvents();
    }
    void frames(int n) { start.frames(n); }
    // Frames of 1/60 s for `s` seconds of unscaled time.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    game::Level_Data& record() { return start.record(); }
    bool active(const engine::Handle<engine::GameObject>& h) const { return h && h->activeSelf(); }
    int coins() { return store().getInt("coins"); }
    int gems() { return store().getInt("gems"); }

    // The analytics events sent since the last call (both clients), by name.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        auto a = engine::AnalyticsClient::sent();
        auto b = engine::EngineAnalytics::sent();
        for (std::size_t i = seenAnalytics_; i < a.size(); ++i) out.push_back(a[i].name);
        for (std::size_t i = seenEngine_; i < b.size(); ++i) out.push_back(b[i].name);
        seenAnalytics_ = a.size();
        seenEngine_ = b.size();
        return out;
    }
    void clearEvents() { events(); }

    // The tutorial overlay, as the live one. Disabled, so that its first frame (which prepares
    // the lesson of the level) leaves the objects a test gives it as they are.
    game::UITutorial& tutorial() {
        auto& overlay = start.object("UITutorial", nullptr, true).addComponent<game::UITutorial>();
        overlay.setEnabled(false);
        game::UITutorial::Instance = overlay;
        return overlay;
    }

    // Publishes a fake partner under a name (the ad service, the review controller, ...).
    FakePartner& partner(std::string_view name) {
        auto& p = start.object(std::string(name), nullptr, true).addComponent<FakePartner>();
        game::OptionalPartners::publish(name, p);
        return p;
    }

  private:
    std::size_t seenAnalytics_ = 0;
    std::size_t seenEngine_ = 0;
};

}  // namespace gameplaytest
