/*
 * Turns the first entry of the tagged collider into one call, by name, on a component of the same
 * object.
 */
#include "content/gameplay/EnterCall.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace content {

void EnterCall::inspect(engine::Inspector<EnterCall>& t) {
    t.field("component", &EnterCall::component)
        .field("operation", &EnterCall::operation)
        .field("fired", &EnterCall::fired);
}

void EnterCall::onTriggerEnter(engine::Collider& other) {
    if (fired || !other.gameObject().compareTag("checkCollector")) return;
    for (const auto& c : gameObject().components()) {
        if (c->type().name() != component) continue;
        // Set only once a component matches, so a wrong name logs again at each entry by the
        // collector.
        fired = true;
        c->type().call(*c, operation, {});
        return;
    }
    engine::Log::error(
        fmt::format("'{}' has no {} to call {} on", gameObject().path(), component, operation));
}

}  // namespace content
