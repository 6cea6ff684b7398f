/*
 * Links two sliders, the preference store and the live audio. A slider change is written to the
 * store first and the live volume is then set from the stored value, so setVolume and setMusic can
 * also be called alone to reapply it. The first slider drives the listener's master volume, while
 * the music slider reaches the sources on four of soundManager's objects.
 */
#include "game/audio/settings.h"

#include "engine/audio/Audio.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"

namespace game {

using engine::AudioListener;
using engine::Prefs;

void settings::inspect(engine::Inspector<settings>& t) {
    t.field("vol", &settings::vol)
        .field("music", &settings::music)
        .op("changeVolume", &settings::changeVolume)
        .op("changeMusic", &settings::changeMusic)
        .op("setVolume", &settings::setVolume)
        .op("setMusic", &settings::setMusic)
        .op("keepPauseSilence", &settings::keepPauseSilence);
}

float settings::myvolume() {
    return Prefs::getFloat("volume", 0.5f);
}
void settings::myvolume(float value) {
    Prefs::setFloat("volume", value);
}
float settings::myMusic() {
    return Prefs::getFloat("myMusic", 0.5f);
}
void settings::myMusic(float value) {
    Prefs::setFloat("myMusic", value);
}

void settings::awake() {
    instance = this;
}

void settings::start() {
    // As when the player moves them: the sliders' change listeners hear of these values.
    if (vol) vol->setValue(myvolume());
    if (music) music->setValue(myMusic());
}

void settings::changeVolume() {
    if (!vol) return;
    myvolume(vol->value());
    AudioListener::setVolume(myvolume());
}

void settings::setVolume() {
    AudioListener::setVolume(myvolume());
}

void settings::keepPauseSilence() {
    // A time scale of zero is the test for a pause. Only the listener is silenced and the stored
    // volume stays as it was, so setVolume can bring the level back.
    if (engine::Time::timeScale() == 0.0f) AudioListener::setVolume(0.0f);
}

void settings::changeMusic() {
    if (!music) return;
    myMusic(music->value());
    setMusic();
}

void settings::setMusic() {
    // Without a sound manager there is no music to set; the stored value is kept all the same.
    soundManager* manager = soundManager::instance.get();
    if (!manager) return;
    const float volume = myMusic();
    for (const soundManager::ObjectRef* object : {&manager->mainMenu, &manager->mainmenuExit,
                                                  &manager->tecticalMode, &manager->rescueMode}) {
        engine::GameObject* go = object->get();
        // An empty handle, or an object without an audio source, is passed over and the remaining
        // objects still get the volume.
        if (!go) continue;
        if (auto* source = go->getComponent<engine::AudioSource>()) source->volume = volume;
    }
}

}  // namespace game
