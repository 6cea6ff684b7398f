// The flight model's reactions to tagged volumes and solid scenery.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/flight/FlightTestSupport.h"
#include "game/gameplay/UITutorial.h"
#include "game/world/AIMachineGun.h"
#include "game/world/CameraManager.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kStepsPerSecond = 50;

// A stand-in for the tutorial overlay: its hint objects, by the names the tutorial rows use.
// The overlay objects that the tutorial volumes switch, by name.
using OverlayField = Handle<GameObject> UITutorial::*;
const std::vector<std::pair<std::string_view, OverlayField>>& overlayFields() {
    using U = UITutorial;
    // Pointers to members let one table serve two uses: the tutorial test walks it to create and
    // assign an object for each field, and overlayHint searches it to find one by name. A hint
    // used in a test row must therefore have its entry here.
    static const std::vector<std::pair<std::string_view, OverlayField>> fields = {
        {"tutorialLvl1", &U::tutorialLvl1},
        {"raceSlider", &U::raceSlider},
        {"upBtn", &U::upBtn},
        {"downBtn", &U::downBtn},
        {"finger", &U::finger},
        {"raceSlider2", &U::raceSlider2},
        {"downBtn2", &U::downBtn2},
        {"leftBtn2", &U::leftBtn2},
        {"rightBtn2", &U::rightBtn2},
        {"tutorialLvl3", &U::tutorialLvl3}};
    return fields;
}

GameObject& overlayHint(const UITutorial& overlay, std::string_view name) {
    for (const auto& [n, member] : overlayFields())
        if (n == name) return *(overlay.*member);
    // An unknown name throws, so a misspelt hint in a test row fails that test instead of being
    // passed over. A known name is dereferenced at once, so the field must have been assigned
    // before the lookup.
    throw std::out_of_range(std::string(name));
}

// The plane (at the origin, 50 m up, its body kinematic so that the test places it), the level
// controller's objects that the reactions reach, a turret and three cameras with their effects.
struct HazardRig : flighttest::FlightRig {
    Slider* race = nullptr;
    // The wreck starts hidden and the model shown; destroyed() looks for the exchange of the two.
    GameObject* wreck = nullptr;
    GameObject* model = nullptr;
    GameObject* trail = nullptr;
    GameObject* warning = nullptr;
    AIMachineGun* turret = nullptr;
    CameraManager* cameras = nullptr;

