/*
 * Simulates two ad networks whose loads, failures, delays and rewards follow per-network settings.
 * Requests decide their outcome at once but answer through a queue of timed deliveries, which
 * afterFixedSteps empties as the unscaled clock passes each due time. A filled load yields an ad
 * that can be shown once; present puts it on screen as the single current ad, and closeShowing
 * clears that state before reporting the close. Banners load through the same path but keep their
 * own strip and never become the current ad. Each stage is also recorded, so that outcomes can be
 * counted by format.
 */
#include "engine/services/AdNetwork.h"
#include "engine/ui/ReservedStrips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr double kInitSeconds = 0.1;
constexpr double kShowSeconds = 0.05;  // a shown ad opens on the next delivery

// A missing key leaves the target unchanged, so a settings file may name only the values it
// alters. A value of the wrong type throws and is handled by the catch in readSettings.
template <typename T>
void readField(const nlohmann::json& from, const char* name, T& into) {
    if (from.contains(name)) into = from.at(name).get<T>();
}

}  // namespace

std::string_view adNetworkName(AdNetworkId id) {
    return id == AdNetworkId::Mobile ? "Mobile" : "Second";
}

std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appopen";
    }
    return "banner";
}

// The module is created on first use and then belongs to the engine, so later calls return the
// same networks.
AdNetworks& AdNetworks::of(Engine& engine) {
    if (auto* n = engine.module<AdNetworks>()) return *n;
    return static_cast<AdNetworks&>(engine.addModule(std::make_unique<AdNetworks>(engine)));
}

// The fixed seed makes the sequence of fill draws the same in each run.
AdNetworks::AdNetworks(Engine& engine) : engine_(engine), fill_(0x5eed) {
    readSettings();
}

// Unscaled time keeps ads and their callbacks moving while the game is paused with a time scale of
// 0.
double AdNetworks::now() const {
    return engine_.clock().unscaledTime();
}

void AdNetworks::readSettings() {
    if (engine_.dataDir().empty()) return;
    const std::filesystem::path file = engine_.dataDir() / kSettingsFile;
    if (!std::filesystem::exists(file)) return;
    try {
        std::ifstream in(file);
        const nlohmann::json settings = nlohmann::json::parse(in);
        for (AdNetworkId id : {AdNetworkId::Mobile, AdNetworkId::Second}) {
            const std::string name(adNetworkName(id));
            if (!settings.contains(name)) continue;
            const nlohmann::json& s = settings.at(name);
            // Values are read into a copy that is stored only after the range check, so a refused
            // entry leaves that network's settings as they were.
            AdNetworkBehaviour b = behaviour(id);
            readField(s, "fillRate", b.fillRate);
            readField(s, "latencySeconds", b.latencySeconds);
            readField(s, "failLoads", b.failLoads);
            readField(s, "failShows", b.failShows);
            readField(s, "closeAfterSeconds", b.closeAfterSeconds);
            readField(s, "videoSeconds", b.videoSeconds);
            readField(s, "callbackDelaySeconds", b.callbackDelaySeconds);
            readField(s, "duplicateCallbacks", b.duplicateCallbacks);
            if (b.fillRate < 0 || b.fillRate > 1 || b.latencySeconds < 0 || b.videoSeconds < 0 ||
                b.closeAfterSeconds < 0 || b.callbackDelaySeconds < 0)
                throw std::runtime_error(name + ": a rate outside 0 to 1 or a negative time");
            behaviour(id) = b;
        }
    } catch (const std::exception& e) {
        engine_.log().write(LogLevel::Warning,
                            fmt::format("ads: {} cannot be read ({}); the networks keep their "
                                        "defaults",
                                        file.string(), e.what()));
    }
}

void AdNetworks::record(AdNetworkId id, AdFormat format, const std::string& unit,
                        std::string what) {
    records_.push_back({id, format, unit, std::move(what)});
}

int AdNetworks::count(AdFormat format, std::string_view what) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.format == format && r.what == what;
    }));
}

