/*
 * Ties the crash client's collecting flag to the component being enabled; disabling looks for an
 * existing client and does not create one.
 */
#include "engine/services/CrashReporting.h"

#include "engine/services/CrashReportsClient.h"

namespace engine {

void CrashReporting::inspect(Inspector<CrashReporting>&) {}

void CrashReporting::onEnable() {
    CrashReportsClient::of(Engine::current()).collecting = true;
}

void CrashReporting::onDisable() {
    if (auto* client = CrashReportsClient::find(Engine::current())) client->collecting = false;
}

}  // namespace engine
