#include "game/services/ReviewController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/gameplay/OptionalPartners.h"

namespace game {

void ReviewController::inspect(engine::Inspector<ReviewController>& t) {
    t.op("RequestReview", &ReviewController::RequestReview)
        .op("RequestReviewCoroutine", &ReviewController::RequestReviewCoroutine);
}

void ReviewController::start() {
    if (!instance) instance = *this;
    OptionalPartners::publish(typeName, *this);
    reviewManager = &engine::ReviewClient::of(engine());
}

void ReviewController::RequestReview() {
    startRoutine(RequestReviewCoroutine());
}

// The client's callbacks are made here, outside the routines, and only fill the answer the
// routine waits for.
std::shared_ptr<ReviewController::Answer> ReviewController::askForFlow() {
    if (!reviewManager) reviewManager = &engine::ReviewClient::of(engine());
    auto answer = std::make_shared<Answer>();
    reviewManager->requestReviewFlow(
        [answer](std::optional<engine::ReviewClient::Ticket> ticket, int error) {
            answer->done = true;
            answer->ticket = ticket;
            answer->error = error;
        });
    return answer;
}

std::shared_ptr<ReviewController::Answer> ReviewController::launchFlow() {
    auto answer = std::make_shared<Answer>();
    reviewManager->launchReviewFlow(*playReviewInfo, [answer](int error) {
        answer->done = true;
        answer->error = error;
    });
    return answer;
}

engine::Routine ReviewController::RequestReviewCoroutine() {
    // One prompt per completion: the first story level's gift opens the completion panel
    // twice, and a second flow while one is under way would ask the player twice.
    if (busy_) co_return;
    busy_ = true;
    const std::shared_ptr<Answer> asked = askForFlow();
    while (!asked->done) co_await engine::wait::nextFrame();
    if (!asked->ticket) {
        engine::Log::info(fmt::format("Error requesting review: {}", asked->error));
        busy_ = false;
        co_return;
    }
    playReviewInfo = asked->ticket;
    co_await LaunchReviewFlow();
}

engine::Routine ReviewController::LaunchReviewFlow() {
    if (!playReviewInfo) {
        busy_ = false;
        co_return;
    }
    const std::shared_ptr<Answer> launched = launchFlow();
    while (!launched->done) co_await engine::wait::nextFrame();
    playReviewInfo.reset();
    busy_ = false;
    if (launched->error != 0)
        engine::Log::info(fmt::format("Error launching review: {}", launched->error));
    else
        engine::Log::info("Review launched successfully");
}

}  // namespace game
