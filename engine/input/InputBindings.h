#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Which set of actions a binding belongs to. One key or controller button works at most one
// action of each group: the arrow keys steer in flight and move between buttons on a panel.
enum class ActionGroup { Flight, Interface };

// One action the player can work from the keyboard or a game controller. Button actions carry
// the name of the input button game code reads ("Pause", "Fire1", "Submit"); the steering
// actions ("SteerLeft", "SteerRight", "Climb", "Dive") are turned into the "Horizontal" and
// "Vertical" axes by whoever reads the devices.
struct ActionBinding {
    std::string action;
    std::string label;  // what the settings panel calls it
    ActionGroup group = ActionGroup::Flight;
    bool rebindable = true;
    std::vector<std::string> keys;        // at most kKeysPerAction; empty names are unbound
    std::vector<std::string> padButtons;  // one for flight actions
};

// The player's key and controller bindings (engine module). Keys and controller buttons are
// named as the window system names them ("Up", "W", "Space", "Escape", "Return"; "a", "b",
// "start", "dpup"), compared without regard to case, so the engine needs no window system.
// Bindings the player changed are kept in the save: "binding.ACTION.1" and "binding.ACTION.2"
// (the two keys; an empty string is an unbound slot) and "binding.ACTION.pad". The stored
// "invertPitch" (int 1) turns the climb and dive directions of the stick and the keys round,
// for players who want a pilot's stick. Interface actions are fixed; the keys they use for
// accepting and going back (and F11, the fullscreen key) cannot be given to flight actions.
class InputBindings : public EngineModule {
  public:
    static constexpr std::size_t kKeysPerAction = 2;
    static InputBindings& of(Engine& engine);
    explicit InputBindings(KeyValueStore& store);

    const std::vector<ActionBinding>& actions() const { return actions_; }
    const ActionBinding* find(std::string_view action) const;

    // The actions a key or a controller button works, one per group at most.
    std::vector<std::string_view> actionsForKey(std::string_view key) const;
    std::vector<std::string_view> actionsForPadButton(std::string_view button) const;

    // Gives `key` to slot 0 or 1 of an action (an empty key clears the slot). Refused, with
    // the reason for the player, when the action is fixed, the slot does not exist, the key
    // is kept for the interface, or another action of the same group already has the key.
    // Binding the key the slot already has is accepted and changes nothing.
    std::optional<std::string> bindKey(std::string_view action, std::size_t slot,
                                       std::string_view key);
    std::optional<std::string> bindPadButton(std::string_view action, std::string_view button);
    // Every action back to its default keys; the stored bindings go.
    void resetToDefaults();

    bool invertPitch() const { return invertPitch_; }
    void setInvertPitch(bool invert);

    // Rebinding in the settings panel: the next key or controller button the player presses
    // goes to `action`'s `slot` instead of working the game. The result (a refusal's reason,
    // or nothing) is handed to `done`. Whoever reads the devices calls heardKey/heardPadButton
    // while capturing() is true; Escape (or the controller's B or Back) cancels the capture
    // and binds nothing.
    void captureNext(std::string action, std::size_t slot,
                     std::function<void(const std::optional<std::string>&)> done);
    bool capturing() const { return capture_.has_value(); }
    const std::string& capturingAction() const;
    void heardKey(std::string_view key);
    void heardPadButton(std::string_view button);
    void cancelCapture();

    // Changes with every edit, so readers can rebuild what they derived from the bindings.
    std::uint64_t version() const { return version_; }

    static std::vector<ActionBinding> defaults();

  private:
    ActionBinding* findMutable(std::string_view action);
    std::optional<std::string> refusal(const ActionBinding& target, std::string_view key,
                                       bool pad) const;
    void load();
    void store(const ActionBinding& binding);

    KeyValueStore* store_;
    std::vector<ActionBinding> actions_;
    bool invertPitch_ = false;
    std::uint64_t version_ = 0;
    struct Capture {
        std::string action;
        std::size_t slot = 0;
        std::function<void(const std::optional<std::string>&)> done;
    };
    std::optional<Capture> capture_;
};

}  // namespace engine
