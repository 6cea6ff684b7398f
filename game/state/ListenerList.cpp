/*
 * Holds the callbacks in a vector that is never changed once published. Writers copy it, edit the
 * copy and swap it in, while raise works on the version it loaded.
 */
#include "game/state/ListenerList.h"

#include <algorithm>

namespace game {

ListenerList::Id ListenerList::add(Callback callback) {
    const Id id = nextId_.fetch_add(1);
    auto current = entries_.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Entry>>(*current);
        next->push_back({id, callback});
        // A failed swap loads the newer list into `current`, so the next turn copies that one.
        if (entries_.compare_exchange_weak(current, std::move(next))) return id;
    }
}

void ListenerList::remove(Id id) {
    auto current = entries_.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Entry>>(*current);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        // An unknown id removes nothing, so no swap is needed.
        if (next->size() == current->size()) return;
        if (entries_.compare_exchange_weak(current, std::move(next))) return;
    }
}

void ListenerList::raise() const {
    // The snapshot lets callbacks add or remove listeners during the loop. Such changes count from
    // the next raise.
    const auto snapshot = entries_.load();
    for (const Entry& e : *snapshot) e.callback();
}

}  // namespace game
