/*
 * Plays a clip and changes scene from its end event, with start() subscribing EndReached() before
 * playback begins.
 */
#include "game/scenes/videocontrol.h"

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"

namespace game {

void videocontrol::inspect(engine::Inspector<videocontrol>& t) {
    t.field("titleImage", &videocontrol::titleImage);
}

void videocontrol::start() {
    engine::Time::setTimeScale(1.0f);
    if (soundManager* sounds = soundManager::instance.get()) sounds->disableMainMenuSound();
    engine::VideoPlayer* player = getComponent<engine::VideoPlayer>();
    // Without a video player there is no end event, so nothing here goes on to the next scene.
    if (!player) return;
    // The listener captures a handle instead of a raw pointer, so an event that comes after this
    // component is gone does nothing.
    engine::Handle<videocontrol> self(this);
    player->loopPointReached.addListener([self](engine::VideoPlayer& p) {
        if (videocontrol* me = self.get()) me->EndReached(p);
    });
    player->play();
}

void videocontrol::EndReached(engine::VideoPlayer&) {
    if (engine::GameObject* title = titleImage.get()) title->setActive(true);
    engine::SceneManager::loadScene("Gameplay1");
}

}  // namespace game
