/*
 * Drives coroutine routines from their first synchronous run to their end, with one slot per
 * routine. Starting a routine resumes it at once; each co_await stores a wait in its promise, and
 * the per-frame pass tests that wait and resumes the routine when it is over. A child is linked to
 * its parent by id, so its own end can wake the parent, while the end of the parent kills the
 * child. Ended slots are only marked dead and stay in the list until no resume is under way,
 * because outer calls may still hold references to them.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
void beginWait(Routine::Handle h, RoutineWait::Kind kind, double seconds,
               std::function<bool()> condition) {
    Engine& engine = Engine::current();
    Clock& clock = engine.clock();
    RoutineWait& w = h.promise().wait;
    w.kind = kind;
    // A wait begun between frames counts as begun in the frame before the next one.
    w.frame = clock.frameCount() - (engine.inFrame() ? 0 : 1);
    w.condition = std::move(condition);
    if (kind == RoutineWait::Kind::GameSeconds) w.dueAt = clock.time() + seconds;
    if (kind == RoutineWait::Kind::RealSeconds) w.dueAt = clock.unscaledTime() + seconds;
}
}  // namespace detail

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& p = parent.promise();
    Engine& engine = Engine::current();
    p.wait = RoutineWait{RoutineWait::Kind::Child, 0.0, engine.clock().frameCount(), {}};
    // Owner and id come from the parent's promise, which start fills in before the first resume.
    const RoutineId childId = engine.routines().start(*p.owner, std::move(child), {}, p.id);
    // A child that ended at once lets the parent go on without a pause.
    return engine.routines().isRunning(childId);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : slots_)
        if (!s->dead && s->handle) s->handle.destroy();
}

RoutineScheduler::Slot* RoutineScheduler::find(RoutineId id) const {
    // Ids count from 1, so 0 can stand for no routine, as in the parent field of a top-level one.
    if (id == 0) return nullptr;
    for (const auto& s : slots_)
        if (s->id == id && !s->dead) return s.get();
    return nullptr;
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine, std::string name,
                                  RoutineId parent) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    h.promise().owner = &owner;
    h.promise().id = id;
    // Each slot is allocated on its own, so the pointer taken below stays valid when the routine
    // starts others and the vector grows.
    slots_.push_back(std::make_unique<Slot>(Slot{h, &owner, id, parent, std::move(name)}));
    Slot* slot = slots_.back().get();
    ++owner.routineCount_;
    resume(*slot);
    return slot->dead ? 0 : id;
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return find(id) != nullptr;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->dead; }));
}

void RoutineScheduler::resume(Slot& slot) {
    ++depth_;
    slot.running = true;
    slot.handle.promise().wait.kind = RoutineWait::Kind::None;
    slot.handle.resume();
    slot.running = false;
    --depth_;
    if (slot.stopRequested) {
        kill(slot, false);
        return;
    }
    if (slot.handle.done()) {
        // An exception ends only this routine: it is reported under the owner, and a waiting
        // parent goes on as after a normal end.
        if (auto error = slot.handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                engine_.reportHookError(*slot.owner, "routine", e.what());
            } catch (...) {
                engine_.reportHookError(*slot.owner, "routine", "unknown error");
            }
        }
        finish(slot);
    }
}

void RoutineScheduler::finish(Slot& slot) {
    kill(slot, true);
}

void RoutineScheduler::kill(Slot& slot, bool resumeParent) {
    if (slot.dead) return;
    // A coroutine may be destroyed only while suspended, so a stop that reaches a running routine
    // is noted here and carried out by resume.
    if (slot.running) {
        slot.stopRequested = true;
        return;
    }
    slot.dead = true;
    --slot.owner->routineCount_;
    slot.handle.destroy();
    slot.handle = {};
    // A stopped parent takes its waiting child with it.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = *slots_[i];
        if (!s.dead && s.parent == slot.id) kill(s, false);
    }
    // When child 2 of waiting parent 1 ends, parent 1 resumes inside this call. A child that ends
    // during its first run finds the parent still running and leaves it to await_suspend to let it
    // go on.
    if (resumeParent) {
        Slot* parent = find(slot.parent);
        if (parent && !parent->running && !parent->stopRequested &&
            parent->handle.promise().wait.kind == RoutineWait::Kind::Child)
            resume(*parent);
    }
}

void RoutineScheduler::stop(RoutineId id) {
    if (Slot* s = find(id)) kill(*s, true);
}

void RoutineScheduler::stopNamed(const Behaviour& owner, std::string_view name) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = *slots_[i];
        if (!s.dead && s.owner == &owner && s.name == name) kill(s, false);
    }
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    // start and kill keep this count in step with the live slots, so zero means there is nothing
    // to search for.
    if (owner.routineCount_ == 0) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = *slots_[i];
        if (!s.dead && s.owner == &owner) kill(s, false);
    }
}

bool RoutineScheduler::due(Slot& slot) {
    // Absorbs rounding in summed frame times: a wait due at 2.0 is over at 1.9999995.
    constexpr double kSlack = 1e-6;
    const RoutineWait& w = slot.handle.promise().wait;
    const Clock& clock = engine_.clock();
    if (w.frame >= clock.frameCount()) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return clock.time() + kSlack >= w.dueAt;
        case RoutineWait::Kind::RealSeconds:
            return clock.unscaledTime() + kSlack >= w.dueAt;
        case RoutineWait::Kind::Until: {
            bool done = false;
            engine_.guarded(*slot.owner, "routine wait", [&] { done = w.condition(); });
            return done;
        }
        case RoutineWait::Kind::Child:
        case RoutineWait::Kind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    ++depth_;
    // The size is fixed up front, so routines started during this pass are first tested in the
    // next one.
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Slot& s = *slots_[i];
        if (s.dead || s.running || s.stopRequested) continue;
        if (due(s) && !s.dead) resume(s);
    }
    --depth_;
    compact();
}

void RoutineScheduler::compact() {
    if (depth_ != 0) return;
    std::erase_if(slots_, [](const auto& s) { return s->dead; });
}

}  // namespace engine