    // The plane's index goes into the store before the plane gets its components, so the index
    // cannot be changed by a later argument: a test that needs another plane builds another rig.
    // The level controller already exists here, made by the base rig.
    explicit HazardRig(int planeIndex = 0) {
        engine.store().setInt("selectedPlayer", planeIndex);
        wreck = &engine.createObject("Wreck", &plane);
        wreck->setActive(false);
        model = &engine.createObject("Model", &plane);
        // The last argument leaves out the scripted pilot, so `pilot` stays null in this rig and
        // nothing calls Move. Tests place the plane through its transform instead.
        makePlane({0, 50, 0}, false, false);
        plane.setTag("Player");
        body->setIsKinematic(true);
        flight->m_MaxEnginePower = 0.0f;  // the body stays kinematic
        flight->burnParticles[0] = hidden("Fire0", &plane);
        flight->burnParticles[1] = hidden("Fire1", &plane);
        trail = &engine.createObject("Trail", &plane);
        flight->trials = *trail;
        warning = &hidden("Warning");
        flight->WaningMessage = *warning;

        race = &engine.createObject("RaceSlider").addComponent<Slider>();
        race->maxValue = 100.0f;
        // The power checks below are multiples of this 10: plane 0 gets 10 x 2 = 20 inside the
        // restricted area and 10 x 7 = 70 on leaving it.
        race->setValueWithoutNotify(10.0f);
        level.raceSlider = *race;
        level.securityCaution = hidden("SecurityCaution");
        level.engineFailMsg = hidden("EngineFail");
        level.Game_Elements.levelFailedText = hidden("LevelFailed");
        // One tank size per level, indexed by CurrentLevel. The rig starts on level 0; the refuel
        // test moves to level 1 and so expects 45000.
        level.totalFeul = {40000.0f, 45000.0f};
        level.currentFuel = 40000.0f;
        level.totalDamage = 100.0f;
        // Despite its name this value counts down: 100 is an unharmed plane, and the reactions set
        // in as it falls below their limits.
        level.currentDamage = 100.0f;

        turret = &engine.createObject("Turret").addComponent<AIMachineGun>();
        turret->fireRate = 0.001f;  // one volley at most: these tests watch the flag
        turret->_projectile = "Nothing";

        cameras = &engine.createObject("CameraManager").addComponent<CameraManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject& cam = engine.createObject("Cam" + std::to_string(i));
            // The order of creation fixes the child indices: Snow is 0, Rain 1 and Dust 2. The
            // rain test reads child(1), so a change of order here would make it watch another
            // effect.
            for (const char* effect : {"Snow", "Rain", "Dust"}) hidden(effect, &cam);
            cameras->Cam.emplace_back(cam);
        }
        // One frame with the plane clear of the default volume position, so that the rig's
        // components have run once before a test changes their values or moves the plane.
        steps(1);
    }

    GameObject& hidden(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = engine.createObject(name, parent);
        go.setActive(false);
        return go;
    }
    // A trigger volume far from the plane; `enter` moves the plane into it.
    GameObject& volume(const std::string& tag, glm::vec3 at = {0, 50, 1000}) {
        GameObject& go = engine.createObject(tag + "Volume");
        go.setTag(tag);
        go.transform().setPosition(at);
        auto& box = go.addComponent<BoxCollider>();
        // The 40 m cube at the default place spans z 980 to 1020, far from the plane at z 0. Tests
        // that use several volumes space them 1000 m apart, so entering one also leaves the one
        // before.
        box.setSize({40, 40, 40});
        box.setIsTrigger(true);
        return go;
    }
    // Moves the plane in one jump and runs a single frame, which is one physics step. That step
    // reports an entry or an exit; the first stay inside a volume comes a step later, so tests of
    // staying add steps of their own.
    void moveTo(glm::vec3 at) {
        plane.transform().setPosition(at);
        steps(1);
    }
    void enter(const GameObject& v) { moveTo(v.transform().position()); }
    // z -2000 lies behind the volumes placed by these tests, the rearmost of which is the marker
    // at z -500, so going there is an exit and not an entry into something else.
    void leave() { moveTo({0, 50, -2000}); }
    // The handle is tested first, so an unassigned object counts as hidden instead of being
    // dereferenced.
    bool active(const Handle<GameObject>& h) const { return h && h->activeSelf(); }
    bool destroyed() const { return wreck->activeSelf() && !model->activeSelf(); }
};

TEST(RestrictedArea, EntryThresholdsSetTheFirstEngineOnFireOrDestroyThePlane) {
    // The rows sit on both sides of the two entry limits: 25 leaves the engine alone and 20 sets
    // it on fire, 1 still spares the plane and 0.5 destroys it.
    struct Case {
        float damage;
        bool burning;
        bool destroyed;
    } cases[] = {{100.0f, false, false},
                 {25.0f, false, false},
                 {20.0f, true, false},
                 {1.0f, true, false},
                 {0.5f, true, true}};
    for (const Case& c : cases) {
        // A fresh rig per case, because the results stay behind: a burning engine, a failed level
        // or a disabled flight model would carry over into the next row.
        HazardRig rig;
        rig.level.currentDamage = c.damage;
        // One step only, so just the entry rule runs. A second step would be a stay, whose limits
        // are higher: the plane at 25 would then burn too, since that is below 65.
        rig.enter(rig.volume("ResArea"));
        EXPECT_TRUE(rig.turret->Fire) << c.damage;
        EXPECT_EQ(rig.active(rig.flight->burnParticles[0]), c.burning) << c.damage;
        EXPECT_EQ(rig.level.AllowCutBurn, c.burning) << c.damage;
        EXPECT_EQ(rig.destroyed(), c.destroyed) << c.damage;
        EXPECT_EQ(rig.flight->enabled(), !c.destroyed) << c.damage;
        EXPECT_EQ(rig.level.fail, c.destroyed) << c.damage;
        // The caution shows unless the level has failed (the destruction hides it again).
        EXPECT_EQ(rig.active(rig.level.securityCaution), !c.destroyed) << c.damage;
        // The slider's power, doubled for the first twelve planes.
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 20.0f) << c.damage;
    }
}

