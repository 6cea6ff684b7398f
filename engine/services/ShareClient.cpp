/*
 * Finds the engine's share client, adding one as a module when none exists.
 */
#include "engine/services/ShareClient.h"

namespace engine {

ShareClient& ShareClient::of(Engine& engine) {
    if (auto* c = engine.module<ShareClient>()) return *c;
    return static_cast<ShareClient&>(engine.addModule(std::make_unique<ShareClient>()));
}

}  // namespace engine
