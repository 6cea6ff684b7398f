#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Keeps `hud` active exactly while the active scene is the gameplay scene "Gameplay1".
class GameplayHudHider : public engine::Script<GameplayHudHider> {
  public:
    static constexpr std::string_view typeName = "GameplayHudHider";
    static void inspect(engine::Inspector<GameplayHudHider>& t);

    engine::Handle<engine::GameObject> hud;  // (scene)

    void update() override;
};

}  // namespace game
