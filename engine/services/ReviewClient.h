#pragma once

#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/services/ServiceDeliveries.h"

namespace engine {

// The simulated store review client. Asking for a review flow answers, after a short latency
// of real time, with a ticket or an error code; launching the flow with a ticket answers with
// success or an error code. Whether a store would show its dialog is the store's business; the
// client only records how many flows were asked for and launched.
class ReviewClient : public EngineModule {
  public:
    static constexpr double kLatencySeconds = 0.3;
    struct Ticket {
        int id = 0;
    };

    static ReviewClient& of(Engine& engine);
    explicit ReviewClient(Engine& engine) : engine_(engine) {}

    // Outcomes the driver and tests set: the error code the next requests or launches answer
    // with, none for success.
    std::optional<int> requestError, launchError;

    void requestReviewFlow(std::function<void(std::optional<Ticket>, int error)> done);
    void launchReviewFlow(Ticket ticket, std::function<void(int error)> done);
    int flowsRequested() const { return requested_; }
    int flowsLaunched() const { return launched_; }

    void afterFixedSteps() override;

  private:
    double now() const;
    Engine& engine_;
    ServiceDeliveries deliveries_;
    int requested_ = 0, launched_ = 0, nextTicket_ = 1;
};

}  // namespace engine
