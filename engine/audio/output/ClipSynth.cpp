/*
 * Computes the samples of a clip from its name and length, with no recorded sound. Words in the
 * name choose a kind, and a hash of the name seeds the noise and varies the pitch of some kinds,
 * so equal arguments give the same result. synthesize fills a float buffer in the branch for the
 * kind, then a shared tail joins or fades the end, evens out the loudness and converts to 16 bits.
 * Noise draws depend on those before them, so adding or moving one changes the sound that follows.
 */
#include "engine/audio/output/ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace engine::audio {

namespace {

constexpr float kTau = 6.28318530718f;

// Finds a word anywhere in the name, even inside a longer word. The words must be lower case, as
// clipKindFor lowers the name first.
bool mentions(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

// The 32-bit FNV-1a hash. Unlike std::hash its result is fixed by the code, and the cast to an
// unsigned byte keeps it the same whether char is signed or not.
std::uint32_t hashOf(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// Deterministic noise in -1..1.
struct Noise {
    // Must not start at zero: the shifts and xors would keep it there and next would return -1 for
    // good.
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Uses the low 24 bits: 0 maps to -1 and 0xffffff to 1.
        return static_cast<float>(state & 0xffffff) / 8388607.5f - 1.0f;
    }
};

// A frequency rounded to a whole number of cycles over the loop, so that the loop joins.
float loopFrequency(float f, float length) {
    // At 7 Hz over 1.5 s there would be 10.5 cycles; this rounds to 11 and returns about 7.33 Hz.
    // At least one cycle is kept, so a low frequency does not become zero.
    return std::max(1.0f, std::round(f * length)) / length;
}

// Rises in a straight line to 1 during the attack, then falls to about 0.37 of its level in each
// further decay seconds.
float envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Twelve semitones double the frequency; -9 gives about 261.6 Hz.
float noteFrequency(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace

ClipKind clipKindFor(std::string_view rawName) {
    std::string name(rawName);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The order of these tests decides names that fit several kinds: "boostCheckpoint" is a Boost
    // because that test comes before the one for "checkpoint".
    if (mentions(name, {"engine", "prop", "motor"})) return ClipKind::Engine;
    if (mentions(name, {"wind", "air"})) return ClipKind::Wind;
    if (mentions(name, {"boost", "turbo", "nitro", "jet"})) return ClipKind::Boost;
    if (mentions(name, {"crash", "hit", "explo", "boundary", "gun"})) return ClipKind::Crash;
    if (mentions(name, {"coin", "cash", "reward", "claim", "bonus"})) return ClipKind::Coin;
    if (mentions(name, {"lose", "fail", "over"})) return ClipKind::Lose;
    if (mentions(name, {"checkpoint", "chime", "win", "level", "feul", "fuel", "complete", "star"}))
        return ClipKind::Chime;
    // Must stay ahead of the Click test, whose "select" and "spin" would otherwise take
    // "planeSelection" and "spinBg".
    if (mentions(name,
                 {"music", "loop", "menu", "mode", "theme", "song", "bg", "cutscene", "selection"}))
        return ClipKind::Music;
    if (mentions(name, {"skrt", "tire", "skid"})) return ClipKind::Skid;
    if (mentions(name, {"alarm", "warning", "caution"})) return ClipKind::Alarm;
    if (mentions(name, {"click", "button", "btn", "tik", "tick", "spin", "select", "skin", "back",
                        "home", "play", "next", "close"}))
        return ClipKind::Click;
    return ClipKind::Blip;
}

const char* clipKindName(ClipKind kind) {
    switch (kind) {
        case ClipKind::Engine:
            return "engine";
        case ClipKind::Wind:
            return "wind";
        case ClipKind::Boost:
            return "boost";
        case ClipKind::Crash:
            return "crash";
        case ClipKind::Coin:
            return "coin";
        case ClipKind::Lose:
            return "lose";
        case ClipKind::Chime:
            return "chime";
        case ClipKind::Music:
            return "music";
        case ClipKind::Skid:
            return "skid";
        case ClipKind::Alarm:
            return "alarm";
        case ClipKind::Click:
            return "click";
        case ClipKind::Blip:
            return "blip";
    }
    // Reached for a value outside the enum. With no default case above, a compiler can warn when a
    // new kind has no name.
    return "blip";
}

Samples synthesize(std::string_view name, float lengthSeconds, int sampleRate) {
    Samples out;
    out.sampleRate = sampleRate;
    // Keeps the divisions by length finite and bounds the buffer; the shortest clip at 44100 Hz
    // has 2205 samples.
    const float length = std::clamp(lengthSeconds, 0.05f, 60.0f);
    const std::size_t n = static_cast<std::size_t>(length * static_cast<float>(sampleRate));
    std::vector<float> s(n, 0.0f);
    const ClipKind kind = clipKindFor(name);
    const std::uint32_t seed = hashOf(name);
    // Setting the lowest bit keeps the state from being zero.
    Noise noise{seed | 1u};
    const float rate = static_cast<float>(sampleRate);
    // Set by the branches whose sound repeats; it chooses between the loop join and the fade-out
    // after the switch.
    bool loops = false;

    switch (kind) {
        case ClipKind::Engine: {
            loops = true;
            // A buzzing harmonic stack at the firing rate, wobbling with the propeller.
            const float base = loopFrequency(62.0f + static_cast<float>(seed % 12), length);
            const float wobble = loopFrequency(7.0f, length);
            float low = 0.0f;
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / rate;
                float v = 0.0f;
                // Each harmonic is weaker in proportion to its number, which gives a buzz rather
                // than a pure tone.
                for (int h = 1; h <= 8; ++h)
                    v += std::sin(kTau * base * static_cast<float>(h) * t) / static_cast<float>(h);
                // A one-step low-pass filter: the value moves 5% of the way to each new noise
                // sample. A larger factor lets more high frequencies through; the other noise
                // sounds below use the same form.
                low += (noise.next() - low) * 0.05f;
                // The wobble moves the loudness of the tone between 0.7 and 1, while the noise
                // under it stays steady.
                v = v * 0.32f * (0.85f + 0.15f * std::sin(kTau * wobble * t)) + low * 0.35f;
                s[i] = v;
            }
            break;
        }
        case ClipKind::Wind: {
            loops = true;
            float a = 0.0f, b = 0.0f;
            const float gust = loopFrequency(0.5f, length);
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / rate;
                a += (noise.next() - a) * 0.08f;
                // A second pass of the same filter takes out more of the hiss.
                b += (a - b) * 0.08f;
                s[i] = b * 2.2f * (0.6f + 0.4f * std::sin(kTau * gust * t));
            }
            break;
        }
        case ClipKind::Boost: {
            float a = 0.0f;
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / rate;
                const float x = t / length;
                // The filter opens from 0.02 to 0.32 over the clip, so the noise grows brighter.
                const float cut = 0.02f + 0.3f * x;
                a += (noise.next() - a) * cut;
                // Half a sine wave, which is silent at both ends and loudest in the middle.
                const float swell = std::sin(3.14159f * x);
                // The frequency factor grows along with t, so the pitch heard climbs faster than
                // the factor: from 200 Hz to about 1400 Hz at the end.
                s[i] = (a * 0.7f + 0.3f * std::sin(kTau * (200.0f + 600.0f * x) * t)) * swell;
            }
            break;
        }
        case ClipKind::Crash: {
            float a = 0.0f;
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / rate;
                a += (noise.next() - a) * 0.25f;
                // The low thump dies away sooner than the noise, with a decay of 0.15 s against
                // 0.35 s.
                const float thump = std::sin(kTau * 55.0f * t) * envelope(t, 0.002f, 0.15f);
                s[i] = (a * 1.4f * envelope(t, 0.003f, 0.35f) + thump) * 0.9f;
            }
            break;
        }
        case ClipKind::Coin:
        case ClipKind::Chime:
        case ClipKind::Lose:
        case ClipKind::Click:
        case ClipKind::Blip:
        case ClipKind::Alarm: {
            struct Note {
                // Start and decay are in seconds, frequency in Hz.
                float at, frequency, decay;
            };
            std::vector<Note> notes;
            if (kind == ClipKind::Coin) notes = {{0.0f, 988.0f, 0.08f}, {0.08f, 1319.0f, 0.35f}};
            if (kind == ClipKind::Chime)
                notes = {{0.0f, 659.0f, 0.6f}, {0.12f, 830.0f, 0.6f}, {0.24f, 988.0f, 0.9f}};
            if (kind == ClipKind::Lose)
                notes = {{0.0f, 440.0f, 0.25f}, {0.22f, 370.0f, 0.25f}, {0.44f, 294.0f, 0.6f}};
            if (kind == ClipKind::Click)
                notes = {{0.0f, 1800.0f + static_cast<float>(seed % 600), 0.018f}};
            if (kind == ClipKind::Blip)
                notes = {{0.0f, 660.0f + static_cast<float>(seed % 300), 0.06f}};
            // Beeps fill whatever length is asked for: a 0.5 s clip gets two, at 0 and 0.3 s.
            if (kind == ClipKind::Alarm)
                for (float at = 0.0f; at < length; at += 0.3f) notes.push_back({at, 880.0f, 0.12f});
            // Notes are added together, so one rings on under the next. A note is cut where the
            // clip ends: in 0.5 s, the last note of Lose has 0.06 s.
            for (const Note& note : notes)
                for (std::size_t i = 0; i < n; ++i) {
                    const float t = static_cast<float>(i) / rate - note.at;
                    if (t < 0.0f) continue;
                    const float e = envelope(t, 0.002f, note.decay);
                    // Ends a note once it is too faint to matter. The test on t is needed because
                    // the envelope is also near zero at the very start of the attack.
                    if (e < 1e-4f && t > 0.01f) break;
                    // A bell: the note with a quieter inharmonic partial.
                    s[i] += e * (0.55f * std::sin(kTau * note.frequency * t) +
                                 0.2f * std::sin(kTau * note.frequency * 2.76f * t));
                }
            // A short burst of noise fading over 200 samples, about 4.5 ms at 44100 Hz, gives the
            // click its sharp edge.
            if (kind == ClipKind::Click)
                for (std::size_t i = 0; i < std::min<std::size_t>(n, 200); ++i)
                    s[i] += noise.next() * 0.4f * (1.0f - static_cast<float>(i) / 200.0f);
            break;
        }
        case ClipKind::Skid: {
            float a = 0.0f;
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / rate;
                a += (noise.next() - a) * 0.6f;
                // The 9 Hz warble is multiplied by t with the rest, so its swing in pitch widens
                // as the clip goes on.
                s[i] = (a * 0.5f +
                        0.3f * std::sin(kTau * (900.0f + 80.0f * std::sin(kTau * 9 * t)) * t)) *
                       envelope(t, 0.02f, length * 0.6f);
            }
            break;
        }
        case ClipKind::Music: {
            loops = true;
            // Four chords over the loop, an arpeggio over them and a bass note on each.
            const int key = static_cast<int>(seed % 7) - 9;  // semitones from A4
            // Semitones above the key, one entry for each quarter of the loop.
            static const int progressions[3][4] = {{0, 5, 7, 5}, {0, 9, 5, 7}, {0, 7, 9, 5}};
            const int* chords = progressions[seed % 3];
            // A five-note scale without semitone steps, so notes picked at random still fit
            // together.
            const int scale[5] = {0, 2, 4, 7, 9};
            const float bar = length / 4.0f;
            const int stepsPerBar = 8;
            // A 30 s loop has bars of 7.5 s and steps of about 0.94 s.
            const float step = bar / static_cast<float>(stepsPerBar);
            Noise melody{seed * 7u + 3u};
            for (int b = 0; b < 4; ++b) {
                const int root = key + chords[b];
                for (int k = 0; k < stepsPerBar; ++k) {
                    const float at = static_cast<float>(b) * bar + static_cast<float>(k) * step;
                    // The noise is moved to 0..2 and scaled to at most 4.98, so the index is cut
                    // to 0..4 and stays inside the scale.
                    const int degree = scale[static_cast<int>((melody.next() + 1.0f) * 2.49f)];
                    const float f = noteFrequency(root + degree + 12);
                    const float bass = noteFrequency(root - 12);
                    const std::size_t from = static_cast<std::size_t>(at * rate);
                    // A note lasts 1.8 steps and so overlaps the next one; near the end it is cut
                    // at the buffer's size.
                    const std::size_t to =
                        std::min(n, from + static_cast<std::size_t>(step * rate * 1.8f));
                    for (std::size_t i = from; i < to; ++i) {
                        const float t = static_cast<float>(i - from) / rate;
                        const float e = envelope(t, 0.01f, step * 0.7f);
                        float v = 0.22f * e *
                                  (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t));
                        // The bass sounds on steps 0 and 4, twice in each bar.
                        if (k % 4 == 0)
                            v +=
                                0.25f * envelope(t, 0.01f, step * 2.0f) * std::sin(kTau * bass * t);
                        s[i % n] += v;
                    }
                }
            }
            break;
        }
    }

    if (loops && n > 64) {
        // Blend the last moments into the first, so that the join is smooth.
        const std::size_t fade =
            std::min<std::size_t>(n / 8, static_cast<std::size_t>(rate * 0.05f));
        // At i = 0 the first sample becomes s[n - fade], the one that followed the last sample
        // kept, so the wrap continues the wave. The original start then takes over as w rises.
        for (std::size_t i = 0; i < fade; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(fade);
            s[i] = s[i] * w + s[n - fade + i] * (1.0f - w);
        }
        // The tail now lives in the start and must go, or it would be heard twice. A loop thus
        // comes out up to 0.05 s shorter than asked.
        s.resize(n - fade);
    } else if (!s.empty()) {
        // One-shots end in silence.
        const std::size_t fade =
            std::min<std::size_t>(s.size(), static_cast<std::size_t>(rate * 0.01f));
        // Runs backwards from the last sample, which is multiplied by zero.
        for (std::size_t i = 0; i < fade; ++i)
            s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // Brings the loudest sample of any clip to 0.8, so kinds with different sums end up at the
    // same peak. A silent buffer gets a gain of zero instead of a division by zero.
    const float gain = peak > 0.0f ? 0.8f / peak : 0.0f;
    out.data.resize(s.size());
    // Scaling by 32767 turns the 0.8 peak into 26213, within the 16-bit range.
    for (std::size_t i = 0; i < s.size(); ++i)
        out.data[i] = static_cast<std::int16_t>(std::clamp(s[i] * gain, -1.0f, 1.0f) * 32767.0f);
    return out;
}

}  // namespace engine::audio
