#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace game {

// Opens the far clip of `camera1` for the large outdoor environments. It publishes itself when it
// starts and, whenever it is enabled, asks the level controller to apply the level's distance.
// The first enabling comes before the first frame, so it finds no instance yet and changes
// nothing; later enablings (a view switched back on) apply it.
class CameraClip : public engine::Script<CameraClip> {
  public:
    static constexpr std::string_view typeName = "CameraClip";
    static void inspect(engine::Inspector<CameraClip>& t);

    static inline engine::Handle<CameraClip> instance;

    engine::Handle<engine::Camera> camera1;  // (scene)

    void start() override;
    void onEnable() override;
};

}  // namespace game
