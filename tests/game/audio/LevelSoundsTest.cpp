/*
 * Checks the sound components of a level and two small helpers, the frame counter and the log
 * switch. Most tests build an engine, add the component with its sources or labels, and run frames
 * until it has acted. Some components act as soon as they are enabled, others in a frame, and this
 * decides whether their fields must be filled before activation or just before the first frame.
 * Clips carry their index in their name, so the name of the clip on a source tells which entry was
 * picked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/DisableLogs.h"
#include "game/audio/EnvSounds.h"
#include "game/audio/GameFPSCounter.h"
#include "game/audio/ObjectiveSounds.h"
#include "game/audio/PlaySound.h"
#include "game/audio/skrtSound.h"
#include "game/audio/threedsound.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The level controller's one flag that the tyre sound reads.
std::vector<ClipRef> clips(const std::string& prefix, int count) {
    // Numbering starts at 0, so clips("vocal", 17) ends with vocal16, and the name of a clip gives
    // its index in the table.
    std::vector<ClipRef> out;
    for (int i = 0; i < count; ++i) out.push_back(makeClip(prefix + std::to_string(i)));
    return out;
}

// The level number lives in an instance shared by the whole program, so it is saved when the
// fixture is built and put back in TearDown. The engine is declared before the holder and the
// voice because members are initialised in that order and both are created in it.
class ObjectiveVoice : public ::testing::Test {
  protected:
    Engine engine;
    int savedLevel = my_SaveData::Instance().CurrentLevel;
    GameObject& holder = engine.createObject("Objective");
    AudioSource& voice = engine.createObject("Voice").addComponent<AudioSource>();

    void TearDown() override { my_SaveData::Instance().CurrentLevel = savedLevel; }
    ObjectiveSounds& enableWith(std::vector<ClipRef> vocals) {
        // ObjectiveSounds picks its clip when it is enabled. The holder therefore stays inactive
        // until the source and the table are in place.
        holder.setActive(false);
        auto& sounds = holder.addComponent<ObjectiveSounds>();
        sounds.objSource = voice;
        sounds.levelVocals = std::move(vocals);
        holder.setActive(true);
        return sounds;
    }
};

TEST_F(ObjectiveVoice, ModeOneTakesTheLevelsEntryAndModeTwoEntrySixteen) {
    // With the source disabled and not playing on awake, the checks below can tell that the
    // component enables it but does not start it.
    voice.playOnAwake = false;
    voice.setEnabled(false);
    my_SaveData::Instance().CurrentLevel = 12;
    enableWith(clips("vocal", 17));
    EXPECT_EQ(voice.clip->name, "vocal12");
    EXPECT_TRUE(voice.enabled());
    EXPECT_FALSE(voice.isPlaying());

    my_SaveData::Instance().ModeID(2);
    // Toggling the holder makes the component choose again. The level is still 12, so vocal16 can
    // only come from the mode.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(voice.clip->name, "vocal16");
}

TEST_F(ObjectiveVoice, ATableTooShortForModeTwoLeavesTheClipAndSaysSo) {
    voice.clip = makeClip("before");
    my_SaveData::Instance().ModeID(2);
    // Sixteen clips end at index 15, one short of the entry that mode two needs.
    enableWith(clips("vocal", 16));
    EXPECT_EQ(voice.clip->name, "before");
    EXPECT_TRUE(engine.log().contains("levelVocals has no entry 16"));
}

TEST(TyreSound, PicksTheClipByTheLevelControllersBurnFlag) {
    for (const bool burn : {false, true}) {
        Engine engine;
        {
            // A level controller that only carries the flag: disabled, so it starts no level.
            Engine::Batch batch(engine);
            auto& level = engine.createObject("gameManager").addComponent<game::gameManager>();
            // The component is disabled and given its flag before the batch closes, so it does not
            // get to run in between.
            level.setEnabled(false);
            level.AllowCutBurn = burn;
        }
        GameObject& go = engine.createObject("Skrt");
        auto& source = go.addComponent<AudioSource>();
        source.setEnabled(false);
        // The clips can be set after the component is added because it picks one in the first
        // frame. The flag selects the index: false takes entry 0, true takes entry 1.
        go.addComponent<skrtSound>().LandingSceneSounds = clips("skrt", 2);
        engine.frame(kFrame);
        EXPECT_EQ(source.clip->name, burn ? "skrt1" : "skrt0");
        EXPECT_TRUE(source.enabled());
    }
}

TEST(TyreSound, WithoutALevelControllerOnlyEnablesTheSourceAndPlaySkrtLogsOne) {
    Engine engine;
    GameObject& go = engine.createObject("Skrt");
    auto& source = go.addComponent<AudioSource>();
    source.setEnabled(false);
    auto& skrt = go.addComponent<skrtSound>();
    skrt.LandingSceneSounds = clips("skrt", 2);
    engine.frame(kFrame);
    // The clip stays null although the table is filled, since there is no flag to choose by.
    EXPECT_EQ(source.clip, nullptr);
    EXPECT_TRUE(source.enabled());
    skrt.playSkrt();
    EXPECT_EQ(engine.log().lines().back().level, LogLevel::Error);
    EXPECT_EQ(engine.log().lines().back().text, "1");
}

TEST(PositionedSound, PlaysWithinTheThresholdIncludingAtItAndStopsBeyond) {
    Engine engine;
    GameObject& player = engine.createObject("Plane");
    player.setTag("Player");
    GameObject& speaker = engine.createObject("Siren");
    speaker.transform().setPosition({10, 0, 0});
    auto& source = speaker.addComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = makeClip("siren");
    // Looping keeps the end of the clip from stopping the sound, which leaves the distance as the
    // reason for a stop.
    source.loop = true;
    auto& sound = speaker.addComponent<threedsound>();
    EXPECT_FLOAT_EQ(sound.distanceThreshold, 7.0f);

    player.transform().setPosition({3, 0, 0});  // exactly 7 away
    engine.frame(kFrame);
    EXPECT_EQ(threedsound::Instance.get(), &sound);
    // The target was not assigned here; the component found the player itself.
    EXPECT_EQ(sound.targetObject.get(), &player);
    EXPECT_TRUE(source.isPlaying());
    // The speaker stands at x = 10, so this is 7.01 away, just past the threshold of 7. The later
    // position is 6.5 away along z, so the distance is not measured on x alone.
    player.transform().setPosition({2.99f, 0, 0});
    engine.frame(kFrame);
    EXPECT_FALSE(source.isPlaying());
    player.transform().setPosition({10, 0, 6.5f});
    engine.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
}

TEST(DelayedTarget, FindsThePlayerFiveSecondsOfGameTimeAfterItStarts) {
    Engine engine;
    engine.createObject("Plane").setTag("Player");
    auto& sound = engine.createObject("Horn").addComponent<PlaySound>();
    EXPECT_FLOAT_EQ(sound.distanceThreshold, 5.0f);
    // 290 frames are about 4.83 s and the 15 further ones bring it to about 5.08 s. The margin on
    // both sides of five seconds absorbs rounding in the summed frame times.
    for (int i = 0; i < 290; ++i) engine.frame(kFrame);
    EXPECT_FALSE(sound.targetObject);
    for (int i = 0; i < 15; ++i) engine.frame(kFrame);
    ASSERT_TRUE(sound.targetObject);
    EXPECT_EQ(sound.targetObject->name(), "Plane");
}

TEST(AmbientSounds, DisableSoundsDeactivatesEveryObjectAndSkipsMissingOnes) {
    Engine engine;
    GameObject& wind = engine.createObject("Wind");
    GameObject& birds = engine.createObject("Birds");
    auto& env = engine.createObject("Env").addComponent<EnvSounds>();
    // The missing entry sits in the middle, so the birds are switched off only if the loop carries
    // on past it.
    env.envSound = {wind, nullptr, birds};
    EXPECT_EQ(EnvSounds::Instance.get(), &env);
    env.DisableSounds();
    EXPECT_FALSE(wind.activeSelf());
    EXPECT_FALSE(birds.activeSelf());
}

TEST(FrameCounter, SmoothsFromZeroSoItsFirstReadingsAreLargeAndThenSettle) {
    Engine engine;
    auto& label = engine.createObject("Fps").addComponent<Text>();
    auto& counter = engine.createObject("Counter").addComponent<GameFPSCounter>();
    counter.fpsText = label;
    EXPECT_EQ(counter.deltaTime, 0.0f);
    // Frames of 1/64 s, a length that floats hold exactly.
    constexpr double frame = 1.0 / 64.0;
    engine.frame(frame);
    EXPECT_EQ(label.text, "640 FPS");  // a tenth of the first frame time
    // Each frame moves the smoothed time a tenth of the way to the real one: 0.0015625 s after the
    // first, then 0.0015625 + 0.00140625 = 0.00296875 s, which is about 337 frames a second.
    engine.frame(frame);
    EXPECT_EQ(label.text, "337 FPS");
    // Paused games still count frames: the counter reads real time.
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) engine.frame(frame);
    // After 62 frames the remaining gap is 0.9 to the power of 62, about 0.15 percent. The rate is
    // then slightly above 64, so a label rounded up to 65 is accepted too.
    EXPECT_NEAR(counter.deltaTime, frame, frame * 0.01);
    EXPECT_TRUE(label.text == "64 FPS" || label.text == "65 FPS") << label.text;
}

TEST(LogSwitch, TurnsTheLogOffForTheRunWhenSet) {
    for (const bool disable : {false, true}) {
        Engine engine;
        GameObject& go = engine.createObject("DisableLogs");
        {
            Engine::Batch batch(engine);
            // The flag is set inside the batch so that the component finds it when it wakes; the
            // log is checked straight afterwards, without a frame.
            go.addComponent<DisableLogs>().disable = disable;
        }
        EXPECT_TRUE(go.isPersistent());
        ASSERT_TRUE(DisableLogs::Instance);
        Log::info("after the switch");
        EXPECT_EQ(engine.log().contains("after the switch"), !disable);
        EXPECT_EQ(Log::enabled(), !disable);
    }
}

}  // namespace
