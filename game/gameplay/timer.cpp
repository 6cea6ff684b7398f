#include "game/gameplay/timer.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"

namespace game {

namespace {

constexpr float kStart = 7.5f;

// A whole number, halves away from zero; a value that rounds to zero shows as "0".
std::string wholeNumber(float value) {
    const long rounded = std::lround(value);
    return std::to_string(rounded);
}

}  // namespace

void timer::inspect(engine::Inspector<timer>& t) {
    t.field("starterTime", &timer::starterTime);
}

void timer::onEnable() {
    starterTime = kStart;
}

void timer::update() {
    starterTime -= engine::Time::deltaTime();
    if (auto* text = getComponent<engine::Text>()) text->text = wholeNumber(starterTime) + "  Sec";
}

}  // namespace game
