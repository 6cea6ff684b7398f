/*
 * Moves the shared panels in `guests` under the page being enabled, skipping empty handles and
 * panels already there.
 */
#include "content/menus/PageDock.h"

namespace content {

void PageDock::inspect(engine::Inspector<PageDock>& t) {
    t.field("guests", &PageDock::guests);
}

void PageDock::onEnable() {
    for (engine::Handle<engine::GameObject>& guest : guests)
        if (engine::GameObject* go = guest.get())
            if (go->parent() != &gameObject()) go->setParent(&gameObject(), false);
}

}  // namespace content
