#include "game/audio/skrtSound.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// The level controller's `AllowCutBurn`, read through its inspection table; empty when no
// level controller is in the world.
std::optional<bool> levelControllerAllowsCutBurn(const engine::Engine& e) {
    for (engine::Behaviour* b : e.findObjectsOfType<engine::Behaviour>()) {
        if (b->type().name() != "gameManager" || !b->type().field("AllowCutBurn")) continue;
        const engine::Value v = b->type().get(*b, "AllowCutBurn");
        if (const bool* allowed = std::get_if<bool>(&v)) return *allowed;
    }
    return std::nullopt;
}

}  // namespace

void skrtSound::inspect(engine::Inspector<skrtSound>& t) {
    t.field("LandingSceneSounds", &skrtSound::LandingSceneSounds)
        .op("playSkrt", &skrtSound::playSkrt)
        .op("disableSkrt", &skrtSound::disableSkrt);
}

void skrtSound::start() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    if (const std::optional<bool> allowed = levelControllerAllowsCutBurn(engine()))
        source->clip = LandingSceneSounds.at(*allowed ? 1 : 0);
    source->setEnabled(true);
}

void skrtSound::playSkrt() {
    engine::Log::error("1");
}

void skrtSound::disableSkrt() {}

}  // namespace game