TEST(RestrictedArea, TheCautionStaysHiddenOnceTheLevelHasFailed) {
    HazardRig rig;
    // Failed before the entry, with the damage still at 100, so the missing caution can only come
    // from the flag. The turret fires all the same: it does not depend on the failure.
    rig.level.fail = true;
    rig.enter(rig.volume("ResArea"));
    EXPECT_TRUE(rig.turret->Fire);
    EXPECT_FALSE(rig.active(rig.level.securityCaution));
}

TEST(RestrictedArea, PlanesPastTheFirstTwelveGetThePlainSliderPowerInside) {
    // Indices 11 and 12 are the two sides of the limit: the twelve planes 0 to 11 get twice the
    // slider, the later ones the slider itself.
    for (const auto& [plane, power] :
         {std::pair{0, 20.0f}, std::pair{11, 20.0f}, std::pair{12, 10.0f}, std::pair{14, 10.0f}}) {
        HazardRig rig(plane);
        rig.enter(rig.volume("ResArea"));
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, power) << plane;
        rig.race->setValueWithoutNotify(7.0f);
        rig.steps(1);  // staying applies the same rule
        // The slider went from 10 to 7, so the expected power shrinks by 0.7: 20 becomes 14 for
        // the first planes and 10 becomes 7 for the later ones.
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, power * 0.7f) << plane;
    }
}

TEST(RestrictedArea, LeavingSetsThePlanesFactorOfTheSliderAndStopsTheTurret) {
    // Pairs of plane index and factor. The factors do not simply rise with the index: plane 2 has
    // 11 and plane 3 has 10. From plane 12 on the factor is 1, so leaving gives the same power as
    // being inside.
    const std::pair<int, float> table[] = {{0, 7},  {1, 9},  {2, 11}, {3, 10}, {4, 12},
                                           {5, 14}, {6, 16}, {7, 18}, {9, 18}, {11, 18},
                                           {12, 1}, {13, 1}, {14, 1}};
    for (const auto& [plane, factor] : table) {
        HazardRig rig(plane);
        rig.enter(rig.volume("ResArea"));
        rig.leave();
        EXPECT_FALSE(rig.turret->Fire) << plane;
        EXPECT_FALSE(rig.active(rig.level.securityCaution)) << plane;
        // The slider still stands at 10, so plane 5 leaves with 10 x 14 = 140, where it had 20
        // inside.
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 10.0f * factor) << plane;
    }
}

TEST(RestrictedArea, InsideTheThresholdsRepeatEveryStep) {
    HazardRig rig;
    const GameObject& area = rig.volume("ResArea");
    // Entered unharmed at 100, so the entry itself lights nothing and what follows comes from the
    // stays.
    rig.enter(area);
    rig.level.currentDamage = 60.0f;  // below 65: the first engine burns, nothing else
    rig.steps(1);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[0]));
    EXPECT_FALSE(rig.active(rig.flight->burnParticles[1]));
    // The damage of 60 is above the limit of 35 and the second engine is not armed, so no respawn
    // is asked for.
    EXPECT_FALSE(rig.flight->respawnPosition);

    // The limit for staying is higher than the one for entering, where a plane at 1 was still
    // spared.
    rig.level.currentDamage = 4.0f;  // below 5 while inside: destroyed
    rig.steps(1);
    EXPECT_TRUE(rig.destroyed());
    EXPECT_TRUE(rig.level.fail);
}

