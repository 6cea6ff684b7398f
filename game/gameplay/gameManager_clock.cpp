// The level clock and the controller's per-frame step.
#include <fmt/format.h>

#include "game/gameplay/gameManager.h"

namespace game {

namespace {

// At least two digits, as the format "00" writes a number (a sign goes before them).
std::string twoDigits(int n) {
    return n < 0 ? fmt::format("-{:02}", -n) : fmt::format("{:02}", n);
}

}  // namespace

void gameManager::GameTimer() {
    if (TimerPaused) return;
    LevelTime += 0.01f;
    const int whole = static_cast<int>(LevelTime);
    seconds = whole % 60;
    minutes = whole / 60;
    time = twoDigits(minutes) + ":" + twoDigits(seconds);
    if (timerText) timerText->text = time;
}

void gameManager::update() {
    frameGauges();
    GameTimer();
}

}  // namespace game
