#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine::audio {

// The sound the player hears, following the engine's sound state (AudioMixer): every audible
// source plays its clip with its pitch, volume and loop, placed in the world when its spatial
// blend says so (with distance fall-off between min and max distance, and Doppler from its
// movement); one-shots mix over them; the master volume and the listener's pause apply. The
// listener is the main camera. Clips are synthesised by name the first time they sound (see
// ClipSynth.h). Call update once a frame, after the engine's frame.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void update(Engine& engine, float dt) = 0;
    // Holds everything where it is (the window is hidden) or lets it go on.
    virtual void suspend(bool suspended) = 0;
    virtual bool silent() const = 0;
    // Which device it plays on, or why it is silent.
    virtual std::string description() const = 0;
    // Voices sounding now (sources and one-shots), for tests.
    virtual int voices() const = 0;
};

// Opens the default sound device through OpenAL Soft. When there is none (no sound card,
// no sound server) the output is silent, and the sound library's complaints about the
// missing device are kept off the terminal. OpenAL Soft's own settings apply
// ($ALSOFT_DRIVERS, $ALSOFT_CONF: the "null" driver is silent, "wave" writes a file).
std::unique_ptr<SoundOutput> openSoundOutput();
// An output that plays nothing (headless runs never open one at all).
std::unique_ptr<SoundOutput> silentSoundOutput(std::string why);

}  // namespace engine::audio
