/*
 * Keeps one label in step with the bindings by polling. `update` compares the bindings' version
 * and this cell's listening state with those last shown, and calls `refresh` only when one
 * differs. A click goes through `listen` to the shared `ControlOptions`, whose recorded action and
 * slot tell each cell whether it is the one waiting.
 */
#include "game/audio/KeyBindingSlot.h"

#include <cctype>
#include <map>

#include "engine/input/InputBindings.h"

namespace game {

void KeyBindingSlot::inspect(engine::Inspector<KeyBindingSlot>& t) {
    using K = KeyBindingSlot;
    t.field("action", &K::action)
        .field("slot", &K::slot)
        .field("label", &K::label)
        .field("options", &K::options)
        .op("listen", &K::listen);
}

std::string KeyBindingSlot::keyName(const std::string& key) {
    return key.empty() ? "-" : key;
}

// The lookup ignores case, so the table's keys must be lower case: "DPUP" becomes "dpup" and reads
// "D-pad up". A name not in the table is returned with its own spelling.
std::string KeyBindingSlot::padButtonName(const std::string& button) {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"start", "Start"},
        {"back", "Back"},
        {"guide", "Guide"},
        {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"},
        {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
        {"leftshoulder", "Left shoulder"},
        {"rightshoulder", "Right shoulder"},
        {"leftstick", "Left stick press"},
        {"rightstick", "Right stick press"},
    };
    if (button.empty()) return "-";
    std::string lower;
    for (char c : button) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto it = names.find(lower);
    return it != names.end() ? it->second : button;
}

void KeyBindingSlot::onEnable() {
    refresh();
}

void KeyBindingSlot::update() {
    const auto& bindings = engine::InputBindings::of(engine());
    // All of these must hold, because the cells share one `options`: without the action and slot
    // tests every cell would ask for a key at once.
    const bool listening = options && options->listening() &&
                           options->listeningAction() == action && options->listeningSlot() == slot;
    if (bindings.version() != shownVersion_ || listening != shownListening_) refresh();
}

void KeyBindingSlot::refresh() {
    const auto& bindings = engine::InputBindings::of(engine());
    // Recorded before the label is checked, so a cell without a label does not refresh again every
    // frame.
    shownVersion_ = bindings.version();
    shownListening_ = options && options->listening() && options->listeningAction() == action &&
                      options->listeningSlot() == slot;
    if (!label) return;
    // The prompt comes before the binding lookup and hides the present binding until the capture
    // ends.
    if (shownListening_) {
        label->text = slot == ControlOptions::kControllerSlot ? "PRESS A BUTTON" : "PRESS A KEY";
        return;
    }
    const engine::ActionBinding* binding = bindings.find(action);
    if (!binding) {
        label->text = "-";
        return;
    }
    if (slot == ControlOptions::kControllerSlot) {
        const std::string pad = binding->padButtons.empty() ? "" : binding->padButtons.front();
        // Steering without a button of its own is the controller's left stick.
        const bool steering = action == "SteerLeft" || action == "SteerRight" ||
                              action == "Climb" || action == "Dive";
        // A steering action that has a button shows that button; any other action without one
        // shows "-".
        label->text = pad.empty() && steering ? "Left stick" : padButtonName(pad);
    } else
        label->text = static_cast<std::size_t>(slot) < binding->keys.size()
                          ? keyName(binding->keys[static_cast<std::size_t>(slot)])
                          : "-";
}

void KeyBindingSlot::listen() {
    if (options) options->listenFor(action, slot);
}

}  // namespace game
