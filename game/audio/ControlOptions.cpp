/*
 * Runs one rebinding at a time. `listenFor` checks the request, hands the bindings a callback and
 * then records the action and slot awaited; `heard` receives the result, clears that record and
 * writes the outcome to `message`. `stopListening` drops both the pending capture and the record,
 * and it runs on disable and before a reset. The `KeyBindingSlot` cells start a capture through
 * `listenFor` and read the record back to know which of them is waiting.
 */
#include "game/audio/ControlOptions.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/input/InputBindings.h"
#include "game/audio/KeyBindingSlot.h"

namespace game {

namespace {

engine::InputBindings& bindings(const engine::Behaviour& b) {
    return engine::InputBindings::of(b.engine());
}

// The cast to unsigned char matters: `std::toupper` is undefined for negative values, which a
// plain char can hold. Empty text comes back unchanged.
std::string sentence(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

void ControlOptions::inspect(engine::Inspector<ControlOptions>& t) {
    using C = ControlOptions;
    t.field("invertPitchText", &C::invertPitchText)
        .field("message", &C::message)
        .property("listening", &C::listening)
        .op("toggleInvertPitch", &C::toggleInvertPitch)
        .op("resetToDefaults", &C::resetToDefaults)
        .op("listenFor", &C::listenFor)
        .op("stopListening", &C::stopListening);
}

void ControlOptions::onEnable() {
    if (message) message->text = "Press a key or button cell to change it.";
    refresh();
}

void ControlOptions::onDisable() {
    stopListening();
}

void ControlOptions::refresh() {
    if (invertPitchText) invertPitchText->text = bindings(*this).invertPitch() ? "ON" : "OFF";
}

// Both halves are needed: `action_` tells that this panel asked, `capturing()` that the bindings
// are still waiting. A capture started elsewhere does not count as this panel's.
bool ControlOptions::listening() const {
    return !action_.empty() && bindings(*this).capturing();
}

void ControlOptions::toggleInvertPitch() {
    engine::InputBindings& b = bindings(*this);
    b.setInvertPitch(!b.invertPitch());
    refresh();
}

// The pending capture is cancelled first, so that a key pressed afterwards cannot overwrite a
// restored default.
void ControlOptions::resetToDefaults() {
    stopListening();
    bindings(*this).resetToDefaults();
    if (message) message->text = "Every key and button is back to its default.";
    refresh();
}

void ControlOptions::listenFor(std::string action, int slot) {
    engine::InputBindings& b = bindings(*this);
    const engine::ActionBinding* binding = b.find(action);
    // Slots 0 to 2 pass. An unknown or fixed action returns here, before `captureNext`, so a
    // capture already running goes on undisturbed.
    if (!binding || !binding->rebindable || slot < 0 || slot > kControllerSlot) {
        if (message) message->text = fmt::format("\"{}\" cannot be changed.", action);
        return;
    }
    // The controller column takes no key: a key pressed there is refused by the bindings.
    const std::size_t keySlot = slot == kControllerSlot ? engine::InputBindings::kKeysPerAction
                                                        : static_cast<std::size_t>(slot);
    // The callback holds a handle, not `this`, because the answer may come after this object is
    // gone; `get()` is then null and the answer is dropped.
    engine::Handle<ControlOptions> self(this);
    b.captureNext(action, keySlot, [self, action, slot](const std::optional<std::string>& refusal) {
        if (ControlOptions* options = self.get()) options->heard(action, slot, refusal);
    });
    action_ = action;
    slot_ = slot;
    if (message)
        message->text =
            slot == kControllerSlot
                ? fmt::format("Press a controller button for \"{}\" (B cancels).", binding->label)
                : fmt::format("Press a key for \"{}\" (Esc cancels).", binding->label);
}

void ControlOptions::stopListening() {
    if (listening()) bindings(*this).cancelCapture();
    action_.clear();
    slot_ = -1;
}

void ControlOptions::heard(const std::string& action, int slot,
                           const std::optional<std::string>& refusal) {
    // Only the answer to the current request clears the record. A late answer for slot 0 leaves
    // the record alone when slot 1 is the one awaited by then.
    if (action == action_ && slot == slot_) {
        action_.clear();
        slot_ = -1;
    }
    if (!message) return;
    const engine::ActionBinding* binding = bindings(*this).find(action);
    const std::string label = binding ? binding->label : action;
    if (refusal) {
        // The refusal is recognised by its exact text, so this format must match the wording of
        // the bindings letter for letter. With two keys per action it reads "has 2 keys, not 3".
        // Any other refusal is shown as it came, with a capital and a full stop.
        const std::string keyInPadColumn =
            fmt::format("\"{}\" has {} keys, not {}", label, engine::InputBindings::kKeysPerAction,
                        engine::InputBindings::kKeysPerAction + 1);
        message->text = *refusal == keyInPadColumn
                            ? fmt::format(
                                  "That column is for controller buttons: \"{}\" "
                                  "keeps its button.",
                                  label)
                            : sentence(*refusal) + ".";
        return;
    }
    if (!binding) return;
    // A key slot beyond the stored keys is reported by the controller button too: with one key and
    // slot 1, 1 <= 1 holds.
    message->text =
        slot == kControllerSlot || binding->keys.size() <= static_cast<std::size_t>(slot)
            ? fmt::format("\"{}\" is on {} now.", label,
                          KeyBindingSlot::padButtonName(binding->padButtons.front()))
            : fmt::format("\"{}\" is on {} now.", label,
                          KeyBindingSlot::keyName(binding->keys[static_cast<std::size_t>(slot)]));
}

}  // namespace game
