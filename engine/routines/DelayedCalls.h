#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Behaviour;

// Delayed calls of components' own operations by name, in game time. Every scheduling is a
// run of its own; repeating calls come back every `interval` seconds.
class DelayedCalls {
  public:
    void schedule(Behaviour& owner, std::string name, double dueAt, double interval);
    void cancel(const Behaviour& owner);
    void cancel(const Behaviour& owner, std::string_view name);
    bool isScheduled(const Behaviour& owner, std::string_view name) const;
    std::size_t count() const;

    // Runs the calls that are due, earliest first (once per frame, after update).
    void runDue(Engine& engine);

  private:
    struct Call {
        Behaviour* owner;
        std::string name;
        double dueAt;
        double interval;  // < 0: once
        std::uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
