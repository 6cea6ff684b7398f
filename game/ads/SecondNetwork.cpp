/*
 * Keeps the second network's ads by placement name, from loading to showing. Load asks the network
 * for an ad and stores it, IsLoaded reports whether it can be shown, and Show takes it out of the
 * store and passes its events to the caller's listener. The store belongs to the current engine
 * and is emptied when another engine takes over.
 */
#include "game/ads/SecondNetwork.h"

#include <map>

#include "engine/core/Engine.h"

namespace game {

namespace {

struct Placements {
    engine::Engine* engine = nullptr;
    std::map<std::string, std::shared_ptr<engine::SimulatedAd>> loaded;
    std::map<std::string, bool> loading;
};

// The static store outlives an engine, so each access compares engines and starts empty after a
// change.
Placements& placements() {
    static Placements p;
    engine::Engine* current = engine::Engine::currentOrNull();
    if (p.engine != current) p = Placements{current, {}, {}};
    return p;
}

engine::AdNetworks& networks() {
    return engine::AdNetworks::of(engine::Engine::current());
}

// The format comes from the placement's name, case-sensitively. "anner" matches both "Banner" and
// "banner", "Rewarded" is tested first, and other names count as interstitials.
engine::AdFormat formatOf(const std::string& placement) {
    return placement.find("Rewarded") != std::string::npos ? engine::AdFormat::Rewarded
           : placement.find("anner") != std::string::npos  ? engine::AdFormat::Banner
                                                           : engine::AdFormat::Interstitial;
}

}  // namespace

void SecondNetwork::Reset() {
    placements() = Placements{engine::Engine::currentOrNull(), {}, {}};
}

bool SecondNetwork::IsInitialized() {
    return networks().initialized(engine::AdNetworkId::Second);
}

// The first two arguments are ignored; only the callback is passed on.
void SecondNetwork::Initialize(const std::string&, bool,
                               std::function<void(std::optional<engine::AdError>)> done) {
    networks().initialize(engine::AdNetworkId::Second, std::move(done));
}

bool SecondNetwork::IsLoaded(const std::string& placement) {
    const auto& loaded = placements().loaded;
    const auto it = loaded.find(placement);
    return it != loaded.end() && it->second && it->second->canShow();
}

void SecondNetwork::Load(const std::string& placement, Listener listener) {
    // A placement already loaded or loading returns silently, without calling the new listener.
    if (IsLoaded(placement) || placements().loading[placement]) return;
    placements().loading[placement] = true;
    engine::Engine* owner = engine::Engine::currentOrNull();
    networks().load(engine::AdNetworkId::Second, formatOf(placement), placement,
                    [placement, listener, owner](std::shared_ptr<engine::SimulatedAd> ad,
                                                 std::optional<engine::AdError> error) {
                        // An answer arriving after the engine has changed is dropped, or it would
                        // land in the new engine's store.
                        if (engine::Engine::currentOrNull() != owner) return;
                        Placements& p = placements();
                        // Cleared on success and failure alike, before the listener runs, so
                        // loadFailed may call Load again.
                        p.loading[placement] = false;
                        if (ad) {
                            p.loaded[placement] = std::move(ad);
                            if (listener.loaded) listener.loaded(placement);
                        } else if (listener.loadFailed && error) {
                            listener.loadFailed(placement, *error);
                        }
                    });
}

bool SecondNetwork::Show(const std::string& placement, Listener listener) {
    if (!IsLoaded(placement)) {
        if (listener.showFailed) listener.showFailed(placement, {4, "NOT_READY"});
        return false;
    }
    std::shared_ptr<engine::SimulatedAd> ad = placements().loaded[placement];
    // Removed before showing, so an ad is used once and a listener can already load the next one.
    placements().loaded.erase(placement);
    engine::AdShowListener show;
    show.opened = [placement, start = listener.showStart] {
        if (start) start(placement);
    };
    show.failedToShow = [placement, failed = listener.showFailed](const engine::AdError& e) {
        if (failed) failed(placement, e);
    };
    show.closed = [placement, complete = listener.showComplete](bool completed) {
        if (complete)
            complete(placement,
                     completed ? ShowCompletionState::COMPLETED : ShowCompletionState::SKIPPED);
    };
    // An interstitial placement closed by the player counts as seen to the end.
    if (ad->format() != engine::AdFormat::Rewarded)
        show.closed = [placement, complete = listener.showComplete](bool) {
            if (complete) complete(placement, ShowCompletionState::COMPLETED);
        };
    ad->show(std::move(show));
    // True means the ad was handed over for showing; a later failure arrives through showFailed.
    return true;
}

}  // namespace game
