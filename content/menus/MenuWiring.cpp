/*
 * Connects button clicks to component operations, object visibility and scene steps. Each binding
 * keeps a handle to its target, so a click after the target is gone does nothing.
 */
#include "content/menus/MenuWiring.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

using namespace engine;

void bindClickWith(Button& button, Behaviour& target, const std::string& operation,
                   std::vector<Value> arguments) {
    // Looked up once, by name and argument count; the argument types are not checked here. A click
    // then uses the stored pointer and values.
    const OperationInfo* op = target.type().operation(operation, arguments.size());
    if (!op)
        throw EngineError(fmt::format(
            "button '{}' is bound to {}.{}, which has no such operation "
            "with {} argument(s)",
            button.gameObject().path(), target.type().name(), operation, arguments.size()));
    Handle<Behaviour> handle(target);
    button.onClick.addListener([handle, op, args = std::move(arguments)] {
        if (Behaviour* b = handle.get()) op->call(*b, args);
    });
}

void bindSetActive(Button& button, GameObject& object, bool active) {
    Handle<GameObject> handle(object);
    button.onClick.addListener([handle, active] {
        if (GameObject* go = handle.get()) go->setActive(active);
    });
}

void bindClickTo(Button& button, Behaviour& owner, std::function<void()> step) {
    // The owner only decides whether the step runs; anything else the step captures needs its own
    // guard.
    Handle<Behaviour> handle(owner);
    button.onClick.addListener([handle, step = std::move(step)] {
        if (handle.get()) step();
    });
}

}  // namespace content
