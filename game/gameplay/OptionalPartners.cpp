/*
 * Keeps one shared list of behaviours under text names, so a caller can reach a partner without
 * knowing its class. publish fills the list and find searches it; call and setObjectActive build
 * on find, act through the partner's type information and return false when no partner is found.
 */
#include "game/gameplay/OptionalPartners.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

namespace {

std::vector<std::pair<std::string, engine::Handle<engine::Behaviour>>>& registry() {
    // Built on first use, so it is ready however early the first publish comes.
    static std::vector<std::pair<std::string, engine::Handle<engine::Behaviour>>> partners;
    return partners;
}

}  // namespace

void OptionalPartners::publish(std::string_view name, engine::Behaviour& partner) {
    for (auto& [key, handle] : registry()) {
        // A known name gets its handle replaced, so names stay unique and the latest partner wins.
        if (key == name) {
            handle = engine::Handle<engine::Behaviour>(partner);
            return;
        }
    }
    registry().emplace_back(std::string(name), engine::Handle<engine::Behaviour>(partner));
}

engine::Behaviour* OptionalPartners::find(std::string_view name) {
    // An unknown name and a handle that resolves to nothing both give null.
    for (const auto& [key, handle] : registry())
        if (key == name) return handle.get();
    return nullptr;
}

bool OptionalPartners::call(std::string_view name, std::string_view operation) {
    engine::Behaviour* partner = find(name);
    if (!partner) return false;
    // Returning true means a partner was found; it tells nothing of the operation's outcome.
    partner->type().call(*partner, operation, {});
    return true;
}

bool OptionalPartners::setObjectActive(std::string_view name, std::string_view field, bool active) {
    engine::Behaviour* partner = find(name);
    if (!partner) return false;
    const engine::Value held = partner->type().get(*partner, field);
    // The field has to hold an object reference, since std::get throws for another kind of value.
    // A path that finds no object changes nothing, yet the result is still true.
    const std::string& path = std::get<engine::ObjectPath>(held).path;
    if (engine::GameObject* object = engine::findObjectByPath(path)) object->setActive(active);
    return true;
}

void OptionalPartners::clear() {
    registry().clear();
}

}  // namespace game
