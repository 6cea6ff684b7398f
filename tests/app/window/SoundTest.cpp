/*
 * Tests sound on two levels. The synthesizer tests look at generated samples directly: their kind,
 * length, loudness and loop join. The output tests go through OpenAL: play() writes a
 * configuration, starts this same test program again as a child that plays into a wave file, then
 * readWave() decodes the file and level() measures it. What the child plays is chosen by an
 * environment variable, and without it the child test skips itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/output/ClipSynth.h"
#include "engine/audio/output/SoundOutput.h"
#include "engine/core/Engine.h"

using namespace engine;
using engine::audio::ClipKind;

namespace {

TEST(ClipSynth, ClipsAreChosenByTheWordsOfTheirNames) {
    // Several names contain more than one telling word, so the table also fixes which one wins:
    // "boostCheckpoint" is Boost although "checkpoints" is Chime, and "windLoop" is Wind although
    // it contains the "win" of "winSoundSound". A name that matches nothing becomes Blip.
    const std::pair<const char*, ClipKind> table[] = {
        {"LowEngineSound", ClipKind::Engine},  {"windLoop", ClipKind::Wind},
        {"boostCheckpoint", ClipKind::Boost},  {"waterCrash", ClipKind::Crash},
        {"hitPlane", ClipKind::Crash},         {"cashchecks", ClipKind::Coin},
        {"claimReward", ClipKind::Coin},       {"loseSoundSound", ClipKind::Lose},
        {"checkpoints", ClipKind::Chime},      {"feulCheckpoint", ClipKind::Chime},
        {"winSoundSound", ClipKind::Chime},    {"menuLoop", ClipKind::Music},
        {"tecticalMode", ClipKind::Music},     {"tireSkert", ClipKind::Skid},
        {"buttonClickSound", ClipKind::Click}, {"spinWheelTik", ClipKind::Click},
        {"securityCaution", ClipKind::Alarm},  {"something", ClipKind::Blip},
    };
    for (const auto& [name, kind] : table)
        EXPECT_EQ(audio::clipKindFor(name), kind)
            << name << " is " << audio::clipKindName(audio::clipKindFor(name));
}

// Root mean square as a fraction of full scale: a constant 16384 gives 0.5. An empty range, or a
// start past the end, gives 0 and avoids a division by zero.
double rms(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    double sum = 0;
    for (std::size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
    return s.size() > from ? std::sqrt(sum / double(s.size() - from)) / 32768.0 : 0.0;
}

TEST(ClipSynth, EveryKindSoundsForItsLengthAndTheSameNameSoundsTheSame) {
    for (const char* name : {"engine", "wind", "boost", "crash", "coin", "lose", "chime",
                             "menu music", "skid", "alarm", "click", "blip"}) {
        const audio::Samples s = audio::synthesize(name, 1.5f, 22050);
        EXPECT_GT(rms(s.data), 0.02) << name;
        // 1.5 s at 22050 Hz is 33075 samples; the tolerance allows about 1300 more or fewer.
        EXPECT_NEAR(double(s.data.size()) / 22050.0, 1.5, 0.06) << name;
        // Any noise in a sound must therefore repeat exactly for the same name, length and rate.
        EXPECT_EQ(s.data, audio::synthesize(name, 1.5f, 22050).data) << name;
    }
    EXPECT_NE(audio::synthesize("desertMode", 4.0f).data, audio::synthesize("snowMode", 4.0f).data);
}

TEST(ClipSynth, LoopsJoinWithoutAJump) {
    for (const char* name : {"LowEngineSound", "wind", "cityMode"}) {
        const auto s = audio::synthesize(name, 2.0f).data;
        // Also guards front() and back() below, which must not be called on an empty vector.
        ASSERT_GT(s.size(), 100u);
        // Across the join the wave moves no more than it does between neighbours anywhere.
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(int(s[i]) - int(s[i - 1])));
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), largestStep) << name;
    }
}

// The sound of a few frames of an engine, as OpenAL Soft's wave driver writes it. Runs in a
// process of its own (OpenAL reads its settings once per process), see SoundOutput below.
struct Wave {
    int channels = 0, bits = 0, rate = 0;
    std::vector<float> samples;  // all channels, -1..1
};

// Walks the chunks of a RIFF file and converts the samples to floats. The "fmt " chunk has to come
// before "data", because the sample size is taken from it.
Wave readWave(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    Wave w;
    auto u16 = [&](std::size_t at) {
        // Little-endian, low byte first: 0x34 0x12 gives 0x1234. The step through uint8_t stops a
        // negative char from filling the upper bits.
        return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16;
    };
    // 44 bytes are the 12 of the RIFF header, 24 of a plain format chunk and 8 of the data chunk's
    // header. Anything else returns an empty Wave, which play() reports because 0 samples are not
    // more than 0 / 4.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return w;
    bool isFloat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.data() + at, 4);
        const std::uint32_t size = u32(at + 4);
        if (id == "fmt ") {
            const int tag = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
            // Tag 3 is floating point. The extensible tag 0xFFFE keeps the real format in its
            // sub-format field, which starts 24 bytes into the chunk's content.
            isFloat = tag == 3 || (tag == 0xFFFE && u16(at + 32) == 3);
        } else if (id == "data") {
            // The writer may not have closed the file: read to its end.
            const std::size_t end = bytes.size();
            for (std::size_t p = at + 8; p + w.bits / 8 <= end; p += std::size_t(w.bits / 8)) {
                if (w.bits == 16)
                    w.samples.push_back(float(std::int16_t(u16(p))) / 32768.0f);
                else if (w.bits == 32 && isFloat) {
                    float f;
                    // Copied byte by byte, since the position in the buffer need not be aligned
                    // for a float.
                    std::memcpy(&f, bytes.data() + p, 4);
                    w.samples.push_back(f);
                } else if (w.bits == 8)
                    w.samples.push_back((float(std::uint8_t(bytes[p])) - 128.0f) / 128.0f);
            }
            break;
        }
        // Chunks are padded to an even length: one of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}

// Plays in this process what PROPWASH_SOUND_CHILD asks for ("engine", "muted", "one-shot",
// "paused"), for the parent test to hear in the wave file. Skipped in ordinary runs.
TEST(SoundOutputChild, PlaysForTheParentTest) {
    const char* what = std::getenv("PROPWASH_SOUND_CHILD");
    if (!what) GTEST_SKIP() << "runs only inside the wave-file test";
    const std::string mode = what;
    auto output = audio::openSoundOutput();
    // Without a working device the muted and paused runs would be quiet for the wrong reason.
    ASSERT_FALSE(output->silent()) << output->description();
    Engine e;
    GameObject& plane = e.createObject("Plane");
    AudioSource* engineSound = nullptr;
    {
        Engine::Batch batch(e);
        engineSound = &plane.addComponent<AudioSource>();
        engineSound->clip = makeClip("LowEngineSound", 1.0f);
        engineSound->loop = true;
        // In one-shot mode the engine loop never starts by itself, so the coin is all there is to
        // hear.
        engineSound->playOnAwake = mode != "one-shot";
    }
    // Volume and pause are set before the first update, so no sound slips out ahead of them. They
    // are static settings of the process and are not put back, as the child ends after this test.
    if (mode == "muted") AudioListener::setVolume(0.0f);
    if (mode == "paused") AudioListener::setPause(true);
    if (mode == "one-shot") engineSound->playOneShot(makeClip("coin"), 1.0f);
    // Real time, because the device plays by the clock. 700 ms leaves room for the quarter second
    // that play() demands and the tenth that level() skips.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
        e.frame(1.0 / 60.0);
        output->update(e, 1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    output.reset();  // closes the device: the wave file is complete
}

// Gives each test a temporary directory for its configuration, log and wave files. The process id
// in its name keeps test programs that run at the same time apart.
class SoundOutput : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("propwash-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Runs the child test with OpenAL Soft's wave driver writing to a file; its samples.
    Wave play(const std::string& mode) {
        const auto conf = dir / (mode + ".conf");
        const auto wav = dir / (mode + ".wav");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the child reads it.
        std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                               "[wave]\nfile = "
                            << wav.string() << "\n";
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // ALSOFT_DRIVERS is removed because it would override the driver chosen in the file. The
        // filter names only the child test; a wider one would make the child run these tests and
        // start children of its own.
        const std::string command = "env -u ALSOFT_DRIVERS ALSOFT_CONF='" + conf.string() +
                                    "' PROPWASH_SOUND_CHILD=" + mode + " '" + self +
                                    "' --gtest_filter=SoundOutputChild.* > '" +
                                    (dir / "child.log").string() + "' 2>&1";
        // Waits for the child to end, so the log and the wave file are complete when they are
        // read.
        const int status = std::system(command.c_str());
        std::ifstream log(dir / "child.log");
        const std::string text((std::istreambuf_iterator<char>(log)),
                               std::istreambuf_iterator<char>());
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(status, 0) << text;
        if (!std::filesystem::exists(wav)) ADD_FAILURE() << "no wave file was written\n" << text;
        Wave w = readWave(wav);
        // Silence must be heard as silence, not as a file with nothing in it.
        EXPECT_GT(w.samples.size(), std::size_t(w.rate / 4)) << mode;
        return w;
    }
    // Root mean square of the samples after the skipped start: at 44100 Hz in mono, 4410 are left
    // out. With no samples left it returns 0, the same as true silence, which is why play() checks
    // the count first.
    static double level(const Wave& w) {
        // Skip the first tenth of a second, while the device starts.
        const std::size_t from = std::size_t(w.rate / 10 * std::max(w.channels, 1));
        double sum = 0;
        std::size_t n = 0;
        for (std::size_t i = from; i < w.samples.size(); ++i, ++n)
            sum += double(w.samples[i]) * w.samples[i];
        return n ? std::sqrt(sum / double(n)) : 0.0;
    }
};

TEST_F(SoundOutput, APlayingEngineIsHeardAndTheMasterVolumeAndPauseSilenceIt) {
    const Wave engine = play("engine");
    ASSERT_GT(engine.rate, 0);
    // The same loop must be audible here, or the silence of the two runs below would say nothing
    // about volume and pause.
    EXPECT_GT(level(engine), 0.05);
    EXPECT_LT(level(play("muted")), 0.001);
    EXPECT_LT(level(play("paused")), 0.001);
}

TEST_F(SoundOutput, AOneShotIsHeardWithNothingElsePlaying) {
    EXPECT_GT(level(play("one-shot")), 0.01);
}

TEST(SoundOutputDevice, WithoutADeviceTheOutputIsSilentAndSaysWhy) {
    // Made directly, so this test needs neither a sound device nor a child process.
    auto silent = audio::silentSoundOutput("headless");
    EXPECT_TRUE(silent->silent());
    EXPECT_EQ(silent->description(), "headless");
    Engine e;
    silent->update(e, 0.016f);  // harmless
    EXPECT_EQ(silent->voices(), 0);
}

}  // namespace
