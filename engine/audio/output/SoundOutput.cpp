/*
 * Turns the engine's sound state into OpenAL calls, or substitutes an output that does nothing
 * when no device opens. On an update the playing output reads the mixer and the main camera, keeps
 * a voice for a source that has a clip, drops the voices of sources that left, and then feeds new
 * one-shots into a fixed ring of spare voices. Both kinds draw on one cache of synthesised buffers
 * that lasts until shutdown. Speeds come from the change in position between two updates, so
 * updates need the time step that really separates them.
 */
#include "engine/audio/output/SoundOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/output/ClipSynth.h"
#include "engine/render/Components.h"

namespace engine::audio {

namespace {

// Lets callers hold an output without a null check when there is nothing to play on; the reason
// given at construction is what description returns.
class SilentOutput final : public SoundOutput {
  public:
    explicit SilentOutput(std::string why) : why_(std::move(why)) {}
    void update(Engine&, float) override {}
    void suspend(bool) override {}
    bool silent() const override { return true; }
    std::string description() const override { return why_; }
    int voices() const override { return 0; }

  private:
    std::string why_;
};

// Runs `f` with the process's standard error pointed at /dev/null: the sound libraries print
// their complaints about a missing device there, and a game has no business showing them.
template <class F>
auto quietly(F&& f) {
    // Text buffered before the call is flushed first, so it still reaches the real stream.
    std::fflush(stderr);
    // This second descriptor on the real stream is the way back once dup2 has replaced the
    // standard one.
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    // Redirects only when both descriptors are valid; otherwise f still runs, with its messages
    // visible.
    if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    auto result = f();
    // Whatever f left in the buffer must go out while the stream still points at /dev/null, or it
    // would appear after the restore.
    std::fflush(stderr);
    if (saved >= 0) {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    if (null >= 0) ::close(null);
    return result;
}

// OpenAL is right-handed; the game's world is left-handed (+z forward): z changes sign.
void toAl(const glm::vec3& v, ALfloat out[3]) {
    // For example (1, 2, 3) becomes (1, 2, -3), and the game's forward (0, 0, 1) becomes (0, 0,
    // -1).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Owns the device and context it is given. Sources in voices_ come and go with the components they
// follow, while those in shots_ are made once and reused in turn.
class OpenAlOutput final : public SoundOutput {
  public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // The al calls below act on the current context, so this has to come first.
        alcMakeContextCurrent(context_);
        // Gain falls as reference distance over distance: with a reference of 2 and a source 8
        // away it is 2 / 8 = 0.25. Past the maximum distance it falls no further.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        // Pausing the whole device is an extension. Without it both pointers stay null and suspend
        // pauses the sources one by one.
        if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
            pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
                alcGetProcAddress(device_, "alcDevicePauseSOFT"));
            resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(
                alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
        }
        const ALCchar* name = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
        if (!name) name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        name_ = name ? name : "OpenAL device";
        shots_.resize(kOneShotVoices);
        alGenSources(kOneShotVoices, shots_.data());
    }
    ~OpenAlOutput() override {
        // Sources go before buffers because OpenAL refuses to delete a buffer that is still
        // attached to a source. The context is then released before it is destroyed, and the
        // device closes last.
        for (auto& [key, v] : voices_) alDeleteSources(1, &v.source);
        alDeleteSources(static_cast<ALsizei>(shots_.size()), shots_.data());
        for (auto& [key, b] : buffers_) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void update(Engine& engine, float dt) override;
    void suspend(bool suspended) override {
        // A repeated call with the same state changes nothing.
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (pauseDevice_ && resumeDevice_) {
            (suspended ? pauseDevice_ : resumeDevice_)(device_);
            return;
        }
        // Without the device pause: hold every voice and let the held ones go on later.
        for (auto& [key, v] : voices_) holdOrResume(v.source, suspended);
        for (ALuint s : shots_) holdOrResume(s, suspended);
    }
    bool silent() const override { return false; }
    std::string description() const override { return name_; }
    int voices() const override {
        int n = 0;
        // The bool adds 0 or 1; paused voices are not counted.
        for (const auto& [key, v] : voices_) n += playing(v.source);
        for (ALuint s : shots_) n += playing(s);
        return n;
    }

  private:
    static constexpr int kOneShotVoices = 24;
    struct Voice {
        // Reads empty once the component is destroyed, which gives away a voice left under an
        // address that a new component now uses.
        Handle<AudioSource> owner;
        ALuint source = 0;
        const AudioClip* clip = nullptr;
        float lastTime = 0.0f;
        glm::vec3 lastPosition{0.0f};
        // Number of the last update that met this source; an older number marks the voice for
        // removal.
        std::uint64_t seen = 0;
    };

    static bool playing(ALuint s) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    // Acts only on a source in the matching state, so a voice that has finished is not started
    // again by a resume.
    static void holdOrResume(ALuint s, bool hold) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (hold && state == AL_PLAYING) alSourcePause(s);
        if (!hold && state == AL_PAUSED) alSourcePlay(s);
    }
    ALuint bufferFor(const std::string& name, float length) {
        // The length is rounded to whole milliseconds to make an exact key: 0.5 gives 500, and
        // 1.0004 shares the entry of 1.0. The same name at another length gets its own buffer.
        const auto key = std::make_pair(name, static_cast<int>(std::lround(length * 1000.0f)));
        if (auto it = buffers_.find(key); it != buffers_.end()) return it->second;
        const Samples samples = synthesize(name, length);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data.data(),
                     static_cast<ALsizei>(samples.data.size() * sizeof(std::int16_t)),
                     samples.sampleRate);
        buffers_[key] = buffer;
        return buffer;
    }
    // The blend is a switch at 0.5, not a mix: 0.4 plays on the listener, 0.5 plays in the world.
    void place(ALuint s, const AudioSource& src, glm::vec3 position, glm::vec3 velocity) {
        ALfloat p[3], v[3];
        if (src.spatialBlend >= 0.5f) {
            alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
            toAl(position, p);
            // Scaling the velocity scales the Doppler shift of this one source; a level of 0
            // removes the share its own movement causes.
            toAl(velocity * std::max(src.dopplerLevel, 0.0f), v);
        } else {
            // A relative position of zero sits on the listener wherever it goes, so distance and
            // direction have no effect.
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            p[0] = p[1] = p[2] = 0.0f;
            v[0] = v[1] = v[2] = 0.0f;
        }
        alSourcefv(s, AL_POSITION, p);
        alSourcefv(s, AL_VELOCITY, v);
        // The floor keeps the reference distance above zero, since the fall-off is worked out from
        // it.
        alSourcef(s, AL_REFERENCE_DISTANCE, std::max(src.minDistance, 0.01f));
        alSourcef(s, AL_MAX_DISTANCE, std::max(src.maxDistance, src.minDistance));
    }
    void playOneShots(Engine& engine, const AudioMixer& mixer);

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
    std::string name_;
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::map<std::pair<std::string, int>, ALuint> buffers_;
    std::vector<ALuint> shots_;
    std::size_t nextShot_ = 0;
    std::uint64_t shotsHeard_ = 0;
    std::uint64_t frame_ = 0;
    bool suspended_ = false;
    bool listenerPaused_ = false;
    glm::vec3 listenerLast_{0.0f};
};

void OpenAlOutput::update(Engine& engine, float dt) {
    ++frame_;
    AudioMixer& mixer = AudioMixer::of(engine);
    alListenerf(AL_GAIN, std::clamp(mixer.masterVolume, 0.0f, 1.0f));

    // The listener rides on the main camera.
    Camera* camera = Camera::main(engine);
    // Without a main camera the listener keeps its last position, velocity and orientation.
    if (camera) {
        const Transform& t = camera->transform();
        const glm::vec3 at = t.position();
        ALfloat p[3], v[3], orientation[6];
        toAl(at, p);
        // A step of zero would divide by zero, so the listener counts as still.
        toAl(dt > 0.0f ? (at - listenerLast_) / dt : glm::vec3(0.0f), v);
        toAl(t.forward(), orientation);
        toAl(t.up(), orientation + 3);
        alListenerfv(AL_POSITION, p);
        alListenerfv(AL_VELOCITY, v);
        alListenerfv(AL_ORIENTATION, orientation);
        listenerLast_ = at;
    }

    // Sources: each audible one has a voice playing its clip.
    for (const Handle<AudioSource>& handle : mixer.sources()) {
        AudioSource* src = handle.get();
        // A source without a clip is not stamped with this frame, so the sweep below removes its
        // voice as well.
        if (!src || !src->clip) continue;
        auto [it, fresh] = voices_.try_emplace(src);
        Voice& v = it->second;
        // An empty owner on an existing entry means the old component is gone and a new one has
        // the same address; the old voice is replaced so that none of its state carries over.
        if (fresh || !v.owner) {
            if (v.source) alDeleteSources(1, &v.source);
            v = Voice{};
            v.owner = handle;
            alGenSources(1, &v.source);
        }
        v.seen = frame_;
        // OpenAL rejects a buffer change on a playing or paused source, hence the stop first.
        if (v.clip != src->clip.get()) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER,
                      static_cast<ALint>(bufferFor(src->clip->name, src->clip->length)));
            v.clip = src->clip.get();
        }
        const glm::vec3 position = src->transform().position();
        const glm::vec3 velocity = dt > 0.0f ? (position - v.lastPosition) / dt : glm::vec3(0.0f);
        v.lastPosition = position;
        alSourcef(v.source, AL_PITCH, std::clamp(src->pitch, 0.05f, 8.0f));
        alSourcef(v.source, AL_GAIN, std::max(src->volume, 0.0f));
        alSourcei(v.source, AL_LOOPING, src->loop ? AL_TRUE : AL_FALSE);
        place(v.source, *src, position, velocity);
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // The engine's state decides and the voice follows: not playing stops it, inaudible pauses
        // it where it is, and audible starts or resumes it.
        if (!src->isPlaying()) {
            if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(v.source);
        } else if (!src->audible()) {
            if (state == AL_PLAYING) alSourcePause(v.source);  // muted or listener paused
        } else {
            // Started again from the top (a clip that does not loop played anew).
            const bool restarted = !src->loop && src->time() + 0.05f < v.lastTime;
            if (restarted || state == AL_INITIAL || state == AL_STOPPED) {
                if (restarted || state == AL_STOPPED) alSourceRewind(v.source);
                // A voice that starts late joins at the engine's time; an offset outside the clip
                // is not passed on.
                if (src->time() > 0.0f && src->time() < src->clip->length)
                    alSourcef(v.source, AL_SEC_OFFSET, src->time());
                alSourcePlay(v.source);
            } else if (state == AL_PAUSED) {
                alSourcePlay(v.source);
            }
        }
        v.lastTime = src->time();
    }
    // Sources that left (disabled, destroyed) fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        // Stamps from this frame belong to sources met above, so any other stamp means the source
        // left the mixer or lost its clip.
        if (it->second.seen != frame_) {
            alSourceStop(it->second.source);
            alDeleteSources(1, &it->second.source);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }

    // The listener's pause holds the one-shots too.
    if (mixer.paused != listenerPaused_) {
        listenerPaused_ = mixer.paused;
        for (ALuint s : shots_) holdOrResume(s, listenerPaused_);
    }
    playOneShots(engine, mixer);
}

