#pragma once

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/DependencyStatus.h"
#include "engine/services/ServiceDeliveries.h"

namespace engine {

// The simulated outside services' application: the check (and fix) of their dependencies on
// the device, and the default application object the other clients belong to. The check
// answers on the main thread `kCheckSeconds` of real time after it is asked, with
// `nextStatus` (available unless a test or the driver says otherwise).
class ServicesApp : public EngineModule {
  public:
    static constexpr double kCheckSeconds = 0.05;

    // The engine's services application, added on first use.
    static ServicesApp& of(Engine& engine);
    explicit ServicesApp(Engine& engine) : engine_(engine) {}

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    // The default application object, once a check has found the dependencies available;
    // null before.
    ServicesApp* defaultInstance() { return ready_ ? this : nullptr; }

    DependencyStatus nextStatus = DependencyStatus::Available;
    // How many checks were asked for.
    int checksAsked() const { return checks_; }

    void afterFixedSteps() override;

  private:
    Engine& engine_;
    ServiceDeliveries deliveries_;
    int checks_ = 0;
    bool ready_ = false;
};

}  // namespace engine