void AdNetworks::initialize(AdNetworkId id, std::function<void(std::optional<AdError>)> done) {
    deliveries_.post(now() + kInitSeconds, [this, id, done = std::move(done)] {
        // Set before the callback, so code run by it already finds the network initialized.
        initialized_[index(id)] = true;
        if (done) done(std::nullopt);
    });
}

void AdNetworks::load(
    AdNetworkId id, AdFormat format, const std::string& unit,
    std::function<void(std::shared_ptr<SimulatedAd>, std::optional<AdError>)> done) {
    const AdNetworkBehaviour& b = behaviour(id);
    record(id, format, unit, "load");
    // Drawn when asked, so that the outcome of each load does not depend on when it answers.
    const bool filled =
        !b.failLoads && std::uniform_real_distribution<double>(0.0, 1.0)(fill_) < b.fillRate;
    // Both outcomes are captured by value, so a change of settings during the latency does not
    // alter a load already asked for. A draw lies from 0 up to but not including 1: rate 1
    // therefore fills each time, rate 0 never does, and at 0.7 a draw of 0.65 fills. With
    // failLoads set nothing is drawn and the random sequence does not advance.
    const bool failed = b.failLoads;
    deliveries_.post(
        now() + b.latencySeconds, [this, id, format, unit, filled, failed, done = std::move(done)] {
            if (failed) {
                record(id, format, unit, "error");
                if (done) done(nullptr, AdError{0, "Internal error"});
            } else if (!filled) {
                record(id, format, unit, "nofill");
                if (done) done(nullptr, AdError{3, "No fill"});
            } else {
                record(id, format, unit, "filled");
                if (done)
                    done(std::make_shared<SimulatedAd>(*this, id, format, unit), std::nullopt);
            }
        });
}

void AdNetworks::deliver(AdNetworkId id, std::function<void()> callback) {
    const AdNetworkBehaviour& b = behaviour(id);
    deliveries_.post(now() + b.callbackDelaySeconds, callback);
    // The second post repeats the same callback with the same delay, to let a game be tried
    // against networks that report an event twice.
    if (b.duplicateCallbacks) deliveries_.post(now() + b.callbackDelaySeconds, callback);
}

void SimulatedAd::show(AdShowListener listener) {
    // A repeated show is refused directly inside this call, whereas refusals by present arrive
    // later through the queue.
    if (shown_) {
        if (listener.failedToShow) listener.failedToShow(AdError{1, "The ad has already shown"});
        return;
    }
    // Set before present is asked, so an ad that fails to open is used up as well.
    // shared_from_this needs the ad to be held by a shared_ptr, which is how load creates it.
    shown_ = true;
    networks_.present(shared_from_this(), std::move(listener));
}

void AdNetworks::present(std::shared_ptr<SimulatedAd> ad, AdShowListener listener) {
    const AdNetworkBehaviour& b = behaviour(ad->network());
    // Only one ad can be up at a time. A refusal leaves the current ad and its listener untouched
    // and answers only the new listener.
    if (b.failShows || showing_) {
        const std::string why = showing_ ? "Another ad is showing" : "The ad failed to open";
        record(ad->network(), ad->format(), ad->unit(), "showfailed");
        deliveries_.post(now() + kShowSeconds, [listener, why] {
            if (listener.failedToShow) listener.failedToShow(AdError{2, why});
        });
        return;
    }
    record(ad->network(), ad->format(), ad->unit(), "shown");
    // Holding the ad here keeps it alive while it is on screen, even if the game drops its own
    // pointer.
    showing_ = std::move(ad);
    listener_ = std::move(listener);
    shownAt_ = now();
    earned_ = false;
    buildCard();
    deliveries_.post(now() + kShowSeconds,
                     [opened = listener_.opened, impression = listener_.impression] {
                         if (opened) opened();
                         if (impression) impression();
                     });
}

double AdNetworks::showingSeconds() const {
    return showing_ ? now() - shownAt_ : 0.0;
}