TEST(RestrictedArea, ArmedAndBelow35TheSecondEngineBurnsThePlaneRespawnsAndDestructionArms) {
    HazardRig rig;
    GameObject& spawn = rig.volume("spawnpos", {0, 50, -500});
    // The point differs from its volume in all three coordinates, so the check below can tell that
    // the plane returns to the child object and not to the centre of the marker.
    rig.engine.createObject("SpawnPoint", &spawn).transform().setPosition({5, 60, -480});
    rig.enter(spawn);
    // Armed by hand; in play this follows 8 s after a fire volume is entered or a contact ends.
    // Without it, damage below 35 would not reach the second engine.
    rig.flight->burnSecndEng = true;
    rig.flight->m_MaxEnginePower = 0.0f;
    rig.level.currentDamage = 30.0f;
    const GameObject& area = rig.volume("ResArea");
    rig.plane.transform().setPosition(area.transform().position());
    rig.steps(1);  // entered (no stay yet)
    EXPECT_FALSE(rig.active(rig.flight->burnParticles[1]));
    rig.engine.clock().setTimeScale(1.0);
    // The next step is the first stay: the respawn is asked for and carried out in the frame.
    rig.steps(1);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[1]));
    EXPECT_TRUE(rig.level.AllowCutBurn1);
    EXPECT_EQ(rig.plane.transform().position(), glm::vec3(5, 60, -480));
    EXPECT_FLOAT_EQ(rig.body->angularDrag(), 0.05f);  // the respawn's own setting comes last
    EXPECT_FALSE(rig.flight->allowDestroyPlane);
    // Brackets the 6 s delay, which is 300 frames: 295 frames are too few and 305 are enough. The
    // margin of five keeps the test independent of the exact frame in which the call comes due.
    // The respawn took the plane out of the area, so no further stay schedules another call.
    rig.steps(6 * kStepsPerSecond - 5);
    EXPECT_FALSE(rig.flight->allowDestroyPlane);
    rig.steps(10);
    EXPECT_TRUE(rig.flight->allowDestroyPlane);
}

TEST(RestrictedArea, EachStepBelow35SchedulesAnotherArming) {
    HazardRig rig;
    rig.flight->burnSecndEng = true;
    // A respawn elsewhere would end the stays after the first one; sending the plane back to its
    // own place keeps it inside the volume.
    rig.flight->spawnPos = {0, 50, 0};  // each respawn leaves the plane where it is
    rig.level.currentDamage = 30.0f;
    rig.volume("ResArea", {0, 50, 0});  // around the plane
    rig.steps(1);                       // entered
    EXPECT_EQ(rig.engine.delayedCalls().count(), 0u);
    rig.steps(3);  // three stays
    // Repeated requests are not merged: three stays leave three pending calls. None has run yet,
    // because three frames are 0.06 s of the 6 s delay.
    EXPECT_EQ(rig.engine.delayedCalls().count(), 3u);
    EXPECT_TRUE(rig.flight->isInvoking("allowdestroy"));
}

TEST(VolumeRows, ARefuelFillsTheLevelsTankWhateverTheFuel) {
    for (const float fuel : {0.0f, 9000.0f, 40000.0f, 90000.0f}) {
        HazardRig rig;
        // Must follow the rig's construction, which sets the level to 0. The rig's destructor puts
        // back the level that was saved before, so the change does not reach other tests.
        my_SaveData::Instance().CurrentLevel = 1;
        rig.level.currentFuel = fuel;
        rig.enter(rig.volume("Fuel"));
        // The tank is set, not added to: 0 rises to 45000, and 90000 drops to it.
        EXPECT_FLOAT_EQ(rig.level.currentFuel, 45000.0f) << fuel;
    }
}

