#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The settings panel: a sound-effects (master) volume slider and a music slider, both 0 to 1,
// kept in the store as "volume" and "myMusic" (0.5 when never set).
class settings : public engine::Script<settings> {
  public:
    static constexpr std::string_view typeName = "settings";
    static void inspect(engine::Inspector<settings>& t);

    static inline engine::Handle<settings> instance;

    // Set in the scene.
    engine::Handle<engine::Slider> vol;
    engine::Handle<engine::Slider> music;

    // The stored volumes; read as `myvolume()`, written as `myvolume(value)`.
    static float myvolume();
    static void myvolume(float value);
    static float myMusic();
    static void myMusic(float value);

    void awake() override;
    // Shows the stored volumes on the sliders.
    void start() override;

    // Bound to the sliders' changes.
    void changeVolume();
    void changeMusic();
    // Master volume = stored "volume".
    void setVolume();
    // The stored music volume on the menu, selection, technical and rescue music; the other
    // level loops keep their own volume.
    void setMusic();
    // Leaving the panel while the game is paused (the panel opened from the pause panel): the
    // sound goes silent again, as the pause keeps it, after the volume slider let it be heard.
    void keepPauseSilence();
};

}  // namespace game
