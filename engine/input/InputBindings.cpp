/*
 * Holds the table of actions with their keys and controller buttons, lays the player's saved
 * changes over the defaults, and answers which actions a key or button works. A new binding is
 * checked against the reserved names and the other actions of its group before the table changes;
 * then it is stored and version_ rises. A capture takes one heard press, sends it through the same
 * bind functions and hands their result to its callback.
 */
#include "engine/input/InputBindings.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative char values, which bytes outside ASCII
    // can have.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Empty entries are unbound slots and never match, so two actions without a key do not clash.
bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return !n.empty() && sameName(n, name); });
}

// Keys that always work the interface: accepting, going back, moving on, fullscreen.
constexpr std::string_view kReservedKeys[] = {"Return", "Keypad Enter", "Escape", "Tab", "F11"};
// heardPadButton cancels a capture on these same two names, so the two places must change
// together. "a" is absent because Fire1 uses it in flight.
constexpr std::string_view kReservedPadButtons[] = {"b", "back"};

// Slots count from 0 in code and from 1 in the save: slot 0 of "Climb" is "binding.Climb.1".
// Renaming an action cuts it off from its saved keys.
std::string keyStoreName(std::string_view action, std::size_t slot) {
    return fmt::format("binding.{}.{}", action, slot + 1);
}

std::string padStoreName(std::string_view action) {
    return fmt::format("binding.{}.pad", action);
}

constexpr const char* kInvertPitchKey = "invertPitch";

}  // namespace

std::vector<ActionBinding> InputBindings::defaults() {
    using G = ActionGroup;
    // Each rebindable row needs two key entries and a controller entry, empty if unbound, because
    // load and store index them without checking. Row order counts too: in a clash the earlier row
    // keeps the key.
    return {
        // Flight: the player may give these other keys. The controller's left stick steers.
        {"SteerLeft", "Steer left", G::Flight, true, {"Left", "A"}, {""}},
        {"SteerRight", "Steer right", G::Flight, true, {"Right", "D"}, {""}},
        {"Climb", "Climb", G::Flight, true, {"Up", "W"}, {""}},
        {"Dive", "Dive", G::Flight, true, {"Down", "S"}, {""}},
        {"ThrottleUp", "Throttle up", G::Flight, true, {"Left Shift", "Page Up"}, {"dpup"}},
        {"ThrottleDown", "Throttle down", G::Flight, true, {"Left Ctrl", "Page Down"}, {"dpdown"}},
        {"Fire1", "Air brakes", G::Flight, true, {"Space", ""}, {"a"}},
        {"Race", "Race", G::Flight, true, {"R", ""}, {"y"}},
        {"Boost", "Boost", G::Flight, true, {"B", ""}, {"x"}},
        {"Nitro", "Nitro", G::Flight, true, {"N", ""}, {"rightshoulder"}},
        {"Cruise", "Cruise", G::Flight, true, {"C", ""}, {"leftshoulder"}},
        {"SpeedUp", "Speed 2X", G::Flight, true, {"E", ""}, {"dpright"}},
        {"SpeedDown", "Speed 1X", G::Flight, true, {"Q", ""}, {"dpleft"}},
        {"Camera", "Camera", G::Flight, true, {"V", ""}, {"rightstick"}},
        {"Pause", "Pause", G::Flight, true, {"P", ""}, {"start"}},
        // The interface: moving between buttons, accepting, going back.
        {"NavUp", "Up", G::Interface, false, {"Up", ""}, {"dpup"}},
        {"NavDown", "Down", G::Interface, false, {"Down", ""}, {"dpdown"}},
        {"NavLeft", "Left", G::Interface, false, {"Left", ""}, {"dpleft"}},
        {"NavRight", "Right", G::Interface, false, {"Right", ""}, {"dpright"}},
        {"NavNext", "Next button", G::Interface, false, {"Tab", ""}, {""}},
        {"Submit", "Accept", G::Interface, false, {"Return", "Keypad Enter"}, {"a"}},
        {"Cancel", "Back", G::Interface, false, {"Escape", ""}, {"b", "back"}},
    };
}

