#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The gameplay scene's follow views. `Cam` holds the camera objects (index 0 is the default
// view; each camera's children 0, 1 and 2 are its snow, rain and dust effects); `pivotPos` is
// the point the chase views trail, placed on the flown plane at the offset that plane chooses.
// The heads-up display's camera button cycles the views 1, 2, 0, 1, ...
class CameraManager : public engine::Script<CameraManager> {
  public:
    static constexpr std::string_view typeName = "CameraManager";
    static void inspect(engine::Inspector<CameraManager>& t);

    static inline engine::Handle<CameraManager> Instance;

    std::vector<engine::Handle<engine::GameObject>> Cam;  // (scene) at least three views
    engine::Handle<engine::GameObject> pivotPos;          // (scene)
    int a = 0;                                            // index of the last view chosen

    void onEnable() override;
    // Shows the default view only.
    void start() override;
    void Disable_All_Cam();
    void Change_Cam();
};

}  // namespace game