TEST(VolumeRows, UnknownTagsSuchAsTornadoDoNothing) {
    // The lower-case "resarea" shows that tags are compared with their case, and "Player" is the
    // plane's own tag.
    for (const char* tag : {"Tornado", "Untagged", "resarea", "Player"}) {
        HazardRig rig;
        // 33 and 12345 are values that no reaction here would set, so a slider power or a refill
        // would show. The plane also leaves the volume again, which covers the exit rules.
        rig.flight->m_MaxEnginePower = 33.0f;
        rig.level.currentFuel = 12345.0f;
        rig.enter(rig.volume(tag));
        rig.leave();
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 33.0f) << tag;
        EXPECT_FLOAT_EQ(rig.level.currentFuel, 12345.0f) << tag;
        EXPECT_FALSE(rig.turret->Fire) << tag;
        EXPECT_FALSE(rig.flight->respawnPosition) << tag;
        EXPECT_FALSE(rig.active(rig.level.securityCaution)) << tag;
        EXPECT_FALSE(rig.active(rig.level.engineFailMsg)) << tag;
        EXPECT_FALSE(rig.warning->activeSelf()) << tag;
        EXPECT_FALSE(rig.active(rig.flight->burnParticles[0])) << tag;
        EXPECT_FALSE(rig.level.booster) << tag;
        EXPECT_EQ(rig.engine.delayedCalls().count(), 0u) << tag;
        EXPECT_FALSE(Prefs::hasKey("move")) << tag;
        EXPECT_DOUBLE_EQ(rig.engine.clock().timeScale(), 1.0) << tag;
    }
}

TEST(VolumeRows, TheStopWarningClosesAfter2Point5SecondsEvenInsideAndAgainOnLeaving) {
    HazardRig rig;
    const GameObject& stop = rig.volume("stop");
    rig.enter(stop);
    EXPECT_TRUE(rig.warning->activeSelf());
    // 2.5 s are 125 frames. The warning must still show after 122 and be gone after 128, a margin
    // of three frames on either side.
    rig.steps(static_cast<int>(2.5 * kStepsPerSecond) - 3);
    EXPECT_TRUE(rig.warning->activeSelf());
    rig.steps(6);
    EXPECT_FALSE(rig.warning->activeSelf());  // still inside

    rig.leave();
    rig.enter(stop);
    EXPECT_TRUE(rig.warning->activeSelf());
    // One frame after the second entry, far short of 2.5 s, so it is the exit that closes the
    // warning here and not the delayed call.
    rig.leave();
    EXPECT_FALSE(rig.warning->activeSelf());
}

TEST(VolumeRows, ThePausedGameHoldsTheDelayedCalls) {
    HazardRig rig;
    rig.enter(rig.volume("stop"));
    rig.engine.clock().setTimeScale(0.0);
    // Ten seconds of frames at time scale 0 add no game time, so the call that closes the warning
    // does not come due. Once time runs again, 3 s are enough for its 2.5 s.
    rig.steps(10 * kStepsPerSecond);
    EXPECT_TRUE(rig.warning->activeSelf());
    rig.engine.clock().setTimeScale(1.0);
    rig.steps(3 * kStepsPerSecond);
    EXPECT_FALSE(rig.warning->activeSelf());
}

TEST(VolumeRows, SpawnMarkersAndTheBoundaryRespawn) {
    HazardRig rig;
    GameObject& spawn = rig.volume("spawnpos", {300, 50, 0});
    rig.engine.createObject("SpawnPoint", &spawn).transform().setPosition({300, 0.05f, -40});
    rig.enter(spawn);
    EXPECT_LT(glm::distance(rig.flight->spawnPos, glm::vec3(300, 0.05f, -40)), 1e-4f);

    // Power above zero is what lets the body end up dynamic after the respawn, and the tilt set
    // next makes the levelling visible.
    rig.flight->m_MaxEnginePower = 80.0f;
    rig.plane.transform().setEulerAngles({10, 40, 20});
    rig.enter(rig.volume("boundry"));
    // Asked for in the step and carried out by the same frame: back at the marker, level.
    EXPECT_LT(glm::distance(rig.plane.transform().position(), glm::vec3(300, 0.05f, -40)), 1e-4f);
    EXPECT_NEAR(glm::length(rig.plane.transform().eulerAngles()), 0.0f, 1e-3f);
    EXPECT_FALSE(rig.flight->respawnPosition);
    EXPECT_FALSE(rig.body->isKinematic());  // with engine power it flies on at once
}

