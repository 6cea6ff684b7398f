#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Keeps the flight interface out of an opening cut-scene's picture: while the camera drawn is a
// shot's camera (or a lens on one) and the level is not showing its closing shots, the canvas on
// this object is not drawn (and the pointer does not reach it). Its objects stay as they are, so
// the level's own steps and the driver still find them, and the interface is back the frame the
// shot ends.
class HudUnderCutScene : public engine::Script<HudUnderCutScene> {
  public:
    static constexpr std::string_view typeName = "HudUnderCutScene";
    static void inspect(engine::Inspector<HudUnderCutScene>& t);

    bool covered = false;  // a shot is being drawn over the interface

    // Whether an opening cut-scene is on screen: the camera drawn is a shot's and the level is
    // not showing its closing shots.
    static bool openingOnScreen();

    void lateUpdate() override;
    void onDisable() override;
};

}  // namespace game
