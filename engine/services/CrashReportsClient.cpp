/*
 * Creates the engine's client on first request and records errors only while collecting, each with
 * the fatal setting of that moment.
 */
#include "engine/services/CrashReportsClient.h"

namespace engine {

CrashReportsClient& CrashReportsClient::of(Engine& engine) {
    if (auto* c = find(engine)) return *c;
    return static_cast<CrashReportsClient&>(
        engine.addModule(std::make_unique<CrashReportsClient>()));
}

void CrashReportsClient::record(std::string what) {
    if (!collecting) return;
    reports_.push_back({std::move(what), reportUncaughtExceptionsAsFatal});
}

}  // namespace engine