TEST(VolumeRows, RainClimbRequestsAndBoosters) {
    HazardRig rig;
    rig.enter(rig.volume("Rainy"));
    // Child 1 is the rain effect, and the volume switches it on all three cameras, not just on the
    // one in use.
    for (const auto& cam : rig.cameras->Cam) EXPECT_TRUE(cam->child(1).activeSelf());
    rig.enter(rig.volume("RainyStop", {0, 50, 2000}));
    for (const auto& cam : rig.cameras->Cam) EXPECT_FALSE(cam->child(1).activeSelf());

    rig.enter(rig.volume("moveup", {0, 50, 3000}));
    EXPECT_EQ(Prefs::getString("move"), "up");
    rig.enter(rig.volume("movedown", {0, 50, 4000}));
    EXPECT_EQ(Prefs::getString("move"), "down");

    GameObject& guide = rig.volume("FeulGuide", {0, 50, 5000});
    rig.enter(guide);
    EXPECT_FALSE(guide.activeSelf());

    rig.enter(rig.volume("Booster", {0, 50, 6000}));
    EXPECT_TRUE(rig.level.booster);
    EXPECT_TRUE(rig.level.boosttrigger);
}

TEST(VolumeRows, ADestroyVolumeRunsTheEngineFireChain) {
    HazardRig rig;
    const GameObject& hazard = rig.volume("destroy");
    // The volume works in stages, one per entry: the first lights the first engine, the second,
    // once armed, the second engine, and the third, once armed again, destroys the plane. The
    // waits between the entries are what arm the next stage.
    rig.enter(hazard);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[0]));
    EXPECT_TRUE(rig.active(rig.level.engineFailMsg));
    EXPECT_FALSE(rig.flight->burnSecndEng);
    rig.leave();  // the message goes 4 s after leaving
    rig.steps(4 * kStepsPerSecond);
    EXPECT_FALSE(rig.active(rig.level.engineFailMsg));
    rig.steps(4 * kStepsPerSecond);  // 8 s after the entry the second engine is armed
    EXPECT_TRUE(rig.flight->burnSecndEng);

    rig.enter(hazard);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[1]));
    EXPECT_TRUE(rig.level.AllowCutBurn1);
    EXPECT_FALSE(rig.destroyed());
    rig.leave();
    // The destruction is armed 10 s after the second entry. The frame spent in leave() comes on
    // top of these 500, so the delay has surely passed.
    rig.steps(10 * kStepsPerSecond);
    EXPECT_TRUE(rig.flight->allowDestroyPlane);
    rig.enter(hazard);
    EXPECT_TRUE(rig.destroyed());
    EXPECT_FALSE(rig.flight->enabled());
    EXPECT_FALSE(rig.trail->activeSelf());
    EXPECT_TRUE(rig.level.fail);
}

