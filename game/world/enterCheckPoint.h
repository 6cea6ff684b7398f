#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A checkpoint ring's trigger: each time the plane's collector volume ("checkCollector") enters,
// it plays the checkpoint sound, shows its effect and counts one more checkpoint on the level
// controller. It never switches itself off, so flying through it again counts again. On mode 2's
// fourth level the count also drives the fuel-low message: shown at the third checkpoint, hidden
// at the fourth.
class enterCheckPoint : public engine::Script<enterCheckPoint> {
  public:
    static constexpr std::string_view typeName = "enterCheckPoint";
    static void inspect(engine::Inspector<enterCheckPoint>& t);

    engine::Handle<engine::GameObject> particles;  // (scene) the effect shown when counted
    bool collected = false;                        // not used

    void onTriggerEnter(engine::Collider& other) override;
    // Turns the sound manager's checkpoint sound object off again (0.4 s after a pass).
    void disableSound();
};

}  // namespace game
