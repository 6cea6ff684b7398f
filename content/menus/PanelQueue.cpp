/*
 * Keeps two self-opening panels from showing together, checking both late in each frame.
 */
#include "content/menus/PanelQueue.h"

#include "engine/core/GameObject.h"

namespace content {

void PanelQueue::inspect(engine::Inspector<PanelQueue>& t) {
    t.field("first", &PanelQueue::first).field("then", &PanelQueue::then);
}

void PanelQueue::lateUpdate() {
    engine::GameObject* a = first.get();
    engine::GameObject* b = then.get();
    if (!a || !b) return;
    if (a->activeSelf() && b->activeSelf()) {
        b->setActive(false);
        // Remembered so that only a panel hidden here is shown again, not one closed otherwise.
        waiting_ = true;
    } else if (waiting_ && !a->activeSelf()) {
        waiting_ = false;
        b->setActive(true);
    }
}

}  // namespace content
