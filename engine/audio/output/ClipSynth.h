#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// What a clip sounds like, chosen from the words in its name (case does not matter), the
// first that fits:
//   Engine  engine, prop, motor                 a droning propeller engine (loops)
//   Wind    wind, air                           rushing wind (loops)
//   Boost   boost, turbo, nitro, jet            a rising whoosh
//   Crash   crash, hit, explo, boundary, gun    a noisy bang
//   Coin    coin, cash, reward, claim, bonus    a bright two-note ping
//   Lose    lose, fail, over                    a falling three-note phrase
//   Chime   checkpoint, chime, win, level, feul, fuel, complete, star   a bell-like chime
//   Music   music, loop, menu, mode, theme, song, bg, cutscene, selection   a short tune
//           (loops; each name gets its own key and melody)
//   Skid    skrt, tire, skid                    a screech
//   Alarm   alarm, warning, caution             beeps
//   Click   click, button, btn, tik, tick, spin, select, skin, back, home, play, next, close
//   Blip    anything else: a short soft blip
enum class ClipKind {
    Engine,
    Wind,
    Boost,
    Crash,
    Coin,
    Lose,
    Chime,
    Music,
    Skid,
    Alarm,
    Click,
    Blip
};
ClipKind clipKindFor(std::string_view name);
const char* clipKindName(ClipKind kind);

// Mono 16-bit samples.
struct Samples {
    int sampleRate = 44100;
    std::vector<std::int16_t> data;
};

// Makes the sound of a clip at start-up (there are no sound files): `lengthSeconds` long,
// the same every time for the same name. Looping kinds join up without a click at the end.
Samples synthesize(std::string_view name, float lengthSeconds, int sampleRate = 44100);

}  // namespace engine::audio
