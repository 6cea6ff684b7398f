/*
 * Keeps UiNavigator's lists of scopes and shortcuts equal to the enabled components: each adds its
 * own pointer when enabled and takes it out when disabled, so the lists stand in order of
 * enabling.
 */
#include "engine/ui/NavigationScope.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiNavigator.h"

namespace engine {

void NavigationScope::inspect(Inspector<NavigationScope>& t) {
    t.field("firstSelected", &NavigationScope::firstSelected)
        .field("cancelButton", &NavigationScope::cancelButton)
        .field("navigable", &NavigationScope::navigable);
}

void NavigationScope::onEnable() {
    UiNavigator::of(engine()).scopes().push_back(this);
}

void NavigationScope::onDisable() {
    // Must run before the scope is destroyed, since the list holds a plain pointer to it.
    std::erase(UiNavigator::of(engine()).scopes(), this);
}

void KeyShortcut::inspect(Inspector<KeyShortcut>& t) {
    t.field("action", &KeyShortcut::action)
        .field("lowerAction", &KeyShortcut::lowerAction)
        .field("sliderSpeed", &KeyShortcut::sliderSpeed);
}

void KeyShortcut::onEnable() {
    UiNavigator::of(engine()).shortcuts().push_back(this);
}

void KeyShortcut::onDisable() {
    std::erase(UiNavigator::of(engine()).shortcuts(), this);
}

}  // namespace engine
