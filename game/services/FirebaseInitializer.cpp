/*
 * Holds two separate paths into the outside services. start() checks the dependencies and
 * configures the clients if they are available, while FetchFireBase() runs a fetch through the
 * shared remote functions and hands the result to FetchComplete(). Neither path waits for the
 * other, so a fetch can be requested before the dependency check has answered.
 */
#include "game/services/FirebaseInitializer.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/services/CrashReportsClient.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/services/ServicesApp.h"
#include "game/services/RemoteFetch.h"

namespace game {

void FirebaseInitializer::inspect(engine::Inspector<FirebaseInitializer>& t) {
    using F = FirebaseInitializer;
    t.field("dependencyStatus", &F::dependencyStatus)
        .property("hasApp", &F::hasApp)
        .op("FetchFireBase", &F::FetchFireBase)
        .op("FetchDataAsync", &F::FetchDataAsync);
}

void FirebaseInitializer::awake() {
    // Keeps the object across scene loads, so that later scenes can still reach it through the
    // handle published below.
    engine::Engine::current().dontDestroyOnLoad(gameObject());
    instance = this;
}

void FirebaseInitializer::start() {
    engine::Handle<FirebaseInitializer> self(this);
    engine::ServicesApp::of(engine::Engine::current())
        .checkAndFixDependencies([self](engine::DependencyStatus status) {
            // The answer comes through a callback, and the component may be gone by then, so only
            // a handle is captured.
            FirebaseInitializer* me = self.get();
            if (!me) return;
            // Stored before the test so that a failed status can be inspected too. Until the
            // callback runs, the field holds its initial UnavailableOther.
            me->dependencyStatus = status;
            if (status != engine::DependencyStatus::Available) {
                engine::Log::error("Could not resolve all service dependencies: " +
                                   std::string(engine::dependencyStatusName(status)));
                return;
            }
            engine::Engine& e = engine::Engine::current();
            engine::RemoteValuesClient::of(e).setDefaults({}, nullptr);
            engine::CrashReportsClient::of(e).reportUncaughtExceptionsAsFatal = true;
        });
}

bool FirebaseInitializer::hasApp() const {
    return engine::ServicesApp::of(engine::Engine::current()).defaultInstance() != nullptr;
}

void FirebaseInitializer::FetchFireBase() {
    FetchDataAsync();
}

void FirebaseInitializer::FetchDataAsync() {
    remote::fetchNow(engine::Handle<engine::Behaviour>(this),
                     [](engine::Behaviour& b, const engine::TaskResult& task) {
                         // The downcast holds because the handle passed to fetchNow was made from
                         // this very FirebaseInitializer.
                         static_cast<FirebaseInitializer&>(b).FetchComplete(task);
                     });
}

void FirebaseInitializer::FetchComplete(const engine::TaskResult& task) {
    remote::completeFetch(task);
}

}  // namespace game
