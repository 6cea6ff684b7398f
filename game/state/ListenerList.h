#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Parameterless callbacks that are called, in the order of adding, each time the owner raises
// the list. Adding and removing swap in a new copy of the list with compare-and-swap, so they
// are atomic with respect to each other: a listener added on another thread is not lost.
class ListenerList {
  public:
    using Callback = std::function<void()>;
    using Id = std::uint64_t;

    ListenerList() : entries_(std::make_shared<const std::vector<Entry>>()) {}

    Id add(Callback callback);
    void remove(Id id);
    void raise() const;
    std::size_t size() const { return entries_.load()->size(); }

  private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::atomic<std::shared_ptr<const std::vector<Entry>>> entries_;
    std::atomic<Id> nextId_{1};
};

}  // namespace game
