/*
 * Keeps a list of named operations to call on their owners at a given clock time, once or
 * repeatedly. Cancelling only marks an entry; runDue picks the due ones, runs them by time and
 * then by order of scheduling, and removes the marked ones at the end. Entries keep their places
 * until then, so operations may schedule or cancel calls while they run.
 */
#include "engine/routines/DelayedCalls.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace engine {

// A negative interval means the call runs once.
void DelayedCalls::schedule(Behaviour& owner, std::string name, double dueAt, double interval) {
    calls_.push_back(Call{&owner, std::move(name), dueAt, interval, nextOrder_++});
}

void DelayedCalls::cancel(const Behaviour& owner) {
    for (Call& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

void DelayedCalls::cancel(const Behaviour& owner, std::string_view name) {
    for (Call& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

bool DelayedCalls::isScheduled(const Behaviour& owner, std::string_view name) const {
    // A one-time call no longer counts as scheduled while its own operation runs.
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.name == name;
    });
}

std::size_t DelayedCalls::count() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void DelayedCalls::runDue(Engine& engine) {
    constexpr double kSlack = 1e-6;
    const double now = engine.clock().time();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].dueAt <= now + kSlack) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (calls_[a].dueAt != calls_[b].dueAt) return calls_[a].dueAt < calls_[b].dueAt;
        return calls_[a].order < calls_[b].order;
    });
    for (std::size_t i : due) {
        // Calls made by the operation may grow the list: work on copies, look up by index.
        if (calls_[i].cancelled) continue;
        Behaviour* owner = calls_[i].owner;
        const std::string name = calls_[i].name;
        if (calls_[i].interval < 0.0) {
            // Marked before the call, so an operation that schedules itself again adds a new
            // entry, which survives the clean-up.
            calls_[i].cancelled = true;
        } else {
            calls_[i].dueAt += std::max(calls_[i].interval, 0.0);
            // Missed repeats are dropped: due at 1.0, every 0.5, with now at 3.0, gives 1.5, which
            // is past, so the next is 3.5. An interval of 0 runs once per runDue.
            if (calls_[i].dueAt <= now + kSlack) calls_[i].dueAt = now + calls_[i].interval;
        }
        const OperationInfo* op = owner->type().operation(name, 0);
        if (!op) {
            engine.reportHookError(*owner, "delayed call",
                                   fmt::format("{} has no operation '{}' without arguments",
                                               owner->type().name(), name));
            continue;
        }
        engine.guarded(*owner, name, [&] { op->call(*owner, {}); });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
