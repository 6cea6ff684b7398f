/*
 * Translates dependency states through one table and answers dependency checks after a delay. A
 * check queues its answer, afterFixedSteps delivers it, and only a delivered Available answer
 * makes defaultInstance return the object.
 */
#include "engine/services/ServicesApp.h"

#include <string>

namespace engine {

namespace {

struct Named {
    DependencyStatus status;
    std::string_view name;
    std::string_view word;
};

// Both lookups scan this table, so a status added to the enum needs a row here: without one its
// name reads as UnavailableOther and no word leads to it.
constexpr Named kNames[] = {
    {DependencyStatus::Available, "Available", "available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled", "disabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid", "invalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing", "missing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission", "permission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired", "updaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating", "updating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther", "other"},
};

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    for (const Named& n : kNames)
        if (n.status == status) return n.name;
    return "UnavailableOther";
}

std::optional<DependencyStatus> dependencyStatusFromWord(std::string_view word) {
    for (const Named& n : kNames)
        if (n.word == word) return n.status;
    return std::nullopt;
}

ServicesApp& ServicesApp::of(Engine& engine) {
    if (auto* app = engine.module<ServicesApp>()) return *app;
    return static_cast<ServicesApp&>(engine.addModule(std::make_unique<ServicesApp>(engine)));
}

void ServicesApp::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    // Taken when asked, so a later change of nextStatus affects later checks only.
    const DependencyStatus status = nextStatus;
    deliveries_.post(engine_.clock().unscaledTime() + kCheckSeconds,
                     [this, status, done = std::move(done)] {
                         // Set before done runs, so the callback can already use defaultInstance.
                         if (status == DependencyStatus::Available) ready_ = true;
                         if (done) done(status);
                     });
}

void ServicesApp::afterFixedSteps() {
    deliveries_.deliverDue(engine_.clock().unscaledTime());
}

}  // namespace engine
