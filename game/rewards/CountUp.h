#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Widgets.h"

namespace game {

// The count-up of a prize shown on `text`: each frame it shows `target` × the share of
// `duration` gone by (rounded to the nearest whole number, halves to the even one), followed by
// " $", with the sound manager's coin-count sound on; at the end the exact `target` and the
// sound off. It counts in unscaled time, so a prize shown while the game is paused (time scale
// 0) still reaches its value.
engine::Routine countUp(engine::Handle<engine::Text> text, int target, float duration);

// The value the count shows after `elapsed` of `duration`.
int countValue(int target, float elapsed, float duration);

}  // namespace game
