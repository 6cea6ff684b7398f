/*
 * Forwards a behaviour's requests to the engine that owns it, where the scheduling state lives.
 * Routines go to the routine scheduler, delayed calls go to the delayed-call list with an absolute
 * due time on the game clock, and enabling goes through the engine so that the hooks follow. Calls
 * that start a routine report a failure to the log and return 0 instead of throwing.
 */
#include "engine/core/Behaviour.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    engine().setComponentEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    // The component's own flag is not enough: an inactive ancestor also makes this false.
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineId Behaviour::startRoutine(Routine routine) {
    Engine& e = engine();
    // Only the object's activity counts here, so a disabled component on an active object can
    // still start routines.
    if (!gameObject().activeInHierarchy()) {
        e.reportHookError(*this, "startRoutine", "the object is inactive; routines cannot start");
        return 0;
    }
    return e.routines().start(*this, std::move(routine));
}

RoutineId Behaviour::startRoutine(std::string_view operationName) {
    Engine& e = engine();
    // The 0 asks for the operation without arguments; one that exists but returns no routine has
    // an empty makeRoutine and is refused too.
    const OperationInfo* op = type().operation(operationName, 0);
    if (!op || !op->makeRoutine) {
        e.reportHookError(
            *this, "startRoutine",
            fmt::format("{} has no routine '{}' without arguments", type().name(), operationName));
        return 0;
    }
    if (!gameObject().activeInHierarchy()) {
        e.reportHookError(*this, "startRoutine", "the object is inactive; routines cannot start");
        return 0;
    }
    return e.routines().start(*this, op->makeRoutine(*this, {}), std::string(operationName));
}

void Behaviour::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Behaviour::stopRoutine(std::string_view operationName) {
    engine().routines().stopNamed(*this, operationName);
}

void Behaviour::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

void Behaviour::invoke(std::string_view operationName, float delaySeconds) {
    Engine& e = engine();
    // The due time is absolute: at game time 10 with a delay of 2 it is 12. The negative interval
    // sets a single run apart from a repeating one.
    e.delayedCalls().schedule(*this, std::string(operationName), e.clock().time() + delaySeconds,
                              -1.0);
}

void Behaviour::invokeRepeating(std::string_view operationName, float delaySeconds,
                                float rateSeconds) {
    Engine& e = engine();
    // A negative rate becomes 0, so it cannot be taken for the single-run value that invoke
    // passes.
    e.delayedCalls().schedule(*this, std::string(operationName), e.clock().time() + delaySeconds,
                              std::max(0.0f, rateSeconds));
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancel(*this);
}

void Behaviour::cancelInvoke(std::string_view operationName) {
    engine().delayedCalls().cancel(*this, operationName);
}

bool Behaviour::isInvoking(std::string_view operationName) const {
    return engine().delayedCalls().isScheduled(*this, operationName);
}

}  // namespace engine
