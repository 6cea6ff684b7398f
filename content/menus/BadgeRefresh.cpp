/*
 * Has the badge check its character and then its flag, once at start.
 */
#include "content/menus/BadgeRefresh.h"

#include "game/menus/mainmenu.h"

namespace content {

void BadgeRefresh::start() {
    if (game::mainmenu* badge = game::mainmenu::instance.get()) {
        badge->characterCheck();
        badge->flagcheck();
    }
}

}  // namespace content
