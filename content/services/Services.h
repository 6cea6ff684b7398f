#pragma once

#include "engine/core/Engine.h"

namespace game {
class RewardManager;
}

namespace content {

// Creates the objects that live for the whole run, once per run, when the first scene that
// asks for them is built: the sound manager with its music and sound objects, the analytics
// events component, the outside services' start-up (FirebaseInitializer), the device-class
// detectors and the log switch. Each is a root object of
// its own that marks itself to survive scene loads. Later calls do nothing.
void ensureServices(engine::Engine& e);

// The scene's reward dispatcher ("RewardManager"), which pays the rewarded videos its reward
// buttons ask for.
game::RewardManager& addRewardDispatcher(engine::Engine& e);

// Builds the sound manager's object: one child per music and sound object, each with a
// source and a placeholder clip named after its field, and the one-shot clips.
engine::GameObject& buildSoundManager(engine::Engine& e);

}  // namespace content
