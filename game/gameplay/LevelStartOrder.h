#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A level's start, one thing at a time and always in this order: the opening cut-scene, then
// the objective, then the lessons.
// - While an opening is on screen the flown plane waits on its spawn with its engine at idle
//   (the flight model's Immobilize), and when the opening hands over it starts from rest with
//   its throttle closed: a watched opening begins the flight as a skipped one does, instead of
//   wherever the plane had got to unseen.
// - `objectiveText` (the objective's text with its typewriter, inactive in the scene) wakes
//   when the objective panel is first on screen after the opening, so the objective is typed
//   in once, where the player sees it. (The level start shows the objective at its first frame
//   and again when the opening hands over; a typing begun under the opening would have been
//   overwritten half-way and finished after the new text.)
// - `lessons` is scaled to nothing (not drawn, not pressed, out of the keys' reach) while the
//   objective panel is open, and comes back when it is accepted.
class LevelStartOrder : public engine::Script<LevelStartOrder> {
  public:
    static constexpr std::string_view typeName = "LevelStartOrder";
    static void inspect(engine::Inspector<LevelStartOrder>& t);

    engine::Handle<engine::GameObject> objectivePanel;  // (scene)
    engine::Handle<engine::GameObject> objectiveText;   // (scene)
    engine::Handle<engine::GameObject> lessons;         // (scene)
    bool holdingPlane = false;                          // the plane waits for the opening

    // Before each physics step: hold or release the plane.
    void fixedUpdate() override;
    // After the frame's steps: the objective's typing and the lessons' turn.
    void lateUpdate() override;
};

}  // namespace game
