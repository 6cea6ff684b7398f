/*
 * Keeps the playback state of sound sources and the engine-wide mixer they report to, without
 * producing any samples. Enabling a source adds it to the mixer and may start it, update moves its
 * time forward, and disabling stops and removes it. One-shots have no playback state: they are
 * logged in the mixer with their object's path and the time. The listener's static calls act on
 * the mixer of the current engine.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

ClipRef makeClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// Adds the mixer to the engine on first use, so callers need no set-up step.
AudioMixer& AudioMixer::of(Engine& engine) {
    if (auto* m = engine.module<AudioMixer>()) return *m;
    return static_cast<AudioMixer&>(engine.addModule(std::make_unique<AudioMixer>()));
}

void AudioMixer::recordOneShot(OneShot shot) {
    oneShots_.push_back(std::move(shot));
    // Goes on counting after old entries are dropped: after 300 shots the list holds 256 and the
    // count is 300, so a reader can tell how many it missed.
    ++oneShotCount_;
    if (oneShots_.size() > kKeptOneShots) oneShots_.pop_front();
}

void AudioMixer::add(AudioSource& source) {
    sources_.emplace_back(source);
}

// Also clears out handles whose source no longer exists.
void AudioMixer::remove(AudioSource& source) {
    std::erase_if(sources_, [&](const auto& h) { return !h || h.get() == &source; });
}

void AudioSource::inspect(Inspector<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .property("isPlaying", &AudioSource::isPlaying)
        .property("time", &AudioSource::time)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("pause", &AudioSource::pause)
        .op("unPause", &AudioSource::unPause);
}

// Calling this on a playing source starts it again from the beginning.
void AudioSource::play() {
    if (!isActiveAndEnabled()) return;  // a source on an inactive object stays silent
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

// Leaves playing_ and time_ alone, so unPause goes on from the same point.
void AudioSource::pause() {
    paused_ = true;
}
void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioMixer::of(engine()).recordOneShot(
        {oneShot->name, gameObject().path(), volumeScale, Time::unscaledTime()});
}

bool AudioSource::audible() const {
    // Looks the mixer up without creating it; with no mixer, the listener counts as not paused.
    const AudioMixer* mixer = engine().module<AudioMixer>();
    const bool listenerPaused = mixer && mixer->paused && !ignoreListenerPause;
    return isPlaying() && !mute && !listenerPaused;
}

void AudioSource::onEnable() {
    AudioMixer::of(engine()).add(*this);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    AudioMixer::of(engine()).remove(*this);
}

void AudioSource::update() {
    if (!playing_ || paused_ || !clip) return;
    const AudioMixer& mixer = AudioMixer::of(engine());
    if (mixer.paused && !ignoreListenerPause) return;
    // A negative pitch counts as zero, which holds the time still.
    time_ += Time::unscaledDeltaTime() * std::max(pitch, 0.0f);
    if (time_ >= clip->length) {
        if (loop) {
            // Keeps the overshoot, so a 30 s loop at 30.02 s goes on from 0.02 s. A zero length is
            // handled apart because fmod by zero gives NaN.
            time_ = clip->length > 0.0f ? std::fmod(time_, clip->length) : 0.0f;
        } else {
            stop();
        }
    }
}

bool AudioListener::pause() {
    return AudioMixer::of(Engine::current()).paused;
}
void AudioListener::setPause(bool paused) {
    AudioMixer::of(Engine::current()).paused = paused;
}
float AudioListener::volume() {
    return AudioMixer::of(Engine::current()).masterVolume;
}
void AudioListener::setVolume(float volume) {
    AudioMixer::of(Engine::current()).masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
