/*
 * Starts and stops a sound by measuring the distance to a target every frame. start() fetches both
 * handles once and update() does nothing while either is empty, so an object tagged later is not
 * picked up.
 */
#include "game/audio/threedsound.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"

namespace game {

void threedsound::inspect(engine::Inspector<threedsound>& t) {
    t.field("audioSource", &threedsound::audioSource)
        .field("targetObject", &threedsound::targetObject)
        .field("distanceThreshold", &threedsound::distanceThreshold);
}

void threedsound::start() {
    Instance = this;
    audioSource = getComponent<engine::AudioSource>();
    targetObject = engine().findWithTag("Player");
}

void threedsound::update() {
    engine::GameObject* target = targetObject.get();
    engine::AudioSource* source = audioSource.get();
    if (!target || !source) return;
    const float distance = glm::distance(transform().position(), target->transform().position());
    if (distance <= distanceThreshold) {
        // The isPlaying tests avoid repeated play() and stop() calls; a clip that ends within
        // range is started again.
        if (!source->isPlaying()) source->play();
    } else if (source->isPlaying()) {
        source->stop();
    }
}

}  // namespace game
