#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// On the lucky wheel's panel: while it shows, the menu's plane model is hidden and the sound
// manager's wheel background sound plays instead of the menu music; when it goes, the three
// are put back. Nothing happens without a sound manager.
class spinSound : public engine::Script<spinSound> {
  public:
    static constexpr std::string_view typeName = "spinSound";
    static void inspect(engine::Inspector<spinSound>& t);

    engine::Handle<engine::GameObject> plane;  // (scene) the menu's plane model

    void onEnable() override;
    void onDisable() override;

  private:
    void show(bool wheel);
};

}  // namespace game
