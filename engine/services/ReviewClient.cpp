/*
 * Answers review requests and launches from preset outcomes. Both calls only queue a callback, and
 * afterFixedSteps hands over those whose latency has passed, so an answer never arrives inside the
 * call that asked for it.
 */
#include "engine/services/ReviewClient.h"

namespace engine {

ReviewClient& ReviewClient::of(Engine& engine) {
    if (auto* c = engine.module<ReviewClient>()) return *c;
    return static_cast<ReviewClient&>(engine.addModule(std::make_unique<ReviewClient>(engine)));
}

double ReviewClient::now() const {
    return engine_.clock().unscaledTime();
}

void ReviewClient::requestReviewFlow(std::function<void(std::optional<Ticket>, int)> done) {
    ++requested_;
    // Copied when asked, so changing requestError while the answer is pending does not alter it.
    const std::optional<int> error = requestError;
    const Ticket ticket{nextTicket_++};
    deliveries_.post(now() + kLatencySeconds, [done = std::move(done), error, ticket] {
        if (error)
            done(std::nullopt, *error);
        else
            done(ticket, 0);
    });
}

void ReviewClient::launchReviewFlow(Ticket, std::function<void(int)> done) {
    const std::optional<int> error = launchError;
    if (!error) ++launched_;
    deliveries_.post(now() + kLatencySeconds,
                     [done = std::move(done), error] { done(error.value_or(0)); });
}

void ReviewClient::afterFixedSteps() {
    deliveries_.deliverDue(now());
}

}  // namespace engine
