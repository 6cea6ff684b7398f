#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"
#include "game/scenes/LoadingNew.h"

namespace content {

// The menu scene's stand-in until the main menu is built: its Play button starts the next open
// level of the stored mode ("playMode"; the highest open level of that mode, "Level" or
// "Mode2Level", within the playable levels) behind the timed loading screen. When it starts it
// asks the remote values for a fetch, as the main menu does.
class MenuStandIn : public engine::Script<MenuStandIn> {
  public:
    static constexpr std::string_view typeName = "MenuStandIn";
    static void inspect(engine::Inspector<MenuStandIn>& t);

    int playableLevels = 1;                    // (scene)
    engine::Handle<game::LoadingNew> loading;  // (scene)
    engine::Handle<engine::Text> next;         // (scene) names the level Play starts

    // The level index Play starts in the stored mode (0-based).
    int nextLevel() const;
    void start() override;
    void PlayNextLevel();
};

// The stand-in menu scene "menu".
void buildMenuStandIn(engine::Engine& e);

}  // namespace content
