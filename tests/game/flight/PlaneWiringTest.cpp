// The gameplay scene's planes carry their sound and moving parts with the catalogue's settings,
// and the flown plane sounds and reads out its altitude.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "content/Content.h"
#include "content/gameplay/PlaneCatalog.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Components.h"
#include "game/flight/AeroplaneAudio.h"
#include "game/flight/AeroplaneControlSurfaceAnimator.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplanePropellerAnimator.h"
#include "game/flight/JetParticleEffect.h"
#include "game/flight/LandingGear.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;
using SurfaceType = AeroplaneControlSurfaceAnimator::ControlSurface::Type;

namespace {

// The first test builds the gameplay scene, reads the plane catalogue again from the same engine's
// assets and compares each plane with the entry at its index, so the order of the catalogue and
// the numbers in the planes' names must agree. The second test lets the scene run for a second and
// looks at the flown plane's sound, altitude text and propeller. Both get their scene from a
// fixture that sets the save data's current level and puts the old value back afterwards, because
// that save data is shared by the whole process.
constexpr double kFrame = 1.0 / 60.0;

struct Gameplay {
    // Read before the constructor's body overwrites CurrentLevel, since member initialisers run
    // first; the destructor restores this value for the tests that follow.
    int savedLevel = my_SaveData::Instance().CurrentLevel;
    Engine engine;
    explicit Gameplay(bool startIt) {
        content::install(engine);
        // Play mode and level are both set before the scene loads, so that loading and the first
        // frame already work with them.
        engine.store().setInt("playMode", 1);
        my_SaveData::Instance().CurrentLevel = 0;
        engine.loadScene("Gameplay1");
        engine.frame(kFrame);
        // The catalogue test stops after one frame, while the blur disc is still a child of its
        // propeller slot. The flying test goes on, and there the disc is found under the hub.
        if (startIt) engine.frame(kFrame);
    }
    Gameplay(const Gameplay&) = delete;
    Gameplay& operator=(const Gameplay&) = delete;
    ~Gameplay() { my_SaveData::Instance().CurrentLevel = savedLevel; }
    GameObject& plane(int i) {
        // Throwing on a missing plane lets callers use the reference without a check, and the test
        // fails with the plane's number.
        GameObject* go = engine.find("Planes/Plane" + std::to_string(i));
        if (!go) throw std::runtime_error("no plane " + std::to_string(i));
        return *go;
    }
};

// How many surface objects a catalogue entry's surfaces make.
std::size_t surfaceObjects(const content::PlaneMotion& motion) {
    // Ailerons and elevators count twice, and so does a rudder whose finX is above zero; anything
    // else counts once. One aileron, one elevator and one rudder entry with finX 0 make 2 + 2 + 1
    // = 5 objects; with finX 1.5 they make 6.
    std::size_t n = 0;
    for (const auto& s : motion.surfaces) {
        const bool pair = s.type == SurfaceType::Aileron || s.type == SurfaceType::Elevator ||
                          (s.type == SurfaceType::Rudder && s.finX > 0.0f);
        n += pair ? 2 : 1;
    }
    return n;
}

// The box round a plane's solid collision shapes, in its own frame.
struct Envelope {
    // The box starts inside out, so the first part replaces both corners whatever its position.
    glm::vec3 lo{1e9f}, hi{-1e9f};
    explicit Envelope(const GameObject& plane) {
        // Every plane must have these three children, each with a BoxCollider. Only the child's
        // position is added to the collider's centre, so the result fits parts that are neither
        // turned nor scaled. A part at x = 0 with centre 1 and size 4 covers -1 to 3.
        for (const char* part : {"Fuselage", "Wing", "Tail"}) {
            const GameObject* go = plane.findChild(part);
            const auto* box = go->getComponent<BoxCollider>();
            const glm::vec3 c = go->transform().localPosition() + box->center();
            lo = glm::min(lo, c - box->size() * 0.5f);
            hi = glm::max(hi, c + box->size() * 0.5f);
        }
    }
    // The margin widens the box on all sides and the edges count as inside: with hi.x = 5 and a
    // margin of 0.3, x = 5.3 is about the last value accepted.
    bool holds(glm::vec3 p, float margin) const {
        return glm::all(glm::greaterThanEqual(p, lo - margin)) &&
               glm::all(glm::lessThanEqual(p, hi + margin));
    }
};

TEST(PlaneWiring, EveryPlaneCarriesItsSoundGearAndMovingPartsFromTheCatalogue) {
    Gameplay g(false);
    const std::vector<content::PlaneEntry> catalogue = content::readPlaneCatalog(g.engine.assets());
    int propellers = 0, exhausts = 0, surfaces = 0;
    for (int i = 0; i < content::kPlaneCount; ++i) {
        GameObject& plane = g.plane(i);
        const content::PlaneEntry& entry = catalogue[static_cast<std::size_t>(i)];
        const auto* sound = plane.getComponent<AeroplaneAudio>();
        ASSERT_NE(sound, nullptr) << entry.name;
        ASSERT_TRUE(sound->m_EngineSound && sound->m_WindSound);
        EXPECT_EQ(sound->m_EngineSound->name, entry.motion.engineSound);
        EXPECT_EQ(sound->m_WindSound->name, entry.motion.windSound);
        EXPECT_NE(plane.getComponent<LandingGear>(), nullptr) << entry.name;
        EXPECT_NE(plane.getComponent<Animator>(), nullptr) << entry.name;

        // A propeller animator on every slot with a blur disc, with the catalogue's settings.
        const auto* flight = plane.getComponent<AeroplaneController>();
        for (const auto& fan : flight->fans) {
            // A slot may be empty, so the number of propellers is counted from the animators found
            // and not from the slots.
            if (!fan) continue;
            auto* prop = fan->getComponent<AeroplanePropellerAnimator>();
            // Compared in both directions: a blur disc without an animator fails just as an
            // animator without a disc does. Slots with neither pass here and are skipped next.
            ASSERT_EQ(prop != nullptr, fan->findChild("Blur") != nullptr) << entry.name;
            if (!prop) continue;
            ++propellers;
            EXPECT_EQ(prop->m_PropellorBlurTextures.size(), entry.motion.blurOpacities.size());
            EXPECT_EQ(prop->m_PropellorBlurTextures.size(), 4u) << entry.name;
            EXPECT_EQ(prop->m_MaxRpm, entry.motion.maxRpm);
            EXPECT_EQ(prop->m_PropellorModel.get(), fan->findChild("Hub"));
            EXPECT_EQ(prop->m_PropellorBlur.get(), fan->findChild("Blur"));
            // The hub's y axis is the axis the flight model spins the slot about.
            const glm::vec3 spin =
                prop->m_PropellorModel->transform().localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
            // The hub must be turned so that its y axis lies along the slot's z axis, as a quarter
            // turn about x does. The sign matters too: a hub facing the other way gives -1 and
            // fails.
            EXPECT_NEAR(spin.z, 1.0f, 1e-5f) << entry.name;
        }

        const std::vector<JetParticleEffect*> flames =
            plane.getComponentsInChildren<JetParticleEffect>(true);
        EXPECT_EQ(!flames.empty(), entry.motion.exhaust) << entry.name;
        for (const JetParticleEffect* flame : flames) {
            EXPECT_EQ(flame->minColour, entry.motion.exhaustMinColour);
            const auto* particles = flame->getComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr);
            EXPECT_EQ(particles->startColor, entry.motion.exhaustColour);
            EXPECT_TRUE(flame->gameObject().activeSelf());
        }
        exhausts += static_cast<int>(flames.size());

        const auto* moving = plane.getComponent<AeroplaneControlSurfaceAnimator>();
        ASSERT_EQ(moving != nullptr, !entry.motion.surfaces.empty()) << entry.name;
        // A plane without surfaces in the catalogue is done here, so checks that concern every
        // plane belong above this line.
        if (!moving) continue;
        EXPECT_EQ(moving->m_ControlSurfaces.size(), surfaceObjects(entry.motion)) << entry.name;
        // Every surface hinges on the plane's lifting or tail surfaces, not off in the air.
        const Envelope envelope(plane);
        for (const auto& s : moving->m_ControlSurfaces) {
            ASSERT_TRUE(s.transform) << entry.name;
            EXPECT_NE(s.transform->getComponent<MeshRenderer>(), nullptr);
            // The hinge is brought from world space into the plane's own frame, the one the
            // envelope is measured in, so where the plane stands or faces in the scene makes no
            // difference.
            const glm::vec3 hinge =
                plane.transform().inverseTransformPoint(s.transform->transform().position());
            EXPECT_TRUE(envelope.holds(hinge, 0.3f))
                << entry.name << " " << s.transform->name() << " at " << hinge.x << ", " << hinge.y
                << ", " << hinge.z;
        }
        // The two ailerons move against each other.
        float aileronSum = 0.0f;
        int ailerons = 0;
        for (const auto& s : moving->m_ControlSurfaces)
            if (s.type == SurfaceType::Aileron) {
                aileronSum += s.amount;
                ++ailerons;
            }
        // Exact equality works because equal and opposite amounts, such as 20 and -20, cancel
        // without rounding. A plane with no ailerons passes as well, with a sum of 0.
        EXPECT_EQ(aileronSum, 0.0f) << entry.name;
        // Only ailerons are added to this total, so the minimum of 20 below means, for example,
        // ten planes with one pair each.
        surfaces += ailerons;
    }
    // The catalogue has propeller planes, jets and planes with moving surfaces.
    EXPECT_GE(propellers, 10);
    // These minimums keep the loop from passing on nothing: a catalogue that lost all its exhausts
    // would satisfy the comparisons made for each plane.
    EXPECT_GE(exhausts, 4);
    EXPECT_GE(surfaces, 20);
}