// The first call creates the module and hands it to the engine; later calls find that one.
InputBindings& InputBindings::of(Engine& engine) {
    if (auto* m = engine.module<InputBindings>()) return *m;
    return static_cast<InputBindings&>(
        engine.addModule(std::make_unique<InputBindings>(engine.store())));
}

// Only a pointer to the store is kept, so the store must outlive this object. The defaults come
// first because load() replaces just what the save holds.
InputBindings::InputBindings(KeyValueStore& store) : store_(&store), actions_(defaults()) {
    load();
}

void InputBindings::load() {
    for (ActionBinding& b : actions_) {
        if (!b.rebindable) continue;
        for (std::size_t slot = 0; slot < kKeysPerAction; ++slot) {
            const std::string name = keyStoreName(b.action, slot);
            // The hasKey test tells a slot the player cleared, saved as an empty string, from one
            // never saved, which keeps its default.
            if (store_->hasKey(name)) b.keys[slot] = store_->getString(name);
        }
        if (store_->hasKey(padStoreName(b.action)))
            b.padButtons[0] = store_->getString(padStoreName(b.action));
    }
    // A save edited by hand may give one key to two actions; the later one loses it, so a
    // key never works two flight actions at once.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            // If the save gives "W" to Dive while Climb still has it, Dive loses it, being the
            // later row. This happens in memory only; the saved strings stay until store() next
            // runs for that action.
            if (actions_[i].group != actions_[j].group) continue;
            for (std::string& key : actions_[i].keys)
                if (!key.empty() && holds(actions_[j].keys, key)) key.clear();
            for (std::string& pad : actions_[i].padButtons)
                if (!pad.empty() && holds(actions_[j].padButtons, pad)) pad.clear();
        }
    invertPitch_ = store_->getInt(kInvertPitchKey, 0) == 1;
}

// Writes both keys and the controller button even if one changed, so after a first edit the action
// no longer follows changes to its defaults.
void InputBindings::store(const ActionBinding& b) {
    for (std::size_t slot = 0; slot < kKeysPerAction; ++slot)
        store_->setString(keyStoreName(b.action, slot), b.keys[slot]);
    store_->setString(padStoreName(b.action), b.padButtons[0]);
}

// Action names must match exactly, case included, unlike key names. The pointer goes into actions_
// and is dead once resetToDefaults replaces the table.
const ActionBinding* InputBindings::find(std::string_view action) const {
    for (const ActionBinding& b : actions_)
        if (b.action == action) return &b;
    return nullptr;
}

ActionBinding* InputBindings::findMutable(std::string_view action) {
    return const_cast<ActionBinding*>(find(action));
}

// With the defaults, "up" gives "Climb" and "NavUp". The views point into actions_, so they must
// not be kept across resetToDefaults.
std::vector<std::string_view> InputBindings::actionsForKey(std::string_view key) const {
    std::vector<std::string_view> out;
    for (const ActionBinding& b : actions_)
        if (holds(b.keys, key)) out.push_back(b.action);
    return out;
}

std::vector<std::string_view> InputBindings::actionsForPadButton(std::string_view button) const {
    std::vector<std::string_view> out;
    for (const ActionBinding& b : actions_)
        if (holds(b.padButtons, button)) out.push_back(b.action);
    return out;
}

std::optional<std::string> InputBindings::refusal(const ActionBinding& target,
                                                  std::string_view name, bool pad) const {
    if (!target.rebindable) return fmt::format("\"{}\" cannot be changed", target.label);
    // An empty name clears the slot, which cannot clash with anything, so it passes before the
    // other checks.
    if (name.empty()) return std::nullopt;
    if (!pad) {
        for (std::string_view reserved : kReservedKeys)
            if (sameName(reserved, name))
                return fmt::format("{} is kept for the menus and cannot be bound", name);
    } else {
        for (std::string_view reserved : kReservedPadButtons)
            if (sameName(reserved, name))
                return fmt::format("the {} button is kept for the menus and cannot be bound", name);
    }
    for (const ActionBinding& other : actions_) {
        // The target is recognised by its address, so it must be an element of actions_; a copy
        // would clash with itself.
        if (&other == &target || other.group != target.group) continue;
        if (holds(pad ? other.padButtons : other.keys, name))
            return fmt::format("{} is already bound to \"{}\"", name, other.label);
    }
    return std::nullopt;
}

