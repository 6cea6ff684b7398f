/*
 * Checks the sound manager: which music objects its operations switch on and off, which clips its
 * one-shots play, and how a single manager lives on across scenes. The fixture builds the
 * services, runs a frame and takes the manager from its static instance. Operations are mostly
 * called by name through the type information, so tables can drive them, and results are read from
 * the objects' active flags and the engine's audio mixer. The lifetime tests build their own
 * engine, because they need control over the store and the scenes before the manager starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/services/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/audio/soundManager.h"

using namespace engine;
using game::soundManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// These spellings are lookup keys for objects directly below "soundManager", so they must match
// the built tree letter for letter. setAllMusic() and activeMusic() walk this list, which means a
// music object left out of it would go unnoticed by the switching tests.
const std::vector<std::string> kMusic = {
    "mainMenu",      "mainmenuExit", "planeSelection", "tecticalMode", "rescueMode", "millatryMode",
    "passangerMode", "cityMode",     "greenMode",      "desertMode",   "snowMode"};
// The eight loops for play: kMusic without mainMenu, mainmenuExit and planeSelection.
const std::set<std::string> kLevelLoops = {"tecticalMode",  "rescueMode", "millatryMode",
                                           "passangerMode", "cityMode",   "greenMode",
                                           "desertMode",    "snowMode"};

// Works on a copy, so kLevelLoops stays as it is. Adding "mainmenuExit" to the eight loops gives
// nine names.
std::set<std::string> with(std::set<std::string> s, std::initializer_list<std::string> more) {
    s.insert(more);
    return s;
}
// Also works on a copy; a name that isn't in the set changes nothing.
std::set<std::string> without(std::set<std::string> s, const std::string& name) {
    s.erase(name);
    return s;
}

class SoundManager : public ::testing::Test {
  protected:
    Engine engine;
    soundManager* manager = nullptr;

    void SetUp() override {
        content::ensureServices(engine);
        // The instance is read after a frame, once start-up has run. If it is still null, the
        // fatal assertion keeps the test body from running on a null manager.
        engine.frame(kFrame);
        manager = soundManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // Throws on an unknown name, so a misspelling fails the test with that name in the message
    // instead of dereferencing null.
    GameObject& music(const std::string& name) {
        GameObject* go = engine.find("soundManager/" + name);
        if (!go) throw std::runtime_error("no music object " + name);
        return *go;
    }
    void setAllMusic(bool active) {
        for (const auto& name : kMusic) music(name).setActive(active);
    }
    // Reads the object's own flag, the one setActive() changes, and not whether its parents are
    // on.
    std::set<std::string> activeMusic() {
        std::set<std::string> on;
        for (const auto& name : kMusic)
            if (music(name).activeSelf()) on.insert(name);
        return on;
    }
    // The newest shot is the last in the mixer's list. Read the result before playing another
    // sound, as it refers into that list.
    const OneShot& lastOneShot() {
        const auto& shots = AudioMixer::of(engine).oneShots();
        if (shots.empty()) throw std::runtime_error("no one-shot was played");
        return shots.back();
    }
};

TEST_F(SoundManager, TheServicesTreeWiresEveryFieldToAnObjectOrClipOfItsName) {
    const TypeInfo& type = manager->type();
    // Walks the fields by reflection, so a newly registered field is checked without touching this
    // test. An object field must hold the path of a like-named child, with one exception, and
    // anything else must be a string equal to the field's name.
    for (const FieldInfo& f : type.fields()) {
        const Value v = f.get(*manager);
        if (f.kind == ValueKind::Object) {
            const std::string& path = std::get<ObjectPath>(v).path;
            if (f.name == "LowEngineSoundSource")
                EXPECT_EQ(path, "soundManager/LowEngineSound");
            else
                EXPECT_EQ(path, "soundManager/" + f.name);
        } else {
            ASSERT_EQ(f.kind, ValueKind::String) << f.name;
            EXPECT_EQ(std::get<std::string>(v), f.name);
        }
    }
    // Every music object is silent until a screen switches it on.
    EXPECT_TRUE(activeMusic().empty());
    // Asking again in the same run creates nothing more.
    content::ensureServices(engine);
    int managers = 0;
    // The comparison adds 1 for a root of that name and 0 for others.
    for (GameObject* root : engine.roots()) managers += root->name() == "soundManager";
    EXPECT_EQ(managers, 1);
}

// One row of the switching table. A music object named in neither set must keep the state it had:
// playMainMenuSound leaves planeSelection alone, so starting with all eleven on, nine stop and
// mainMenu and planeSelection remain.
struct Switch {
    const char* operation;
    std::set<std::string> on;
    std::set<std::string> off;
};

// Two passes are needed because either one hides half of the effect: from silence a switch-off
// can't be seen, and with everything on a switch-on can't be seen.
TEST_F(SoundManager, MusicSwitchesTurnOnAndOffExactlyTheirObjects) {
    const std::vector<Switch> table = {
        {"playMainMenuSound", {"mainMenu"}, with(kLevelLoops, {"mainmenuExit"})},
        {"playMainmenuExitSound",
         {"mainmenuExit"},
         with(kLevelLoops, {"mainMenu", "planeSelection"})},
        {"PlaneSelectionSound",
         {"planeSelection"},
         with(kLevelLoops, {"mainMenu", "mainmenuExit"})},
        {"MainmenuExitSound", {}, with(kLevelLoops, {"mainMenu", "mainmenuExit"})},
        {"disableMainMenuSound", {}, {"mainMenu", "mainmenuExit"}},
        {"disableGamePlaySound", {}, kLevelLoops},
        {"tecticalModePlay",
         {"tecticalMode"},
         with(without(kLevelLoops, "tecticalMode"), {"mainMenu", "mainmenuExit"})},
        {"rescueModePlay",
         {"rescueMode"},
         with(without(kLevelLoops, "rescueMode"), {"mainMenu", "mainmenuExit"})},
        {"millatryModePlay",
         {"millatryMode"},
         with(without(kLevelLoops, "millatryMode"), {"mainMenu", "mainmenuExit"})},
        {"cityModePlay",
         {"cityMode"},
         with(without(kLevelLoops, "cityMode"), {"mainMenu", "mainmenuExit"})},
        {"desertModePlay",
         {"desertMode"},
         with(without(kLevelLoops, "desertMode"), {"mainMenu", "mainmenuExit"})},
        {"greenModePlay",
         {"greenMode"},
         with(without(kLevelLoops, "greenMode"), {"mainMenu", "mainmenuExit"})},
        {"snowModePlay",
         {"snowMode"},
         with(without(kLevelLoops, "snowMode"), {"mainMenu", "mainmenuExit"})},
        // Passenger levels: the city loop plays and the passenger loop stays off.
        {"passengerModePlay",
         {"cityMode"},
         with(without(kLevelLoops, "cityMode"), {"mainMenu", "mainmenuExit"})},
    };
    const std::set<std::string> all(kMusic.begin(), kMusic.end());
    for (const Switch& s : table) {
        // From silence, only what it turns on plays...
        setAllMusic(false);
        // The operation is looked up by its string, so the table's names must be the registered
        // ones.
        manager->type().call(*manager, s.operation, {});
        EXPECT_EQ(activeMusic(), s.on) << s.operation << " from silence";
        // ...and with everything playing, only what it turns off stops.
        setAllMusic(true);
        manager->type().call(*manager, s.operation, {});
        std::set<std::string> expected = all;
        for (const auto& name : s.off) expected.erase(name);
        EXPECT_EQ(activeMusic(), expected) << s.operation << " from everything on";
    }
}

TEST_F(SoundManager, AMusicObjectsLoopPlaysWhileItIsOn) {
    manager->playMainMenuSound();
    auto* menu = music("mainMenu").getComponent<AudioSource>();
    // 120 frames of 1/60 second are two seconds of play.
    for (int i = 0; i < 120; ++i) engine.frame(kFrame);
    EXPECT_TRUE(menu->isPlaying());
    manager->passengerModePlay();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(music("cityMode").getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(music("passangerMode").getComponent<AudioSource>()->isPlaying());
}

// Pairs each operation with the clip it must play; two of them, ClaimSound and claimBtn, share
// claimReward.
TEST_F(SoundManager, OneShotsSoundOnTheSharedSource) {
    const std::vector<std::pair<const char*, const char*>> table = {
        {"ButtonClickSound", "buttonClickSound"},
        {"HorizentalClickSound", "horzentalSpinClick"},
        {"SpinClickSound", "spinClick"},
        {"BackClickSound", "backButtonSound"},
        {"ClaimFirstSound", "clamFirstBtn"},
        {"ClaimSound", "claimReward"},
        {"claimBtn", "claimReward"},
        {"checkpoint", "checkpoints"},
        {"FeulChecked", "feulCheckpoint"},
        {"BoostChecked", "boostCheckpoint"},
    };
    for (const auto& [operation, clip] : table) {
        // The count shows that this call played something. Comparing clips alone would let
        // claimBtn pass on the shot left by ClaimSound just before it.
        const std::uint64_t before = AudioMixer::of(engine).oneShotCount();
        manager->type().call(*manager, operation, {});
        EXPECT_EQ(AudioMixer::of(engine).oneShotCount(), before + 1) << operation;
        EXPECT_EQ(lastOneShot().clip, clip) << operation;
        EXPECT_EQ(lastOneShot().source, "soundManager/soundSource") << operation;
    }
    // Here the clip's name comes from the caller instead of a field.
    manager->type().call(*manager, "playRandomSound", {"waterCrash"});
    EXPECT_EQ(lastOneShot().clip, "waterCrash");
}

// The clip sounds once as the shared source's own clip and once as a one-shot on top, so both
// routes are checked.
TEST_F(SoundManager, CashPlaysItsClipTwiceAtOnce) {
    manager->cash();
    AudioSource& shared = *manager->soundSource;
    EXPECT_EQ(shared.clip, manager->cashchecks);
    EXPECT_TRUE(shared.isPlaying());
    EXPECT_EQ(lastOneShot().clip, "cashchecks");
}

TEST_F(SoundManager, TheEngineLoopGetsItsClipWithoutStarting) {
    music("LowEngineSound").setActive(true);
    AudioSource& engineLoop = *manager->LowEngineSoundSource;
    // Stopped first, so that if the source plays afterwards, the call must have started it.
    engineLoop.stop();
    manager->playLowEngineSound(makeClip("propellerHum"));
    EXPECT_EQ(engineLoop.clip->name, "propellerHum");
    EXPECT_FALSE(engineLoop.isPlaying());
}

TEST(SoundManagerLifetime, StartsAtTheStoredVolumeAndALaterOneDestroysItself) {
    Engine engine;
    engine.store().setFloat("volume", 0.8f);
    engine.setBuildList({
        {"first", content::ensureServices},
        {"second", [](Engine& e) { content::buildSoundManager(e); }},
    });
    engine.loadScene("first");
    engine.frame(kFrame);
    engine.frame(kFrame);
    soundManager* first = soundManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);

    engine.loadScene("second");
    engine.frame(kFrame);
    engine.frame(kFrame);
    // The first manager has survived the scene change and is still the instance; the count of one
    // shows that the newcomer is gone.
    EXPECT_EQ(soundManager::instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<soundManager>(true).size(), 1u);
    EXPECT_TRUE(first->gameObject().isPersistent());
}

TEST(SoundManagerLifetime, AFreshInstallStartsAtHalfVolume) {
    Engine engine;
    content::ensureServices(engine);
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // The half volume is a fallback used on reading and is not written to the store.
    EXPECT_FALSE(engine.store().hasKey("volume"));
}

}  // namespace
