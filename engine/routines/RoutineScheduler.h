#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Engine;
class Behaviour;

// Runs the routines of every behaviour, in the order they were started.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine synchronously up to its first wait. Returns its id (0 if it is
    // already over).
    RoutineId start(Behaviour& owner, Routine routine, std::string name = {}, RoutineId parent = 0);
    void stop(RoutineId id);
    void stopNamed(const Behaviour& owner, std::string_view name);
    void stopAll(const Behaviour& owner);
    bool isRunning(RoutineId id) const;
    std::size_t count() const;

    // Resumes every routine whose wait is over (once per frame, after update).
    void resumeDue();

  private:
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner;
        RoutineId id;
        RoutineId parent;
        std::string name;
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };
    Slot* find(RoutineId id) const;
    void resume(Slot& slot);
    void kill(Slot& slot, bool resumeParent);
    void finish(Slot& slot);
    bool due(Slot& slot);
    void compact();

    Engine& engine_;
    std::vector<std::unique_ptr<Slot>> slots_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
