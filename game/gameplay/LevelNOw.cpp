/*
 * Asks the level-selection screen to redo its unlock step on enable and again in start; while no
 * screen instance exists, the request does nothing.
 */
#include "game/gameplay/LevelNOw.h"

#include "game/menus/LevelSelection.h"

namespace game {

namespace {

void replaceFreeUnlock() {
    if (LevelSelection* screen = LevelSelection::instance.get()) screen->UnlockLevel();
}

}  // namespace

void LevelNOw::onEnable() {
    replaceFreeUnlock();
}

void LevelNOw::start() {
    replaceFreeUnlock();
}

}  // namespace game
