#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A pointer to the next ring for a player without a map: an arrow that says where on the screen
// (or off it) the next marker of the level's route lies, and how far away it is.
//
// On its first frame it takes the route of the level that LevelLoader created: the checkpoint
// rings in the order the level lists them, then the finish gate. The next marker is the last of
// them that is shown (a level's ring chain shows the next ring as the plane passes one and takes
// the passed one away a moment later, and shows the finish after the last ring). Every frame
// after the cameras have moved, `arrowText` shows "◆" when that marker lies within
// `aheadDegrees` of the middle of the view, otherwise the one of eight arrows that points from
// the middle of the screen towards it ("↑" above, "→" to the right, "↓" below or behind), and
// `distanceText` its distance from the plane ("850 M", "1.2 KM"). The pointer (`pointer`) hides
// while there is no marker to fly to, while the game stands still (time scale 0: pause, lessons,
// result panels), while the level shows its closing shots and while no camera is drawn.
class NextMarkerPointer : public engine::Script<NextMarkerPointer> {
  public:
    static constexpr std::string_view typeName = "NextMarkerPointer";
    static void inspect(engine::Inspector<NextMarkerPointer>& t);

    engine::Handle<engine::GameObject> pointer;               // (scene) what shows and hides
    engine::Handle<engine::Text> arrowText;                   // (scene)
    engine::Handle<engine::Text> distanceText;                // (scene)
    float aheadDegrees = 8.0f;                                // (scene)
    std::vector<engine::Handle<engine::GameObject>> markers;  // the route, found on start
    engine::Handle<engine::GameObject> target;  // the marker pointed at, empty for none

    // The arrow for a direction in the camera's frame (x right, y up, z ahead).
    static std::string_view arrowFor(glm::vec3 local, float aheadDegrees);
    // "850 M" below a kilometre, "1.2 KM" from there on.
    static std::string distanceLabel(float metres);

    void start() override;
    void lateUpdate() override;
};

}  // namespace game
