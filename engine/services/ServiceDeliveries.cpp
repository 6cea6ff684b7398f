/*
 * Holds posted callbacks until their time comes, then runs the due ones in order.
 */
#include "engine/services/ServiceDeliveries.h"

#include <algorithm>

namespace engine {

void ServiceDeliveries::post(double dueAt, std::function<void()> callback) {
    pending_.push_back({dueAt, sequence_++, std::move(callback)});
}

void ServiceDeliveries::deliverDue(double now) {
    // Due entries leave pending_ before any callback runs, because a callback may call post, which
    // can reallocate pending_ under a running loop.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueAt <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.sequence < b.sequence;
    });
    for (Pending& p : due) p.callback();
}

}  // namespace engine