std::optional<std::string> InputBindings::bindKey(std::string_view action, std::size_t slot,
                                                  std::string_view key) {
    ActionBinding* b = findMutable(action);
    if (!b) return fmt::format("there is no action \"{}\"", action);
    if (slot >= kKeysPerAction)
        return fmt::format("\"{}\" has {} keys, not {}", b->label, kKeysPerAction, slot + 1);
    // The same key in the same slot succeeds without a write or a new version. The next check
    // covers the action's other slot, which refusal() skips along with the target.
    if (!key.empty() && sameName(b->keys[slot], key)) return std::nullopt;
    if (!key.empty() && holds(b->keys, key))
        return fmt::format("{} is already bound to \"{}\"", key, b->label);
    if (auto why = refusal(*b, key, false)) return why;
    b->keys[slot] = std::string(key);
    store(*b);
    ++version_;
    return std::nullopt;
}

std::optional<std::string> InputBindings::bindPadButton(std::string_view action,
                                                        std::string_view button) {
    ActionBinding* b = findMutable(action);
    if (!b) return fmt::format("there is no action \"{}\"", action);
    // There is no slot to choose: a player's controller binding is always the first entry.
    if (!button.empty() && sameName(b->padButtons[0], button)) return std::nullopt;
    if (auto why = refusal(*b, button, true)) return why;
    b->padButtons[0] = std::string(button);
    store(*b);
    ++version_;
    return std::nullopt;
}

void InputBindings::resetToDefaults() {
    // The table is replaced as a whole. invertPitch_ and its saved value are left alone.
    actions_ = defaults();
    for (const ActionBinding& b : actions_) {
        if (!b.rebindable) continue;
        // The entries are deleted rather than overwritten with defaults, so the next load finds
        // none and uses the table's own values.
        for (std::size_t slot = 0; slot < kKeysPerAction; ++slot)
            store_->deleteKey(keyStoreName(b.action, slot));
        store_->deleteKey(padStoreName(b.action));
    }
    ++version_;
}

void InputBindings::setInvertPitch(bool invert) {
    invertPitch_ = invert;
    store_->setInt(kInvertPitchKey, invert ? 1 : 0);
    ++version_;
}

void InputBindings::captureNext(std::string action, std::size_t slot,
                                std::function<void(const std::optional<std::string>&)> done) {
    // Ends a capture that is still waiting, so its callback hears of it instead of being dropped.
    cancelCapture();
    capture_ = Capture{std::move(action), slot, std::move(done)};
}

// The shared empty string gives a valid reference when nothing is being captured. Otherwise the
// reference lives only as long as the capture.
const std::string& InputBindings::capturingAction() const {
    static const std::string none;
    return capture_ ? capture_->action : none;
}

void InputBindings::heardKey(std::string_view key) {
    if (!capture_) return;
    // The capture is moved out and cleared before the callback runs, so the callback sees
    // capturing() as false and may start a new capture without it being wiped afterwards.
    Capture c = std::move(*capture_);
    capture_.reset();
    if (sameName(key, "Escape")) {
        if (c.done) c.done(std::string("no key was bound"));
        return;
    }
    // A refusal ends the capture as well; to let the player try another key, captureNext must be
    // called again.
    const std::optional<std::string> result = bindKey(c.action, c.slot, key);
    if (c.done) c.done(result);
}

void InputBindings::heardPadButton(std::string_view button) {
    if (!capture_) return;
    Capture c = std::move(*capture_);
    capture_.reset();
    if (sameName(button, "b") || sameName(button, "back")) {
        if (c.done) c.done(std::string("no button was bound"));
        return;
    }
    // The capture's slot is not used here, so a controller press during a capture for either key
    // slot sets the action's one controller button.
    const std::optional<std::string> result = bindPadButton(c.action, button);
    if (c.done) c.done(result);
}

void InputBindings::cancelCapture() {
    if (!capture_) return;
    Capture c = std::move(*capture_);
    capture_.reset();
    if (c.done) c.done(std::string("no key was bound"));
}

}  // namespace engine
