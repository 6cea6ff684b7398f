// The plane's engine and wind sound, read back from the sound state the window's output plays.
#include <gtest/gtest.h>

#include "FlightTestSupport.h"
#include "engine/audio/Audio.h"
#include "game/flight/AeroplaneAudio.h"

using namespace engine;
using namespace game;
using flighttest::FlightRig;

namespace {

// A plane with its sound, created inactive (as the gameplay scene holds its planes) so that the
// clips are in place before the sound wakes.
struct SoundRig : FlightRig {
    AeroplaneAudio* sound = nullptr;
    SoundRig() {
        plane.setActive(false);
        makePlane();
        sound = &plane.addComponent<AeroplaneAudio>();
        sound->m_EngineSound = makeClip("cubEngine", 2.0f);
        sound->m_WindSound = makeClip("wind", 3.0f);
    }
    void wake() { plane.setActive(true); }
};

TEST(PlaneSound, TwoLoopingSourcesArePlacedOnThePlaneAndStartedWhenItWakes) {
    SoundRig rig;
    EXPECT_TRUE(rig.plane.getComponents<AudioSource>().empty());
    rig.wake();
    const std::vector<AudioSource*> sources = rig.plane.getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], rig.sound->engineSource());
    EXPECT_EQ(sources[1], rig.sound->windSource());
    struct Expected {
        const char* clip;
        float minDistance, maxDistance;
    };
    const Expected expected[] = {{"cubEngine", 50.0f, 1000.0f}, {"wind", 10.0f, 100.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        const AudioSource& s = *sources[i];
        ASSERT_TRUE(s.clip);
        EXPECT_EQ(s.clip->name, expected[i].clip);
        EXPECT_TRUE(s.loop);
        EXPECT_FALSE(s.playOnAwake);
        EXPECT_TRUE(s.isPlaying()) << expected[i].clip;
        EXPECT_EQ(s.minDistance, expected[i].minDistance);
        EXPECT_EQ(s.maxDistance, expected[i].maxDistance);
        EXPECT_EQ(s.dopplerLevel, 1.0f);
        EXPECT_EQ(s.spatialBlend, 1.0f);
    }
    // The mixer the window plays from hears both.
    rig.steps(1);
    int audible = 0;
    for (const auto& source : AudioMixer::of(rig.engine).sources())
        if (source && source->audible()) ++audible;
    EXPECT_EQ(audible, 2);
}

TEST(PlaneSound, EngineVolumeAndWindFollowTheAirspeed) {
    struct Case {
        float speed;  // along the nose, no power
        float enginePitch, engineVolume, windPitch, windVolume;
    };
    // Loudest at 100 and above; the engine twice as loud as the wind.
    for (const Case c :
         {Case{0.0f, 0.4f, 0.0f, 0.2f, 0.0f}, Case{50.0f, 0.5f, 0.5f, 0.4f, 0.25f},
          Case{100.0f, 0.6f, 1.0f, 0.6f, 0.5f}, Case{150.0f, 0.7f, 1.0f, 0.8f, 0.5f}}) {
        SoundRig rig;
        rig.wake();
        rig.body->setVelocity({0.0f, 0.0f, c.speed});
        rig.steps(1);
        const float speed = glm::length(rig.body->velocity());
        ASSERT_NEAR(speed, c.speed, c.speed * 0.01f + 1e-4f);
        EXPECT_NEAR(rig.sound->enginePitch(), c.enginePitch, 2e-3f) << c.speed;
        EXPECT_NEAR(rig.sound->engineVolume(), c.engineVolume, 1e-2f) << c.speed;
        EXPECT_NEAR(rig.sound->windPitch(), c.windPitch, 1e-2f) << c.speed;
        EXPECT_NEAR(rig.sound->windVolume(), c.windVolume, 5e-3f) << c.speed;
        EXPECT_EQ(rig.sound->engineSource()->volume, rig.sound->engineVolume());
    }
}

TEST(PlaneSound, FullPowerStandingStillOnlyRaisesThePitch) {
    SoundRig rig;
    rig.body->setMass(1e9f);  // too heavy for the engine to move
    rig.wake();
    rig.pilot->throttle = 1.0f;
    rig.steps(250);  // five seconds: the throttle is up
    ASSERT_EQ(rig.flight->Throttle(), 1.0f);
    ASSERT_EQ(rig.flight->EnginePower(), rig.flight->MaxEnginePower());
    EXPECT_FLOAT_EQ(rig.sound->enginePitch(), 2.0f);
    ASSERT_LT(glm::length(rig.body->velocity()), 1e-4f);
    EXPECT_LT(rig.sound->engineVolume(), 1e-6f);
    EXPECT_LT(rig.sound->windVolume(), 1e-6f);
    EXPECT_TRUE(rig.sound->engineSource()->isPlaying());
}

TEST(PlaneSound, ZeroMaximaGiveTheQuietEndsInsteadOfNoise) {
    SoundRig rig;
    rig.sound->m_WindMaxSpeedVolume = 0.0f;
    rig.flight->m_MaxEnginePower = 0.0f;
    rig.wake();
    rig.body->setVelocity({0.0f, 0.0f, 60.0f});
    rig.pilot->throttle = 1.0f;
    rig.steps(10);
    // No power fraction: the idle pitch plus the speed's share; no loudness at all.
    const float forward = rig.flight->ForwardSpeed();
    ASSERT_GT(forward, 50.0f);
    EXPECT_NEAR(rig.sound->enginePitch(), 0.4f + forward * 0.002f, 1e-5f);
    EXPECT_EQ(rig.sound->engineVolume(), 0.0f);
    EXPECT_EQ(rig.sound->windVolume(), 0.0f);
}

}  // namespace
