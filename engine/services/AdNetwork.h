#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/services/ServiceDeliveries.h"

namespace engine {

// The two advertising networks the game's ad service talks to. Neither can be reached from
// here, so each is simulated: a load answers after a latency of real time, filled or not (the
// fill rate), or with an error; a shown ad is a full-screen card the client draws over the
// game; a banner is a framed strip at its place on the screen. Every callback comes on the
// main thread.
enum class AdNetworkId { Mobile, Second };
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
// The first client's places on the screen: top, bottom, the four corners, the centre.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

std::string_view adNetworkName(AdNetworkId id);
std::string_view adFormatName(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
};

// What a network does; the settings file and the driver change them.
struct AdNetworkBehaviour {
    double fillRate = 1.0;            // share of loads that come back with an ad, 0 to 1
    double latencySeconds = 0.5;      // a load's answer, in real time
    bool failLoads = false;           // loads answer with an error instead
    bool failShows = false;           // a loaded ad fails to open
    double closeAfterSeconds = 3;     // an interstitial's close button appears after this
    double videoSeconds = 5;          // a rewarded video's length
    double callbackDelaySeconds = 0;  // extra delay of the reward and close callbacks
    bool duplicateCallbacks = false;  // the reward and close callbacks come twice
};

// What an ad shown to the player reports, each at most once (unless the network is told to
// repeat itself, as real ones sometimes do).
struct AdShowListener {
    std::function<void()> opened;
    std::function<void()> impression;
    std::function<void(const AdError&)> failedToShow;
    // A rewarded video ran to its end: the amount and type of its reward.
    std::function<void(double, const std::string&)> earned;
    // The card was closed; `completed` says a rewarded video had run to its end.
    std::function<void(bool completed)> closed;
};

class AdNetworks;

// A full-screen ad (interstitial, rewarded video, app-open ad) that has loaded. Shown once.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
  public:
    SimulatedAd(AdNetworks& networks, AdNetworkId network, AdFormat format, std::string unit)
        : networks_(networks), network_(network), format_(format), unit_(std::move(unit)) {}
    AdNetworkId network() const { return network_; }
    AdFormat format() const { return format_; }
    const std::string& unit() const { return unit_; }
    bool canShow() const { return !shown_; }
    void show(AdShowListener listener);
    void destroy() { shown_ = true; }

  private:
    AdNetworks& networks_;
    AdNetworkId network_;
    AdFormat format_;
    std::string unit_;
    bool shown_ = false;
};

// A banner the game asked for: drawn as a framed strip once it has loaded, until destroyed.
struct BannerRequest {
    std::string unit;
    float widthDp = 320, heightDp = 50;  // a width of 0: the full width of the screen
    AdPosition position = AdPosition::Bottom;
};

class AdBanner {
  public:
    AdBanner(AdNetworks& networks, AdNetworkId network, BannerRequest request)
        : networks_(networks), network_(network), request_(std::move(request)) {}
    ~AdBanner();
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;
    // Loads it; `done` hears the outcome. A loaded banner shows at once.
    void load(std::function<void(std::optional<AdError>)> done);
    void hide();
    void show();
    bool loaded() const { return loaded_; }
    bool visible() const { return loaded_ && visible_; }
    const BannerRequest& request() const { return request_; }
    // Its size on the screen in pixels, 0 until loaded.
    float widthPixels() const;
    float heightPixels() const;

  private:
    friend class AdNetworks;
    void place();
    AdNetworks& networks_;
    AdNetworkId network_;
    BannerRequest request_;
    bool loaded_ = false;
    bool visible_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Handle<GameObject> strip_;
};

// Both simulated networks of the engine.
class AdNetworks : public EngineModule {
  public:
    // The file in the data folder that sets each network's behaviour: {"Mobile": {"fillRate":
    // 0.5, ...}, "Second": {...}} with the fields of AdNetworkBehaviour.
    static constexpr std::string_view kSettingsFile = "ads.json";
    static constexpr int kCardSortingOrder = 950;    // over the game, under the notices
    static constexpr int kBannerSortingOrder = 940;  // over the game's interface

    static AdNetworks& of(Engine& engine);
    explicit AdNetworks(Engine& engine);

    AdNetworkBehaviour& behaviour(AdNetworkId id) { return behaviour_[index(id)]; }
    // Initialises a network; the answer comes after a short latency.
    void initialize(AdNetworkId id, std::function<void(std::optional<AdError>)> done);
    bool initialized(AdNetworkId id) const { return initialized_[index(id)]; }
    // Loads a full-screen ad; `done` hears the ad, or the error ("No fill" when none came).
    void load(AdNetworkId id, AdFormat format, const std::string& unit,
              std::function<void(std::shared_ptr<SimulatedAd>, std::optional<AdError>)> done);
    // Reads the settings file again (a missing file keeps the defaults).
    void readSettings();

    // --- the screen ----------------------------------------------------------------------
    // The full-screen ad on screen, if any.
    const SimulatedAd* showing() const { return showing_.get(); }
    // Seconds the ad on screen has shown, in real time.
    double showingSeconds() const;
    // The player closes the card on screen (its close button); false when it cannot be closed
    // yet (an interstitial's first seconds) or nothing shows.
    bool closeShowing();
    const std::vector<AdBanner*>& banners() const { return banners_; }

    // --- what they were asked ------------------------------------------------------------
    struct Record {
        AdNetworkId network;
        AdFormat format;
        std::string unit;
        std::string what;  // "load", "filled", "nofill", "error", "shown", "completed", "closed"
    };
    const std::vector<Record>& records() const { return records_; }
    int count(AdFormat format, std::string_view what) const;

    void afterFixedSteps() override;

  private:
    friend class SimulatedAd;
    friend class AdBanner;
    static std::size_t index(AdNetworkId id) { return id == AdNetworkId::Mobile ? 0 : 1; }
    void record(AdNetworkId id, AdFormat format, const std::string& unit, std::string what);
    void present(std::shared_ptr<SimulatedAd> ad, AdShowListener listener);
    void buildCard();
    void refreshCard();
    void finishShowing();
    void deliver(AdNetworkId id, std::function<void()> callback);
    double now() const;

    Engine& engine_;
    AdNetworkBehaviour behaviour_[2];
    bool initialized_[2] = {false, false};
    ServiceDeliveries deliveries_;
    std::mt19937 fill_;
    std::vector<Record> records_;
    std::vector<AdBanner*> banners_;

    std::shared_ptr<SimulatedAd> showing_;
    AdShowListener listener_;
    double shownAt_ = 0;
    bool earned_ = false;
    Handle<GameObject> card_;
};

}  // namespace engine