// Returns false when nothing is showing or the ad may not be closed yet. A rewarded ad may be
// closed at any time, and closing it early reports completed as false.
bool AdNetworks::closeShowing() {
    if (!showing_) return false;
    const AdNetworkBehaviour& b = behaviour(showing_->network());
    const bool video = showing_->format() == AdFormat::Rewarded;
    if (!video && showingSeconds() < b.closeAfterSeconds) return false;
    record(showing_->network(), showing_->format(), showing_->unit(), "closed");
    // The flag, callback and network id are copied first because finishShowing resets the state
    // they come from. The report is queued after that, so a game that opens its next ad from the
    // closed callback does not find this one still showing.
    const bool completed = earned_;
    std::function<void(bool)> closed = listener_.closed;
    const AdNetworkId id = showing_->network();
    finishShowing();
    if (closed) deliver(id, [closed, completed] { closed(completed); });
    return true;
}

void AdNetworks::finishShowing() {
    if (GameObject* card = card_.get()) engine_.destroy(*card);
    card_ = {};
    showing_.reset();
    listener_ = {};
}

void AdNetworks::afterFixedSteps() {
    // Deliveries run first because their callbacks may open or close an ad; the test for a current
    // ad has to see the result.
    deliveries_.deliverDue(now());
    if (!showing_) return;
    if (showing_->format() == AdFormat::Rewarded && !earned_ &&
        showingSeconds() >= behaviour(showing_->network()).videoSeconds) {
        // The flag makes the reward happen once per showing: a 10 s video shown at 100 s completes
        // in the first pass at or after 110 s. Its callback is queued after this pass has
        // delivered, so even with no delay it arrives in a later pass.
        earned_ = true;
        record(showing_->network(), showing_->format(), showing_->unit(), "completed");
        if (auto earned = listener_.earned)
            deliver(showing_->network(), [earned] { earned(1.0, "Reward"); });
    }
    refreshCard();
}

// --- banners ---------------------------------------------------------------------------------

AdBanner::~AdBanner() {
    *alive_ = false;
    auto& list = networks_.banners_;
    // A banner that never loaded is not in the list, and the erase then removes nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (GameObject* strip = strip_.get()) {
        // The reservation is released while the strip still exists, since its name is the key.
        ReservedStrips::of(networks_.engine_).release(strip->name());
        networks_.engine_.destroy(*strip);
    }
}

float AdBanner::widthPixels() const {
    if (!loaded_) return 0;
    const DeviceInfo& d = networks_.engine_.device();
    // A width of zero or less means the full screen. Otherwise dp are scaled from the 160 dpi
    // base: 320 dp on a 320 dpi screen gives 640 pixels.
    return request_.widthDp <= 0 ? static_cast<float>(d.screenWidth)
                                 : request_.widthDp * d.dpi / 160.0f;
}

float AdBanner::heightPixels() const {
    if (!loaded_) return 0;
    return request_.heightDp * networks_.engine_.device().dpi / 160.0f;
}

void AdBanner::load(std::function<void(std::optional<AdError>)> done) {
    networks_.load(network_, AdFormat::Banner, request_.unit,
                   [this, alive = alive_, done = std::move(done)](std::shared_ptr<SimulatedAd> ad,
                                                                  std::optional<AdError> error) {
                       // The flag is shared with the banner and outlives it, so it can be read
                       // when this no longer points to a live object.
                       if (!*alive) return;  // destroyed while it loaded
                       if (ad) {
                           loaded_ = true;
                           networks_.banners_.push_back(this);
                           // Placed before done is called, so the game finds the strip and its
                           // reserved space already there.
                           place();
                       }
                       if (done) done(error);
                   });
}

// Before the load has finished only the flag changes; the placement made on loading then applies
// it, so a banner hidden early appears hidden.
void AdBanner::hide() {
    visible_ = false;
    place();
}

void AdBanner::show() {
    visible_ = true;
    place();
}

}  // namespace engine
