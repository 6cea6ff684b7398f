#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"
#include "game/audio/ControlOptions.h"

namespace game {

// One cell of the settings panel's binding table: a flight action's first key (slot 0), second
// key (slot 1) or controller button (ControlOptions::kControllerSlot). Its label shows the
// binding ("Left Shift", "dpup" as "D-pad up", "—" when unbound) and "PRESS A KEY" or "PRESS A
// BUTTON" while it listens; pressing it (its button's click) starts listening.
class KeyBindingSlot : public engine::Script<KeyBindingSlot> {
  public:
    static constexpr std::string_view typeName = "KeyBindingSlot";
    static void inspect(engine::Inspector<KeyBindingSlot>& t);

    // (scene)
    std::string action;
    int slot = 0;
    engine::Handle<engine::Text> label;
    engine::Handle<ControlOptions> options;

    void onEnable() override;
    void update() override;
    void listen();

    // How a binding reads on the panel.
    static std::string keyName(const std::string& key);
    static std::string padButtonName(const std::string& button);

  private:
    void refresh();
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    bool shownListening_ = false;
};

}  // namespace game
