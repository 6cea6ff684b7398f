/*
 * Counts game time while a shot is shown and calls named component operations on one target object
 * as their times come. Enabling restarts the count, and each update works through the steps now
 * due, in list order.
 */
#include "content/gameplay/CutScenesTimeline.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace content {

void ShotTimeline::inspect(engine::Inspector<ShotTimeline>& t) {
    t.field("target", &ShotTimeline::target)
        .field("times", &ShotTimeline::times)
        .field("operations", &ShotTimeline::operations)
        .field("elapsed", &ShotTimeline::elapsed)
        .field("done", &ShotTimeline::done);
}

void ShotTimeline::onEnable() {
    elapsed = 0.0f;
    done = 0;
}

void ShotTimeline::update() {
    elapsed += engine::Time::deltaTime();
    // A long frame catches up: with times 2 and 4, elapsed going from 1.9 to 4.1 runs both steps
    // in order.
    while (done < static_cast<int>(times.size()) &&
           elapsed >= times[static_cast<std::size_t>(done)]) {
        // Counting the step before its call means a failed lookup is logged once and not retried
        // next frame.
        const std::string& step = operations.at(static_cast<std::size_t>(done++));
        const std::size_t dot = step.find('.');
        const std::string type = step.substr(0, dot);
        const std::string operation = dot == std::string::npos ? "" : step.substr(dot + 1);
        engine::GameObject* object = target.get();
        engine::Component* called = nullptr;
        if (object)
            for (const auto& c : object->components())
                if (c->type().name() == type) called = c.get();
        if (!called) {
            engine::Log::error(fmt::format("shot timeline of '{}': nothing to call {} on",
                                           gameObject().path(), step));
            continue;
        }
        called->type().call(*called, operation, {});
    }
}

}  // namespace content
