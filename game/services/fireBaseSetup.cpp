/*
 * Starts two independent jobs: a dependency check that fills `app` through a callback, and a
 * routine that turns on crash reporting after a delay. Neither waits for the other.
 */
#include "game/services/fireBaseSetup.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/services/CrashReporting.h"

namespace game {

void fireBaseSetup::inspect(engine::Inspector<fireBaseSetup>& t) {
    t.property("hasApp", &fireBaseSetup::hasApp);
}

void fireBaseSetup::start() {
    engine::Handle<fireBaseSetup> self(this);
    engine::ServicesApp& services = engine::ServicesApp::of(engine::Engine::current());
    // `services` is captured by reference and must outlive the check, while the component may go
    // first and is therefore reached through a handle.
    services.checkAndFixDependencies([self, &services](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Log::error("Could not resolve all service dependencies: " +
                               std::string(engine::dependencyStatusName(status)));
            return;
        }
        if (fireBaseSetup* me = self.get()) me->app = services.defaultInstance();
    });
    startRoutine(EnableCrashReporting());
}

engine::Routine fireBaseSetup::EnableCrashReporting() {
    co_await engine::wait::seconds(3.0);
    // An object without a crash-reporting component is left as it is.
    if (auto* crashes = getComponent<engine::CrashReporting>()) crashes->setEnabled(true);
}

}  // namespace game