TEST(PlaneWiring, TheFlownPlaneDronesAndReadsOutItsAltitude) {
    Gameplay g(true);
    GameObject& plane = g.plane(0);
    ASSERT_TRUE(plane.activeInHierarchy());
    // Sixty frames of a sixtieth make one second of game time.
    for (int i = 0; i < 60; ++i) g.engine.frame(kFrame);
    auto* sound = plane.getComponent<AeroplaneAudio>();
    ASSERT_TRUE(sound->engineSource() && sound->windSource());
    EXPECT_TRUE(sound->engineSource()->audible());
    EXPECT_TRUE(sound->windSource()->audible());
    EXPECT_GT(sound->enginePitch(), 0.0f);
    // Standing on the runway: just above the ground.
    const gameManager& level = *gameManager::instance;
    ASSERT_TRUE(level.planeAltitudeText);
    const std::string& shown = level.planeAltitudeText->text;
    ASSERT_NE(shown.find(" Feet"), std::string::npos) << shown;
    // stof reads the leading number and stops at the unit, so "-105 Feet" gives -105. The reading
    // may lie between -108 and -102.
    EXPECT_NEAR(std::stof(shown), -105.0f, 3.0f) << shown;
    EXPECT_EQ(shown,
              LandingGear::altitudeReadout(plane.getComponent<AeroplaneController>()->Altitude()));
    EXPECT_EQ(plane.getComponent<Animator>()->getInteger("GearState"), 1);
    // Idling on the runway the propeller shows its blades; the blur waits on the hub.
    GameObject* hub = plane.findChild("Propeller/Hub");
    ASSERT_NE(hub, nullptr);
    GameObject* blur = hub->findChild("Blur");
    ASSERT_NE(blur, nullptr);
    // The disc has been moved to the hub, not copied: the slot no longer has one of its own.
    EXPECT_EQ(plane.findChild("Propeller/Blur"), nullptr);
    EXPECT_TRUE(hub->getComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(blur->getComponent<MeshRenderer>()->enabled());
}

}  // namespace
