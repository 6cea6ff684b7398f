#pragma once

#include <string>

namespace engine {

// How an asynchronous request of an outside service's client ended, as the client's task
// reports it: completed, failed with an error, or cancelled.
enum class TaskOutcome { Completed, Faulted, Canceled };

struct TaskResult {
    TaskOutcome outcome = TaskOutcome::Completed;
    std::string error;  // what went wrong, when faulted
    bool completed() const { return outcome == TaskOutcome::Completed; }
};

}  // namespace engine
