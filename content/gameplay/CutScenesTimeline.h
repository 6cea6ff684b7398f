#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// The timeline of a cut-scene shot that cuts between cameras, as a scene editor's animation
// events would call the sequence-camera steps: each time the shot is shown it counts game time
// from zero, and when `times[i]` seconds have passed it calls the operation `operations[i]`
// ("perachuteCam.myAction", "coolingFireCamHandle.myAction1": a component type name and one of
// its operations without arguments) of the component of that type on `target`.
class ShotTimeline : public engine::Script<ShotTimeline> {
  public:
    static constexpr std::string_view typeName = "ShotTimeline";
    static void inspect(engine::Inspector<ShotTimeline>& t);

    engine::Handle<engine::GameObject> target;  // the object whose component is called
    std::vector<float> times;                   // seconds after the shot shows, rising
    std::vector<std::string> operations;        // "Type.operation", one per time
    float elapsed = 0.0f;
    int done = 0;  // the calls made since the shot showed

    void onEnable() override;
    void update() override;
};

}  // namespace content
