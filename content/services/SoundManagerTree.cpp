/*
 * Builds one object tree for the game's sounds and points the manager component on its root at
 * everything it creates. Two constant tables pair a name with a pointer to a manager field: one
 * for sounds that get a child object with a source of their own, one for bare clips.
 * buildSoundManager walks both tables and fills the fields through those pointers, so adding a
 * sound means a field in the manager and a row here. The bare clips need a source to be played on,
 * and the extra child made between the two loops supplies one.
 */
#include <array>

#include "content/services/Services.h"
#include "engine/audio/Audio.h"
#include "game/audio/soundManager.h"

namespace content {

using engine::ClipRef;
using engine::GameObject;
using game::soundManager;

namespace {

using ObjectField = soundManager::ObjectRef soundManager::*;
using ClipField = ClipRef soundManager::*;

struct SoundObject {
    // Names both the object and its clip. The synthesizer picks the sound from words in the clip
    // name, so a rename can change what is heard: "coinCount" contains "coin" and gives the coin
    // ping.
    const char* name;
    ObjectField field;
    // Also chooses the clip length: kLoopLength when true, kSoundLength when false.
    bool loop;
};

// Lengths in seconds. A source that does not loop stops by itself once its clip's length has
// passed.
constexpr float kLoopLength = 30.0f;
constexpr float kSoundLength = 1.5f;
constexpr float kOneShotLength = 0.5f;

// Music and other sound objects: each starts inactive and plays its clip while it is active.
constexpr std::array<SoundObject, 20> kSoundObjects = {{
    {"mainMenu", &soundManager::mainMenu, true},
    {"mainmenuExit", &soundManager::mainmenuExit, true},
    {"planeSelection", &soundManager::planeSelection, true},
    {"tecticalMode", &soundManager::tecticalMode, true},
    {"rescueMode", &soundManager::rescueMode, true},
    {"millatryMode", &soundManager::millatryMode, true},
    {"passangerMode", &soundManager::passangerMode, true},
    {"cityMode", &soundManager::cityMode, true},
    {"greenMode", &soundManager::greenMode, true},
    {"desertMode", &soundManager::desertMode, true},
    {"snowMode", &soundManager::snowMode, true},
    {"spinBg", &soundManager::spinBg, true},
    {"loatteryBg", &soundManager::loatteryBg, true},
    {"LowEngineSound", &soundManager::LowEngineSound, true},
    {"turboSound", &soundManager::turboSound, true},
    {"cutSceneSound", &soundManager::cutSceneSound, true},
    {"tireSkert", &soundManager::tireSkert, true},
    {"checkPointSoundSource", &soundManager::checkPointSoundSource, false},
    {"coinCount", &soundManager::coinCount, false},
    {"boostSound", &soundManager::boostSound, false},
}};

struct OneShotClip {
    const char* name;
    ClipField field;
};

// The count must match the rows: a missing row would leave a null name and a null field pointer
// for the loop below to use.
constexpr std::array<OneShotClip, 26> kOneShotClips = {{
    {"boundarySound", &soundManager::boundarySound},
    {"buttonClickSound", &soundManager::buttonClickSound},
    {"backButtonSound", &soundManager::backButtonSound},
    {"closeAdButtonSound", &soundManager::closeAdButtonSound},
    {"homeButtonSound", &soundManager::homeButtonSound},
    {"nextButtonSound", &soundManager::nextButtonSound},
    {"restartButtonSound", &soundManager::restartButtonSound},
    {"playButtonSound", &soundManager::playButtonSound},
    {"planeSpecSound", &soundManager::planeSpecSound},
    {"waterCrash", &soundManager::waterCrash},
    {"calimReward", &soundManager::calimReward},
    {"spinClick", &soundManager::spinClick},
    {"horzentalSpinClick", &soundManager::horzentalSpinClick},
    {"winSoundSound", &soundManager::winSoundSound},
    {"loseSoundSound", &soundManager::loseSoundSound},
    {"hitPlane", &soundManager::hitPlane},
    {"selection", &soundManager::selection},
    {"checkpoints", &soundManager::checkpoints},
    {"feulCheckpoint", &soundManager::feulCheckpoint},
    {"boostCheckpoint", &soundManager::boostCheckpoint},
    {"cashchecks", &soundManager::cashchecks},
    {"claimReward", &soundManager::claimReward},
    {"spinWheelTik", &soundManager::spinWheelTik},
    {"clamFirstBtn", &soundManager::clamFirstBtn},
    {"skinBtn", &soundManager::skinBtn},
    {"levelNext", &soundManager::levelNext},
}};

}  // namespace

GameObject& buildSoundManager(engine::Engine& e) {
    GameObject& root = e.createObject("soundManager");
    auto& manager = root.addComponent<soundManager>();

    for (const SoundObject& s : kSoundObjects) {
        GameObject& go = e.createObject(s.name, &root);
        // Done before the source is added, so that the source is not enabled while its clip is
        // still unset. Activating the object later is what starts the clip.
        go.setActive(false);
        auto& source = go.addComponent<engine::AudioSource>();
        source.clip = engine::makeClip(s.name, s.loop ? kLoopLength : kSoundLength);
        source.loop = s.loop;
        source.playOnAwake = true;
        // The member pointer is read from the row first and then applied to the manager, so this
        // assigns whichever field the row names.
        manager.*s.field = go;
        // The engine loop's source is the one on the engine loop object.
        if (s.field == &soundManager::LowEngineSound) manager.LowEngineSoundSource = source;
    }

    // The shared one-shot source has no clip of its own until a caller gives it one.
    GameObject& oneShots = e.createObject("soundSource", &root);
    auto& shared = oneShots.addComponent<engine::AudioSource>();
    // Sources play on awake by default. This object is left active, because playOneShot does
    // nothing on an inactive one.
    shared.playOnAwake = false;
    manager.soundSource = shared;

    for (const OneShotClip& c : kOneShotClips)
        manager.*c.field = engine::makeClip(c.name, kOneShotLength);
    return root;
}

}  // namespace content
