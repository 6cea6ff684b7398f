/*
 * Ties the remote-values client to the life of one component. Everything start sets up waits for
 * the dependency check's callback: the defaults, the sibling fireBaseSetup component and the
 * update listener. Fetched values go through the shared functions in `remote` and pushed ones
 * through ConfigUpdateListenerEventHandler, and both routes activate what arrived. `listener_`
 * carries the registration from start to onDestroy, 0 meaning that there is none.
 */
#include "game/services/RemoteConfig.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/services/ServicesApp.h"
#include "game/services/RemoteFetch.h"
#include "game/services/fireBaseSetup.h"

namespace game {

void RemoteConfig::inspect(engine::Inspector<RemoteConfig>& t) {
    using R = RemoteConfig;
    t.field("dependencyStatus", &R::dependencyStatus)
        .field("isFirebaseInitialized", &R::isFirebaseInitialized)
        .op("FetchDataAsync", &R::FetchDataAsync)
        .op("GetCondition", &R::GetCondition);
}

void RemoteConfig::awake() {
    instance = this;
}

void RemoteConfig::start() {
    // The callbacks may run after this component is gone, so they hold a handle and test it
    // instead of capturing `this`.
    engine::Handle<RemoteConfig> self(this);
    engine::ServicesApp::of(engine::Engine::current())
        .checkAndFixDependencies([self](engine::DependencyStatus status) {
            RemoteConfig* me = self.get();
            if (!me) return;
            // Stored before the test, so the field also shows the status that stopped the set-up.
            me->dependencyStatus = status;
            if (status != engine::DependencyStatus::Available) {
                engine::Log::error("Could not resolve all service dependencies: " +
                                   std::string(engine::dependencyStatusName(status)));
                return;
            }
            engine::RemoteValuesClient& client =
                engine::RemoteValuesClient::of(engine::Engine::current());
            client.setDefaults({}, [self](const engine::TaskResult&) {
                if (RemoteConfig* r = self.get()) r->isFirebaseInitialized = true;
                engine::Log::info("RemoteConfig configured and ready!");
            });
            if (auto* setup = me->getComponent<fireBaseSetup>()) setup->setEnabled(true);
            me->listener_ = client.addUpdateListener([self](const engine::ConfigUpdate& update) {
                if (RemoteConfig* r = self.get()) r->ConfigUpdateListenerEventHandler(update);
            });
        });
}

void RemoteConfig::onDestroy() {
    // Still 0 when the dependency check failed or has not answered yet, so there is nothing to
    // remove.
    if (listener_ == 0) return;
    if (auto* client = engine::Engine::current().module<engine::RemoteValuesClient>())
        client->removeUpdateListener(listener_);
    listener_ = 0;
}

void RemoteConfig::FetchDataAsync() {
    // fetchNow takes a plain function pointer, so the lambda captures nothing and gets the
    // component back as `b`. The cast holds because the owner passed here is this RemoteConfig.
    remote::fetchNow(engine::Handle<engine::Behaviour>(this),
                     [](engine::Behaviour& b, const engine::TaskResult& task) {
                         static_cast<RemoteConfig&>(b).FetchComplete(task);
                     });
}

void RemoteConfig::FetchComplete(const engine::TaskResult& task) {
    remote::completeFetch(task);
}

void RemoteConfig::ConfigUpdateListenerEventHandler(const engine::ConfigUpdate& update) {
    if (update.error) {
        engine::Log::error("Error occurred while listening: " + *update.error);
        return;
    }
    std::string keys;
    // The separator goes before every key but the first: "a" and "b" give "a, b".
    for (const std::string& key : update.updatedKeys) keys += (keys.empty() ? "" : ", ") + key;
    engine::Log::info("Auto-fetch has received a new config. Updated keys: " + keys);
    engine::RemoteValuesClient::of(engine::Engine::current()).activate(nullptr);
}

void RemoteConfig::GetCondition() {
    const bool show =
        engine::RemoteValuesClient::of(engine::Engine::current()).getBoolean("show_banner");
    engine::Log::info(std::string("show_banner: ") + (show ? "True" : "False"));
    engine::Log::info(show ? "Show Ads" : "Not Show Ads");
}

}  // namespace game
