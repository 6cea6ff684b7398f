#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace engine {

// A sound: a name (what the app synthesises for it) and a length in seconds.
struct AudioClip {
    std::string name;
    float length = 1.0f;
};
using ClipRef = std::shared_ptr<const AudioClip>;
ClipRef makeClip(std::string name, float length = 1.0f);

template <>
struct ValueTraits<ClipRef> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value to(const ClipRef& c) { return c ? c->name : std::string(); }
    static ClipRef from(const Value& v) {
        const std::string& name = std::get<std::string>(v);
        return name.empty() ? nullptr : makeClip(name);
    }
};

class AudioSource;

// A one-shot that sounded: which clip, on which source, how loud, when (unscaled seconds).
struct OneShot {
    std::string clip;
    std::string source;  // path of the source's object
    float volumeScale;
    double at;
};

// The engine's sound state: master volume, listener pause, the sources and the one-shots that
// were played. The app's sound output reads it; headless runs keep it for tests.
class AudioMixer : public EngineModule {
  public:
    static constexpr std::size_t kKeptOneShots = 256;
    static AudioMixer& of(Engine& engine);

    float masterVolume = 1.0f;
    bool paused = false;

    const std::vector<Handle<AudioSource>>& sources() const { return sources_; }
    const std::deque<OneShot>& oneShots() const { return oneShots_; }
    std::uint64_t oneShotCount() const { return oneShotCount_; }
    void recordOneShot(OneShot shot);
    void add(AudioSource& source);
    void remove(AudioSource& source);

  private:
    std::vector<Handle<AudioSource>> sources_;
    std::deque<OneShot> oneShots_;
    std::uint64_t oneShotCount_ = 0;
};

// A sound source on an object. One that plays on awake starts whenever it is enabled on an
// active object and stops when it is disabled or its object deactivated. A clip that does not
// loop ends after its length (in unscaled time, times the pitch); nothing advances while the
// listener is paused.
class AudioSource : public Script<AudioSource> {
  public:
    static constexpr std::string_view typeName = "AudioSource";
    static void inspect(Inspector<AudioSource>& t);

    ClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0: flat, 1: positioned in the world
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float dopplerLevel = 1.0f;
    bool ignoreListenerPause = false;

    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }
    // Whether the player hears it now: playing, not muted, listener not paused.
    bool audible() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

// The listener's static controls, as game code uses them.
struct AudioListener {
    static bool pause();
    static void setPause(bool paused);
    static float volume();
    static void setVolume(float volume);
};

}  // namespace engine
