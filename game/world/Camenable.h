#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A scripted sequence's camera switch: while this component is enabled the balloon view
// replaces the main view.
class Camenable : public engine::Script<Camenable> {
  public:
    static constexpr std::string_view typeName = "Camenable";
    static void inspect(engine::Inspector<Camenable>& t);

    engine::Handle<engine::GameObject> mainCam;    // (scene)
    engine::Handle<engine::GameObject> baloonCam;  // (scene)

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
