#pragma once

#include <functional>
#include <vector>

namespace engine {

// The callbacks a simulated service client owes the game: each is delivered on the main
// thread, once its latency of real (unscaled) time is over, in the order they fell due and,
// among equals, in the order they were posted. A callback may post further ones; they are
// delivered in a later frame at the earliest.
class ServiceDeliveries {
  public:
    void post(double dueAt, std::function<void()> callback);
    // Runs every callback due at `now`.
    void deliverDue(double now);
    bool empty() const { return pending_.empty(); }

  private:
    struct Pending {
        double dueAt;
        unsigned long sequence;
        std::function<void()> callback;
    };
    std::vector<Pending> pending_;
    unsigned long sequence_ = 0;
};

}  // namespace engine
