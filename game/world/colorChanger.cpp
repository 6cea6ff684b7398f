/*
 * Starts one endless routine that steps through a fixed colour table and writes each entry to the
 * sibling image.
 */
#include "game/world/colorChanger.h"

#include <array>

#include "engine/ui/Widgets.h"
#include "game/world/SiblingParts.h"

namespace game {

namespace {
constexpr std::array<glm::vec4, 4> kColours{{
    {1.0f, 0.0f, 1.0f, 1.0f},                 // magenta
    {1.0f, 0.0f, 0.0f, 1.0f},                 // red
    {0.0f, 1.0f, 0.0f, 1.0f},                 // green
    {1.0f, 0.92156863f, 0.015686275f, 1.0f},  // yellow
}};
}  // namespace

void colorChanger::inspect(engine::Inspector<colorChanger>& t) {
    t.op("cycle", &colorChanger::cycle);
}

void colorChanger::start() {
    startRoutine(cycle());
}

engine::Routine colorChanger::cycle() {
    // The index wraps by the table's size (0, 1, 2, 3, 0), so a colour added there joins the
    // round.
    for (std::size_t i = 0;; i = (i + 1) % kColours.size()) {
        sibling<engine::Image>(*this).color = kColours[i];
        co_await engine::wait::seconds(kSeconds);
    }
}

}  // namespace game
