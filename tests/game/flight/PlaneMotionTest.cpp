// The plane's moving parts: the gear with the altitude read-out, the propeller and its blur,
// the control surfaces and the jet exhaust, each driven by a scripted flight model.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "FlightTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/flight/AeroplaneControlSurfaceAnimator.h"
#include "game/flight/AeroplanePropellerAnimator.h"
#include "game/flight/JetParticleEffect.h"
#include "game/flight/LandingGear.h"

using namespace engine;
using namespace game;
using flighttest::FlightRig;
using SurfaceType = AeroplaneControlSurfaceAnimator::ControlSurface::Type;

namespace {

// The angle in degrees between two rotations.
float degreesBetween(const glm::quat& a, const glm::quat& b) {
    // Worked out in double because acos is steep near 1: a rounding of 6e-8 in a float dot product
    // would already read as about 0.04 degrees, close to the 0.05 allowed below.
    const glm::dquat da(a), db(b);
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the factor 2. abs treats q and -q as the same rotation, and min keeps a value rounded to
    // just above 1 from turning acos into NaN.
    return static_cast<float>(
        glm::degrees(2.0 * std::acos(std::min(1.0, std::abs(glm::dot(da, glm::normalize(db)))))));
}

// --- landing gear and altitude read-out ---------------------------------------------------------

TEST(AltitudeReadout, ShowsTenTimesTheAltitudeLessOneHundredAndFiveFeet) {
    // 12.25 gives 122.5 - 105 = 17.5. The number keeps seven significant digits and drops trailing
    // zeros: 0.0123456 gives -104.876544, shown as -104.8765, while 395 has no decimals.
    const std::pair<float, const char*> table[] = {{0.0f, "-105 Feet"},
                                                   {50.0f, "395 Feet"},
                                                   {10.5f, "0 Feet"},
                                                   {12.25f, "17.5 Feet"},
                                                   {0.0123456f, "-104.8765 Feet"},
                                                   {1000.0f, "9895 Feet"}};
    for (const auto& [altitude, text] : table)
        EXPECT_EQ(LandingGear::altitudeReadout(altitude), text) << altitude;
}

// A plane without gravity whose height and climb rate the test sets; its altitude is its height
// (there is no ground under it).
struct GearRig : FlightRig {
    LandingGear* gear = nullptr;
    Animator* animator = nullptr;
    Text* readout = nullptr;
    GearRig() {
        makePlane({0.0f, 10.0f, 0.0f});
        animator = &plane.addComponent<Animator>();
        gear = &plane.addComponent<LandingGear>();
        readout = &engine.createObject("Altitude").addComponent<Text>();
        // The read-out belongs to the level controller and not to the gear, so the gear's text is
        // looked for there.
        level.planeAltitudeText = readout;
    }
    // One frame at height `y` climbing at `climb`.
    void flyAt(float y, float climb) {
        // Transform and body are both placed, so the step starts from one height whichever of them
        // it reads. With gravity off and no throttle, the climb rate set here is what the gear
        // sees.
        plane.transform().setPosition({0.0f, y, 0.0f});
        body->setPosition({0.0f, y, 0.0f});
        body->setVelocity({0.0f, climb, 0.0f});
        steps(1);
    }
};

TEST(LandingGearState, ChangesOnlyWhenPassingFortyTheRightWay) {
    using S = LandingGear::GearState;
    struct Case {
        S before;
        float height, climb;
        S after;
    };
    // Height and climb rate must agree for a change: above 40 and climbing raises the gear, below
    // 40 and sinking lowers it. The other rows each miss one of the two and keep the state they
    // began with.
    const Case table[] = {
        {S::Lowered, 41.0f, 2.0f, S::Raised},    // climbing out
        {S::Lowered, 45.0f, 0.0f, S::Lowered},   // levelled off: stays
        {S::Lowered, 45.0f, -2.0f, S::Lowered},  // sinking above: stays
        {S::Lowered, 38.0f, 5.0f, S::Lowered},   // still below
        {S::Raised, 38.0f, -2.0f, S::Lowered},   // coming in
        {S::Raised, 45.0f, 0.0f, S::Raised},     // levelled off: stays
        {S::Raised, 38.0f, 2.0f, S::Raised},     // climbing again below
        {S::Raised, 45.0f, -2.0f, S::Raised},    // sinking, still above
    };
    for (const Case& c : table) {
        GearRig rig;
        // Set before the rig's first frame, so each row tests a single decision from a known
        // state.
        rig.gear->m_State = c.before;
        rig.flyAt(c.height, c.climb);
        EXPECT_EQ(rig.gear->m_State, c.after) << c.height << " " << c.climb;
        // The animator receives the enum's own number, 1 for lowered and -1 for raised, so
        // renumbering the enum would also change what the animation reads.
        EXPECT_EQ(rig.animator->getInteger("GearState"), static_cast<int>(c.after));
    }
}

TEST(LandingGearState, AClimbRaisesItAndTheReadOutFollowsTheAltitude) {
    GearRig rig;
    rig.flyAt(0.0f, 0.0f);
    EXPECT_EQ(rig.gear->m_State, LandingGear::GearState::Lowered);
    EXPECT_EQ(rig.animator->getInteger("GearState"), 1);
    EXPECT_EQ(rig.readout->text, LandingGear::altitudeReadout(rig.flight->Altitude()));
    // Up through 40 and level at 45: raised and staying so; down through 40: lowered.
    for (float y = 30.0f; y <= 45.0f; y += 1.0f) rig.flyAt(y, 5.0f);
    EXPECT_EQ(rig.animator->getInteger("GearState"), -1);
    // Level flight has no climb rate, so neither change applies and the gear must stay up.
    for (int i = 0; i < 10; ++i) rig.flyAt(45.0f, 0.0f);
    EXPECT_EQ(rig.animator->getInteger("GearState"), -1);
    // stof reads the leading number and stops at " Feet". At 45 m that is 450 - 105 = 345; the
    // tolerance of one foot in the second check stands for a tenth of a metre in height.
    const float shown = std::stof(rig.readout->text);
    EXPECT_NEAR(shown, rig.flight->Altitude() * 10.0f - 105.0f, 1e-3f);
    EXPECT_NEAR(shown, 345.0f, 1.0f);
    EXPECT_NE(rig.readout->text.find(" Feet"), std::string::npos);
    // Sinking from 45 to 35 in steps of one metre. The gear stays up until the plane is below 40,
    // although it is sinking from the first frame.
    for (float y = 45.0f; y >= 35.0f; y -= 1.0f) rig.flyAt(y, -5.0f);
    EXPECT_EQ(rig.animator->getInteger("GearState"), 1);
}

TEST(LandingGearState, WorksWithoutAReadOutOrAnAnimator) {
    FlightRig rig;
    rig.makePlane({0.0f, 60.0f, 0.0f});
    auto& gear = rig.plane.addComponent<LandingGear>();
    // At 60 m and climbing, the gear is due to go up. The state must change even though there is
    // no animator to tell and no text to write to.
    rig.body->setVelocity({0.0f, 3.0f, 0.0f});
    rig.steps(1);
    EXPECT_EQ(gear.m_State, LandingGear::GearState::Raised);
}

// --- propeller and blur -------------------------------------------------------------------------

TEST(PropellerBlur, FourTexturesGiveStatesZeroToThree) {
    // The states fit the throttle's share of the band from 0.25 to 0.5, times one less than the
    // number of textures, rounded down. A throttle of 0.42 is 0.68 of the way, and 0.68 x 3 = 2.04
    // gives 2; from 0.5 on the state stays at 3.
    struct Case {
        float throttle;
        int state;
    };
    for (const Case c :
         {Case{0.0f, 0}, Case{0.25f, 0}, Case{0.3f, 0}, Case{0.34f, 1}, Case{0.4f, 1},
          Case{0.42f, 2}, Case{0.49f, 2}, Case{0.5f, 3}, Case{0.8f, 3}, Case{1.0f, 3}})
        EXPECT_EQ(AeroplanePropellerAnimator::blurStateFor(c.throttle, 0.25f, 0.5f, 4), c.state)
            << c.throttle;
    // A band of no width, or nothing to blur with, keeps the blades.
    EXPECT_EQ(AeroplanePropellerAnimator::blurStateFor(0.9f, 0.4f, 0.4f, 4), 0);
    EXPECT_EQ(AeroplanePropellerAnimator::blurStateFor(0.9f, 0.25f, 0.5f, 0), 0);
    // With two textures the highest state is 1, again one less than their number, so the state can
    // be used as an index into the textures.
    EXPECT_EQ(AeroplanePropellerAnimator::blurStateFor(0.9f, 0.25f, 0.5f, 2), 1);
}

struct PropellerRig : FlightRig {
    GameObject* blades = nullptr;
    GameObject* blur = nullptr;
    MeshRenderer* bladeLook = nullptr;
    MeshRenderer* blurLook = nullptr;
    AeroplanePropellerAnimator* prop = nullptr;
    std::vector<TextureRef> textures;
    PropellerRig() {
        // The plane is held inactive until the propeller has its blades, blur and textures,
        // because the animator rearranges these objects when it wakes.
        plane.setActive(false);
        makePlane();
        body->setIsKinematic(true);
        GameObject& fan = engine.createObject("Propeller", &plane);
        blades = &engine.createObject("Hub", &fan);
        bladeLook = &blades->addComponent<MeshRenderer>();
        blur = &engine.createObject("Blur", &fan);
        // Moved off the hub, so that the test can tell whether hanging the blur from the blades
        // keeps its place in the world.
        blur->transform().setLocalPosition({0.0f, 0.0f, 0.1f});
        blurLook = &blur->addComponent<MeshRenderer>();
        blurLook->materials = {std::make_shared<Material>("Blur")};
        for (int i = 0; i < 4; ++i) {
            textures.push_back(std::make_shared<Texture>());
            textures.back()->name = "blur" + std::to_string(i);
        }
        prop = &fan.addComponent<AeroplanePropellerAnimator>();
        prop->m_PropellorModel = blades;
        prop->m_PropellorBlur = blur;
        prop->m_PropellorBlurTextures = textures;
        plane.setActive(true);
    }
    TextureRef shownBlur() const { return blurLook->material()->mainTexture(); }
};

TEST(PropellerBlur, TheBlurHangsFromTheBladesAndSwapsInAsTheThrottleRises) {
    PropellerRig rig;
    EXPECT_EQ(rig.blur->parent(), rig.blades);
    EXPECT_NEAR(rig.blur->transform().position().z, 0.1f, 1e-6f);  // where it was
    rig.steps(1);
    EXPECT_EQ(rig.prop->m_PropellorBlurState, 0);
    EXPECT_TRUE(rig.bladeLook->enabled());
    EXPECT_FALSE(rig.blurLook->enabled());

    // The throttle runs up at 0.3 a second: every state in turn, each with its texture.
    rig.pilot->throttle = 1.0f;
    // Notes each change of state, starting from the 0 checked above, so a skipped or repeated
    // state would show in the order.
    std::vector<int> seen = {0};
    // 150 frames are 3 s, enough for a throttle of 0.9, well past the 0.5 where the last state
    // begins. A frame adds 0.006, less than a tenth of a state, so no state can be jumped over.
    for (int i = 0; i < 150; ++i) {
        rig.steps(1);
        const int state = rig.prop->m_PropellorBlurState;
        if (state != seen.back()) seen.push_back(state);
        if (state > 0) {
            EXPECT_EQ(rig.shownBlur(), rig.textures[static_cast<std::size_t>(state)]);
            EXPECT_FALSE(rig.bladeLook->enabled());
            EXPECT_TRUE(rig.blurLook->enabled());
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    // Nothing is rewritten while the state holds.
    rig.blurLook->material()->setMainTexture(rig.textures[1]);
    // The state is still 3, so an animator that wrote its texture each frame would have put
    // texture 3 back by now.
    rig.steps(5);
    EXPECT_EQ(rig.shownBlur(), rig.textures[1]);

    // Back down to idle: the blades again.
    rig.pilot->throttle = -1.0f;
    // 200 frames take off up to 1.2, more than the roughly 0.93 that the throttle had reached, so
    // it is back at zero.
    rig.steps(200);
    EXPECT_EQ(rig.prop->m_PropellorBlurState, 0);
    EXPECT_TRUE(rig.bladeLook->enabled());
    EXPECT_FALSE(rig.blurLook->enabled());
}

TEST(PropellerBlur, TheBladesTurnAboutTheirOwnYWithTheThrottle) {
    PropellerRig rig;
    rig.pilot->throttle = 1.0f;
    rig.steps(1);
    // One step of full input: throttle 0.006, so 2000 x 0.006 x 0.02 x 60 = 14.4 degrees.
    ASSERT_NEAR(rig.flight->Throttle(), 0.006f, 1e-6f);
    const glm::quat turned = rig.blades->transform().localRotation();
    EXPECT_NEAR(degreesBetween(turned, glm::quat(1, 0, 0, 0)), 14.4f, 1e-2f);
    // An axis of (0, 1, 0) or (0, -1, 0) passes: the test fixes the line about which the blades
    // turn, not the direction.
    EXPECT_NEAR(std::abs(glm::axis(turned).y), 1.0f, 1e-4f);
    // Idle: no turn at all.
    PropellerRig idle;
    idle.steps(3);
    // Compared exactly, because without throttle the rotation must be the one the blades began
    // with and not merely close to it.
    EXPECT_EQ(idle.blades->transform().localRotation(), glm::quat(1, 0, 0, 0));
}

// --- control surfaces ---------------------------------------------------------------------------

TEST(ControlSurfaces, EachTypeDeflectsByItsAmountTimesItsInputAboutItsAxis) {
    struct Case {
        SurfaceType type;
        float amount, roll, pitch, yaw;
        float degrees;
        glm::vec3 axis;
    };
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Inputs that a type should ignore are mostly set too, so a mix-up would show. The elevator
    // turns against the pitch: 20 x -0.5 = -10. The two ruddervators combine yaw and pitch: 10 x
    // (0.5 - 1) = -5 and 10 x (0.5 + 1) = 15.
    const Case table[] = {
        {SurfaceType::Aileron, 20.0f, 0.5f, 1.0f, 1.0f, 10.0f, x},
        {SurfaceType::Aileron, -20.0f, 0.5f, 0.0f, 0.0f, -10.0f, x},  // the other wing
        {SurfaceType::Elevator, 20.0f, 1.0f, 0.5f, 1.0f, -10.0f, x},
        {SurfaceType::Rudder, 30.0f, 1.0f, 1.0f, -1.0f, -30.0f, y},
        {SurfaceType::RuddervatorNegative, 10.0f, 0.0f, 1.0f, 0.5f, -5.0f, z},
        {SurfaceType::RuddervatorPositive, 10.0f, 0.0f, 1.0f, 0.5f, 15.0f, z},
    };
    for (const Case& c : table) {
        AeroplaneControlSurfaceAnimator::ControlSurface s;
        s.type = c.type;
        s.amount = c.amount;
        const glm::quat q = AeroplaneControlSurfaceAnimator::deflection(s, c.roll, c.pitch, c.yaw);
        const glm::quat expected = glm::angleAxis(glm::radians(c.degrees), c.axis);
        // Comparing the components is stricter than comparing the rotations: -q would be the same
        // turn and still fail.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(q[k], expected[k], 1e-6f) << static_cast<int>(c.type) << " " << k;
    }
}

TEST(ControlSurfaces, SurfacesEaseTowardsTheirDeflectionFromWhereTheyWereMounted) {
    FlightRig rig;
    rig.makePlane();
    rig.body->setIsKinematic(true);  // the inputs stay as given while the plane is level
    GameObject& aileron = rig.engine.createObject("Aileron", &rig.plane);
    GameObject& rudder = rig.engine.createObject("Rudder", &rig.plane);
    // The rudder gets a tilted mounting while the aileron keeps none, so the test sees whether
    // deflections are added to the mounted rotation or replace it.
    const glm::quat mounted = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1));
    rudder.transform().setLocalRotation(mounted);
    auto& surfaces = rig.plane.addComponent<AeroplaneControlSurfaceAnimator>();
    surfaces.m_ControlSurfaces = {{aileron, 20.0f, SurfaceType::Aileron, {}},
                                  {rudder, 30.0f, SurfaceType::Rudder, {}}};
    rig.pilot->roll = 1.0f;
    rig.pilot->yaw = 1.0f;
    rig.steps(1);
    // The first frame goes a tenth of the way (5 x 0.02).
    EXPECT_NEAR(degreesBetween(aileron.transform().localRotation(), glm::quat(1, 0, 0, 0)), 2.0f,
                0.05f);
    // Each frame closes a tenth of the remaining angle, so after 200 frames 0.9 to the power of
    // 200 is left, far less than the tolerance.
    rig.steps(200);
    const glm::quat aileronTarget = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    // The order matters: with the mounting on the left, the deflection turns about the rudder's
    // own tilted y axis and not about the plane's.
    const glm::quat rudderTarget =
        mounted * glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(degreesBetween(aileron.transform().localRotation(), aileronTarget), 0.0f, 0.05f);
    EXPECT_NEAR(degreesBetween(rudder.transform().localRotation(), rudderTarget), 0.0f, 0.05f);
    // Let go: back to where they were mounted.
    rig.pilot->roll = 0.0f;
    rig.pilot->yaw = 0.0f;
    rig.steps(200);
    EXPECT_NEAR(degreesBetween(rudder.transform().localRotation(), mounted), 0.0f, 0.05f);
    EXPECT_NEAR(degreesBetween(aileron.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.0f,
                0.05f);
}

// --- jet exhaust --------------------------------------------------------------------------------

struct JetRig : FlightRig {
    ParticleSystem* flame = nullptr;
    JetParticleEffect* effect = nullptr;
    const glm::vec4 hot{1.0f, 0.5f, 0.2f, 1.0f};
    const glm::vec4 idle{0.2f, 0.2f, 0.4f, 0.2f};
    explicit JetRig(bool underThePlane = true) {
        makePlane();
        body->setIsKinematic(true);
        // The exhaust sits two levels below the plane, so the effect has to look for the
        // controller past its direct parent. Without the plane above it the mount is at the root
        // and there is no controller to find.
        GameObject& mount = engine.createObject("TurbineMount", underThePlane ? &plane : nullptr);
        GameObject& go = engine.createObject("Exhaust", &mount);
        flame = &go.addComponent<ParticleSystem>();
        // These values are set before the effect is added, since it takes the look of the particle
        // system as that of full throttle. They differ from the idle look, so both ends can be
        // told apart.
        flame->startLifetime = 0.4f;
        flame->startSize = 2.0f;
        flame->startColor = hot;
        effect = &go.addComponent<JetParticleEffect>();
        effect->minColour = idle;
    }
};

TEST(JetExhaust, TheFlameGrowsFromItsIdleLookToItsOwnWithTheThrottle) {
    JetRig rig;
    rig.steps(1);
    EXPECT_EQ(rig.flame->startLifetime, 0.0f);
    EXPECT_FLOAT_EQ(rig.flame->startSize, 0.6f);
    EXPECT_EQ(rig.flame->startColor, rig.idle);

    rig.pilot->throttle = 1.0f;
    rig.steps(50);  // one second: throttle 0.3
    ASSERT_NEAR(rig.flight->Throttle(), 0.3f, 1e-5f);
    // At throttle 0.3 the flame is three tenths of the way from idle to full: the lifetime is 0.4
    // x 0.3 = 0.12, the size 0.6 + 0.42 = 1.02 and the green 0.2 + 0.09 = 0.29.
    EXPECT_NEAR(rig.flame->startLifetime, 0.12f, 1e-5f);
    EXPECT_NEAR(rig.flame->startSize, 0.6f + 1.4f * 0.3f, 1e-5f);
    EXPECT_NEAR(rig.flame->startColor.g, 0.2f + 0.3f * 0.3f, 1e-5f);

    // Six more seconds would add 1.8 to the throttle, so it is held at exactly 1, and the flame
    // must then have its own values back.
    rig.steps(300);
    ASSERT_EQ(rig.flight->Throttle(), 1.0f);
    EXPECT_FLOAT_EQ(rig.flame->startLifetime, 0.4f);
    EXPECT_FLOAT_EQ(rig.flame->startSize, 2.0f);
    EXPECT_EQ(rig.flame->startColor, rig.hot);
}

TEST(JetExhaust, AnExhaustOffAnyPlaneSaysSoAndLeavesItsParticlesAlone) {
    JetRig rig(false);
    rig.pilot->throttle = 1.0f;
    rig.steps(20);
    // The text is matched as it is logged, with its leading space and its spelling, so a change to
    // the message has to be made here as well.
    EXPECT_TRUE(rig.engine.log().contains(" AeroplaneContoller not found in object hierarchy"));
    // Even idling would have set the lifetime to 0, so finding 0.4 shows that the effect did not
    // write to the particles at all.
    EXPECT_EQ(rig.flame->startLifetime, 0.4f);
    EXPECT_EQ(rig.flame->startSize, 2.0f);
}

}  // namespace