// The tutorial stops swap the overlay's hints, stop or restart time and take their volume away.
TEST(TutorialRows, SwapTheOverlaysHintsAndTheTime) {
    // A volume's tag, the time scale it must leave behind and the hints it must switch, each with
    // its expected state.
    struct Case {
        const char* tag;
        double timeScale;
        std::vector<std::pair<std::string_view, bool>> hints;
    };
    const Case cases[] = {
        {"moveleft", 1.0, {{"raceSlider2", false}, {"leftBtn2", true}}},
        {"moveright", 1.0, {{"leftBtn2", false}, {"rightBtn2", true}}},
        {"movedownt", 1.0, {{"rightBtn2", false}, {"downBtn2", true}}},
        {"movedown1",
         0.0,
         {{"tutorialLvl1", true}, {"finger", false}, {"upBtn", false}, {"downBtn", true}}},
        {"boost", 0.0, {{"tutorialLvl3", true}}},
        {"tutorialpoint",
         0.0,
         {{"tutorialLvl1", true}, {"raceSlider", false}, {"upBtn", true}, {"finger", true}}},
    };
    for (const Case& c : cases) {
        HazardRig rig;
        GameObject& overlayObject = rig.engine.createObject("UITutorial");
        auto& overlay = overlayObject.addComponent<UITutorial>();
        overlay.setEnabled(false);  // its first frame would prepare a level's lesson
        for (const auto& [name, member] : overlayFields())
            overlay.*member = rig.engine.createObject(std::string(name), &overlayObject);
        // Each hint the row switches starts the other way round; time runs at half speed.
        for (const auto& [name, on] : c.hints) overlayHint(overlay, name).setActive(!on);
        // Half speed differs from both expected results, 0 and 1, so a row that leaves the time
        // alone is noticed whichever way it should go.
        rig.engine.clock().setTimeScale(0.5);
        UITutorial::Instance = overlay;

        GameObject& stop = rig.volume(c.tag);
        rig.plane.transform().setPosition(stop.transform().position());
        // At half speed a frame brings 0.01 s of game time, half a physics step, so a single frame
        // might not report the entry. The loop ends as soon as the volume has switched itself off,
        // and its limit of ten frames turns a missing reaction into a failed check.
        for (int i = 0; i < 10 && stop.activeSelf(); ++i) rig.steps(1);  // steps at half speed
        EXPECT_DOUBLE_EQ(rig.engine.clock().timeScale(), c.timeScale) << c.tag;
        for (const auto& [name, on] : c.hints)
            EXPECT_EQ(overlayHint(overlay, name).activeSelf(), on) << c.tag << " " << name;
        EXPECT_FALSE(stop.activeSelf()) << c.tag;
        // Of these rows only "boost" records its lesson in the preferences; the others must leave
        // the key at 0.
        EXPECT_EQ(Prefs::getInt("Level3Tutorial"), std::string(c.tag) == "boost" ? 1 : 0) << c.tag;
        // Instance is static and outlives the rig, so it is cleared before the overlay it points
        // to goes away with the engine.
        UITutorial::Instance.reset();
    }
}

TEST(TutorialRows, WithoutTheOverlayTheStopIsReportedAndChangesNothing) {
    HazardRig rig;
    UITutorial::Instance.reset();
    GameObject& stop = rig.volume("tutorialpoint");
    rig.enter(stop);
    EXPECT_DOUBLE_EQ(rig.engine.clock().timeScale(), 1.0);
    EXPECT_TRUE(stop.activeSelf());
    // The search is for part of an error line, so the rest of the message may change freely. The
    // volume staying active shows that the reaction stopped before it took the stop away.
    bool reported = false;
    for (const LogLine& line : rig.engine.log().lines())
        if (line.level == LogLevel::Error &&
            line.text.find("needs the tutorial overlay") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
}

// Solid scenery: the plane flies (a dynamic body, no engine) into a building 30 m ahead.
struct ContactRig : HazardRig {
    GameObject& building;
    explicit ContactRig(const std::string& tag) : building(engine.createObject(tag + "Block")) {
        building.setTag(tag);
        building.transform().setPosition({0, 50, 30});
        // The block is 20 m deep around z 30, so the side facing the plane is at z 20. At 60 m
        // wide and high it cannot be missed by a plane flying level at its height.
        building.addComponent<BoxCollider>().setSize({60, 60, 20});
        flight->m_MaxEnginePower = 1.0f;  // dynamic, with next to no thrust (nothing calls Move)
        // Gives the flight model a frame to make the body dynamic before crash() sets a velocity
        // on it.
        steps(1);
    }
    // Puts the plane 10 m short of the building, heading at it, until the contact begins.
    void crash() {
        const int before = contacts;
        plane.transform().setPosition({0, 50, 5});
        plane.transform().setRotation(glm::quat(1, 0, 0, 0));
        body->setVelocity({0, 0, 40});
        // The plane is 6 m long, so its nose starts at z 8 and covers the 12 m to the wall in
        // about 0.3 s at 40 m/s. The loop gives up after one second, so a missed contact shows in
        // the count instead of hanging the test. A ContactCounter must already be pointing at
        // `contacts`.
        for (int i = 0; i < kStepsPerSecond && contacts == before; ++i) steps(1);
    }
    // Moves the plane clear of the building, ending the contact.
    void clear() {
        plane.transform().setPosition({0, 500, -500});
        body->setVelocity(glm::vec3(0.0f));
        // The extra steps let the physics notice the separation and report the end of the contact,
        // which starts the 8 s delay.
        steps(2);
    }
    int contacts = 0;
};

// Counts the contacts the plane begins.
class ContactCounter : public Script<ContactCounter> {
  public:
    static constexpr std::string_view typeName = "ContactCounter";
    // Must be set before the first contact, since the callback writes through it without a test.
    int* count = nullptr;
    void onCollisionEnter(Collision&) override { ++*count; }
};

TEST(Contacts, TwoEnvironmentContactsInARowBurnTheFirstEngineTwiceAndDoNotDestroy) {
    ContactRig rig("Environment");
    rig.plane.addComponent<ContactCounter>().count = &rig.contacts;
    rig.crash();
    ASSERT_EQ(rig.contacts, 1);
    // The next frame lifts the plane to the city's height.
    EXPECT_FLOAT_EQ(rig.plane.transform().position().y, 324.0f);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[0]));
    EXPECT_TRUE(rig.level.AllowCutBurn);
    rig.clear();
    // The fire is put out by hand, so that finding it lit after the second contact proves that the
    // contact lit it again.
    rig.flight->burnParticles[0]->setActive(false);

    rig.crash();  // well before 8 s after the first contact ended
    ASSERT_EQ(rig.contacts, 2);
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[0]));
    EXPECT_FALSE(rig.active(rig.flight->burnParticles[1]));
    EXPECT_FALSE(rig.destroyed());
    rig.clear();

    // 8 s after a contact ends the second engine is armed: the next contact sets it on fire
    // and arms the destruction 10 s later, and the contact after that destroys the plane.
    rig.steps(8 * kStepsPerSecond);
    EXPECT_TRUE(rig.flight->burnSecndEng);
    rig.crash();
    EXPECT_TRUE(rig.active(rig.flight->burnParticles[1]));
    EXPECT_TRUE(rig.level.AllowCutBurn1);
    EXPECT_FALSE(rig.destroyed());
    rig.clear();
    rig.steps(10 * kStepsPerSecond);
    EXPECT_TRUE(rig.flight->allowDestroyPlane);
    rig.crash();
    EXPECT_TRUE(rig.destroyed());
    EXPECT_TRUE(rig.level.fail);
}

