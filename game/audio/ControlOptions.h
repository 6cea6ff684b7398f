#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The settings panel's controls: invert pitch, and the key and controller bindings of the
// flight actions (engine::InputBindings, kept in the save). A binding slot (KeyBindingSlot)
// asks it to listen: the next key or controller button the player presses goes to that slot
// (Esc, or the controller's B, cancels). A refusal (a key another action has, a key kept for
// the menus) is shown in `message`, as is what was bound.
class ControlOptions : public engine::Script<ControlOptions> {
  public:
    static constexpr std::string_view typeName = "ControlOptions";
    static void inspect(engine::Inspector<ControlOptions>& t);

    // The controller column of a binding row, after its two keys.
    static constexpr int kControllerSlot = 2;

    // (scene)
    engine::Handle<engine::Text> invertPitchText;  // "ON" or "OFF"
    engine::Handle<engine::Text> message;

    void onEnable() override;
    // Leaving the panel while it listens binds nothing.
    void onDisable() override;

    void toggleInvertPitch();
    void resetToDefaults();
    // Listens for the next key (slot 0 or 1) or controller button (kControllerSlot) for
    // `action`.
    void listenFor(std::string action, int slot);
    // Stops listening; nothing is bound.
    void stopListening();
    bool listening() const;
    const std::string& listeningAction() const { return action_; }
    int listeningSlot() const { return slot_; }

  private:
    void refresh();
    void heard(const std::string& action, int slot, const std::optional<std::string>& refusal);
    std::string action_;
    int slot_ = -1;
};

}  // namespace game
