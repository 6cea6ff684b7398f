// The control scheme and the step-by-step reveal of the arrow buttons.
#include "engine/store/KeyValueStore.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"

namespace game {

using engine::GameObject;
using engine::Handle;

namespace {

// Shows a control button and its first child (the pointing hint).
void reveal(const Handle<GameObject>& button) {
    // The button must be set and have a child, and that hint must be its first child; neither is
    // checked.
    button->setActive(true);
    button->child(0).setActive(true);
}

void hideHint(const Handle<GameObject>& button) {
    button->child(0).setActive(false);
}

}  // namespace

void gameManager::checkjoystick() {
    uiManager* hud = uiManager::instance.get();
    if (!hud) return;
    // A missing value counts as 0, the buttons. Any value besides 0 and 1 leaves both objects as
    // they are.
    const int choice = engine::Prefs::getInt("joyValue", 0);
    if (choice == 1) {
        hud->joyStick->setActive(true);
        hud->btns->setActive(false);
    } else if (choice == 0) {
        hud->joyStick->setActive(false);
        hud->btns->setActive(true);
    }
}

void gameManager::Button_Switching() {
    // The stored step moves the lesson on, not this method. The flags up, down, left and right let
    // each reveal run once, so repeated calls at the same step do not bring a hint back.
    switch (engine::Prefs::getInt("1stTutorial", 0)) {
        case 0:
            if (!up) {
                reveal(UpArrowBtn);
                up = true;
            }
            break;
        case 1:
            if (!down) {
                reveal(downArrowBtn);
                hideHint(UpArrowBtn);
                down = true;
            }
            break;
        case 2:
            if (!left) {
                reveal(leftArrowBtn);
                hideHint(downArrowBtn);
                left = true;
            }
            break;
        case 3:
            if (!right) {
                reveal(rightArrowBtn);
                hideHint(leftArrowBtn);
                right = true;
            }
            break;
        case 4:
            // This step has no flag and repeats on every call. It is also where joyStickBtn first
            // appears.
            for (const auto* button :
                 {&UpArrowBtn, &downArrowBtn, &leftArrowBtn, &rightArrowBtn, &joyStickBtn})
                (*button)->setActive(true);
            hideHint(rightArrowBtn);
            break;
        default:
            break;
    }
}

// The step flags stay set, so Button_Switching will not reveal an earlier arrow again before step
// 4.
void gameManager::Disable_Buttons() {
    for (const auto* button :
         {&UpArrowBtn, &downArrowBtn, &leftArrowBtn, &rightArrowBtn, &joyStickBtn})
        (*button)->setActive(false);
}

}  // namespace game