TEST(Contacts, RecoverRespawnsAndDestroyDestroys) {
    {
        ContactRig rig("Recover");
        rig.plane.addComponent<ContactCounter>().count = &rig.contacts;
        // Set directly instead of through a marker volume. As with the boundary, the respawn is
        // carried out in the frame of the contact, so the plane is already back when crash()
        // returns.
        rig.flight->spawnPos = {0, 0.05f, -300};
        rig.crash();
        EXPECT_EQ(rig.plane.transform().position(), glm::vec3(0, 0.05f, -300));
        EXPECT_FALSE(rig.destroyed());
    }
    {
        // As solid scenery this tag destroys the plane at the first contact, unlike the trigger
        // volume with the same tag, which goes through the stages of engine fire first.
        ContactRig rig("destroy");
        rig.plane.addComponent<ContactCounter>().count = &rig.contacts;
        rig.crash();
        EXPECT_TRUE(rig.destroyed());
        EXPECT_FALSE(rig.flight->enabled());
        EXPECT_FALSE(rig.trail->activeSelf());
        EXPECT_TRUE(rig.level.fail);
    }
}

TEST(Contacts, AnyContactEndingArmsTheSecondEngine8SecondsLater) {
    ContactRig rig("Untagged");
    rig.plane.addComponent<ContactCounter>().count = &rig.contacts;
    rig.crash();
    EXPECT_FALSE(rig.active(rig.flight->burnParticles[0]));  // plain scenery does nothing
    EXPECT_FALSE(rig.level.AllowCutBurn);
    rig.clear();
    EXPECT_TRUE(rig.level.AllowCutBurn);
    // clear() has already run two frames, so after these 395 at most 397 of the 400 have passed
    // since the contact ended; the five that follow carry it over 8 s.
    rig.steps(8 * kStepsPerSecond - 5);
    EXPECT_FALSE(rig.flight->burnSecndEng);
    rig.steps(5);
    EXPECT_TRUE(rig.flight->burnSecndEng);
}

}  // namespace
