#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace game {

// The intro video: when it starts it sets the time scale to 1, silences the menu music (when
// the sound manager exists) and plays the video player on its object; when the clip ends it
// shows `titleImage` and loads "Gameplay1".
class videocontrol : public engine::Script<videocontrol> {
  public:
    static constexpr std::string_view typeName = "videocontrol";
    static void inspect(engine::Inspector<videocontrol>& t);

    engine::Handle<engine::GameObject> titleImage;  // (scene)

    void start() override;
    void EndReached(engine::VideoPlayer& player);
};

}  // namespace game
