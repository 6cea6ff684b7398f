#pragma once

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/ReviewClient.h"

namespace game {

// The store's review prompt, asked for after the first story level (the completion panel
// starts RequestReviewCoroutine). It asks the review client for a flow, then launches it with
// the ticket; errors are logged, never retried. The first controller created publishes itself
// in `instance` (and as the "ReviewController" partner).
class ReviewController : public engine::Script<ReviewController> {
  public:
    static constexpr std::string_view typeName = "ReviewController";
    static void inspect(engine::Inspector<ReviewController>& t);
    static inline engine::Handle<ReviewController> instance;

    engine::ReviewClient* reviewManager = nullptr;
    std::optional<engine::ReviewClient::Ticket> playReviewInfo;

    void start() override;
    void RequestReview();
    engine::Routine RequestReviewCoroutine();
    engine::Routine LaunchReviewFlow();

  private:
    struct Answer {
        bool done = false;
        std::optional<engine::ReviewClient::Ticket> ticket;
        int error = 0;
    };
    std::shared_ptr<Answer> askForFlow();
    std::shared_ptr<Answer> launchFlow();
    bool busy_ = false;  // a flow is being asked for or launched
};

}  // namespace game