void OpenAlOutput::playOneShots(Engine& engine, const AudioMixer& mixer) {
    const std::uint64_t total = mixer.oneShotCount();
    // If 10 were asked for in total and 7 were heard, 3 are new. The cap covers a list that holds
    // fewer than that.
    const std::uint64_t fresh =
        std::min<std::uint64_t>(total - shotsHeard_, mixer.oneShots().size());
    // Counted before the pause check, so shots skipped while paused do not sound later.
    shotsHeard_ = total;
    if (mixer.paused) return;  // one-shots asked for while paused are not heard
    const auto& kept = mixer.oneShots();
    // The new shots are the last ones in the list: with 32 kept and 3 new, k runs from 29 to 31.
    for (std::size_t k = kept.size() - fresh; k < kept.size(); ++k) {
        const OneShot& shot = kept[k];
        // Voices are taken in a ring, so when all 24 are busy the one started longest ago is cut
        // off.
        const ALuint s = shots_[nextShot_];
        nextShot_ = (nextShot_ + 1) % shots_.size();
        alSourceStop(s);
        float gain = shot.volumeScale;
        float pitch = 1.0f;
        const AudioSource* src = nullptr;
        // The source object may be gone by now; the shot then plays on the listener with its own
        // scale and normal pitch.
        if (GameObject* go = engine.find(shot.source)) src = go->getComponent<AudioSource>();
        alSourcei(s, AL_BUFFER, static_cast<ALint>(bufferFor(shot.clip, 1.0f)));
        if (src) {
            gain *= std::max(src->volume, 0.0f);
            pitch = std::clamp(src->pitch, 0.05f, 8.0f);
            place(s, *src, src->transform().position(), glm::vec3(0.0f));
        } else {
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            const ALfloat zero[3] = {0, 0, 0};
            alSourcefv(s, AL_POSITION, zero);
        }
        alSourcef(s, AL_GAIN, gain);
        alSourcef(s, AL_PITCH, pitch);
        alSourcei(s, AL_LOOPING, AL_FALSE);
        alSourcePlay(s);
    }
}

}  // namespace

std::unique_ptr<SoundOutput> silentSoundOutput(std::string why) {
    return std::make_unique<SilentOutput>(std::move(why));
}

std::unique_ptr<SoundOutput> openSoundOutput() {
    struct Opened {
        ALCdevice* device;
        ALCcontext* context;
    };
    // Device and context come back together or not at all: if the context fails, the device is
    // closed and nulled, so testing the device below is enough.
    const Opened opened = quietly([] {
        Opened o{alcOpenDevice(nullptr), nullptr};
        if (o.device) {
            o.context = alcCreateContext(o.device, nullptr);
            if (!o.context) {
                alcCloseDevice(o.device);
                o.device = nullptr;
            }
        }
        return o;
    });
    if (!opened.device) return silentSoundOutput("no sound device: the game is silent");
    // From here the output owns both and closes them in its destructor.
    return std::make_unique<OpenAlOutput>(opened.device, opened.context);
}

}  // namespace engine::audio
