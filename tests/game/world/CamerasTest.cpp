#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Components.h"
#include "game/flight/FlightMath.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/Camenable.h"
#include "game/world/CameraClip.h"
#include "game/world/CameraManager.h"
#include "game/world/CameraRotate.h"
#include "game/world/ChaseCamera.h"
#include "game/world/PlaneFollower.h"
#include "game/world/coolingFireCamHandle.h"
#include "game/world/perachuteCam.h"
#include "game/world/shakeTest.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Views {
    Engine engine;
    CameraManager* manager = nullptr;
    std::vector<GameObject*> cams;
    explicit Views(int count = 3) {
        GameObject& go = engine.createObject("CameraManager");
        manager = &go.addComponent<CameraManager>();
        for (int i = 0; i < count; ++i) {
            GameObject& cam = engine.createObject("Cam" + std::to_string(i));
            cam.addComponent<Camera>();
            manager->Cam.emplace_back(cam);
            cams.push_back(&cam);
        }
    }
    int shown() const {
        int which = -1;
        for (std::size_t i = 0; i < cams.size(); ++i)
            if (cams[i]->activeSelf()) which = which == -1 ? static_cast<int>(i) : -2;
        return which;  // -1 none, -2 more than one
    }
};

TEST(CameraManager, StartsOnTheDefaultViewAndTheButtonCyclesOneTwoZero) {
    Views v;
    v.engine.frame(kFrame);
    EXPECT_EQ(CameraManager::Instance.get(), v.manager);
    EXPECT_EQ(v.shown(), 0);
    for (const int expected : {1, 2, 0, 1, 2, 0}) {
        v.manager->Change_Cam();
        EXPECT_EQ(v.shown(), expected);
    }
    EXPECT_TRUE(v.engine.log().contains("1Value of a"));
    EXPECT_TRUE(v.engine.log().contains("0Value of a"));
    v.manager->Disable_All_Cam();
    EXPECT_EQ(v.shown(), -1);
}

// A level controller that only carries its level tables, in mode 1 at level 0.
struct FarClip : Views {
    int savedLevel = my_SaveData::Instance().CurrentLevel;
    gameManager* level = nullptr;
    Camera* camera = nullptr;
    CameraClip* clip = nullptr;
    explicit FarClip(bool environment) {
        my_SaveData::Instance().CurrentLevel = 0;
        {
            Engine::Batch batch(engine);
            level = &engine.createObject("gameManager").addComponent<gameManager>();
            level->setEnabled(false);
            level->levels.resize(1);
            level->levels[0].snowLevel = environment;
        }
        camera = cams[0]->getComponent<Camera>();
        camera->farClipPlane = 1000.0f;
        clip = &cams[0]->addComponent<CameraClip>();
        clip->camera1 = *camera;
    }
    FarClip(const FarClip&) = delete;
    FarClip& operator=(const FarClip&) = delete;
    ~FarClip() { my_SaveData::Instance().CurrentLevel = savedLevel; }
};

TEST(CameraClip, TheFirstEnablingComesTooEarlyAndLaterOnesOpenTheFarClip) {
    FarClip f(true);
    EXPECT_FALSE(CameraClip::instance);  // published when it starts
    f.engine.frame(kFrame);
    EXPECT_EQ(CameraClip::instance.get(), f.clip);
    EXPECT_EQ(f.camera->farClipPlane, 1000.0f);
    f.cams[0]->setActive(false);
    f.cams[0]->setActive(true);
    EXPECT_EQ(f.camera->farClipPlane, 30000.0f);
}

TEST(CameraClip, ALevelWithoutAnEnvironmentLeavesTheFarClipAlone) {
    FarClip f(false);
    f.engine.frame(kFrame);
    f.cams[0]->setActive(false);
    f.cams[0]->setActive(true);
    f.level->CameraFarControl();
    EXPECT_EQ(f.camera->farClipPlane, 1000.0f);
}

TEST(SequenceCameras, EachStepShowsTheNextShotAndHidesThePreviousOne) {
    Engine e;
    auto object = [&](const char* name) -> GameObject& { return e.createObject(name); };
    GameObject &main = object("Main"), &balloon = object("Balloon");
    balloon.setActive(false);
    GameObject& switcher = object("Switcher");
    auto& cam = switcher.addComponent<Camenable>();
    cam.mainCam = main;
    cam.baloonCam = balloon;
    cam.setEnabled(false);
    cam.setEnabled(true);
    EXPECT_TRUE(balloon.activeSelf());
    EXPECT_FALSE(main.activeSelf());
    cam.setEnabled(false);
    EXPECT_FALSE(balloon.activeSelf());
    EXPECT_TRUE(main.activeSelf());

    GameObject &first = object("Shot1"), &second = object("Shot2"), &third = object("Shot3"),
               &fourth = object("Shot4");
    for (GameObject* g : {&second, &third, &fourth}) g->setActive(false);
    auto& chute = first.addComponent<perachuteCam>();
    chute.came2 = second;
    chute.came3 = third;
    chute.came4 = fourth;
    auto visible = [&] {
        return std::vector<bool>{first.activeSelf(), second.activeSelf(), third.activeSelf(),
                                 fourth.activeSelf()};
    };
    chute.myAction();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false, false}));
    chute.myAction2();
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true, false}));
    chute.myAction3();
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false, true}));

    GameObject &cooling = object("Cooling"), &next = object("Next");
    next.setActive(false);
    auto& handle = cooling.addComponent<coolingFireCamHandle>();
    handle.cam2 = next;
    handle.myAction1();
    EXPECT_FALSE(cooling.activeSelf());
    EXPECT_TRUE(next.activeSelf());
}

struct Shake {
    Engine engine;
    GameObject& object = engine.createObject("Shaken");
    shakeTest* shake = nullptr;
    Shake() {
        object.transform().setLocalPosition({1, 2, 3});
        object.setActive(false);
        shake = &object.addComponent<shakeTest>();
    }
    float offset() const {
        return glm::length(object.transform().localPosition() - glm::vec3(1, 2, 3));
    }
};

TEST(ShakeTest, EnablingShakesFullyFor150SecondsThenFadesFor150AndRestores) {
    Shake s;
    s.object.setActive(true);  // 200 s with the decrease point at 150 s
    EXPECT_TRUE(s.shake->shaking);
    EXPECT_EQ(shakeTest::instance.get(), s.shake);
    double decreasingAt = -1.0;
    double doneAt = -1.0;
    float fullOffset = 0.0f;
    float lateOffset = 0.0f;
    for (int i = 0; i < 1000 && doneAt < 0.0; ++i) {
        s.engine.frame(1.0 / 3.0);
        const double t = s.engine.clock().time();
        if (decreasingAt < 0.0 && s.engine.log().contains("Decreasing shake")) decreasingAt = t;
        if (s.engine.log().contains("Done!")) doneAt = t;
        if (t < 140.0) fullOffset = std::max(fullOffset, s.offset());
        if (decreasingAt > 0.0 && t > decreasingAt + 140.0 && doneAt < 0.0)
            lateOffset = std::max(lateOffset, s.offset());
    }
    EXPECT_NEAR(decreasingAt, 150.0, 1.0);
    EXPECT_NEAR(doneAt - decreasingAt, 150.0, 1.0);
    EXPECT_GT(fullOffset, 0.005f);
    EXPECT_LE(fullOffset, 0.01f + 1e-6f);
    EXPECT_LT(lateOffset, 0.001f);  // the fading shake dies away
    EXPECT_FALSE(s.shake->shaking);
    EXPECT_EQ(s.object.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(s.object.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST(ShakeTest, RejectsADecreasePointThatIsNotBeforeTheEnd) {
    for (const float decreasePoint : {2.0f, 3.0f}) {
        Shake s;
        s.shake->setEnabled(false);  // no shake of its own on enabling
        s.object.setActive(true);
        s.shake->shakeGameObject(s.object, 2.0f, decreasePoint, false);
        EXPECT_TRUE(
            s.engine.log().contains("decreasePoint must be less than totalShakeDuration...Exiting"))
            << decreasePoint;
        s.engine.frame(kFrame);
        EXPECT_EQ(s.offset(), 0.0f);
        EXPECT_FALSE(s.shake->shaking);  // a later, valid request still shakes
        s.shake->shakeGameObject(s.object, 2.0f, 1.0f, false);
        EXPECT_TRUE(s.shake->shaking);
        EXPECT_GT(s.offset(), 0.0f);
    }
}

TEST(ShakeTest, ASecondShakeWhileOneRunsDoesNothingAndStopLeavesThePose) {
    Shake s;
    s.object.setActive(true);
    GameObject& other = s.engine.createObject("Other");
    s.shake->shakeGameObject(other, 5.0f, 1.0f, false);
    for (int i = 0; i < 10; ++i) s.engine.frame(kFrame);
    EXPECT_EQ(other.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_GT(s.offset(), 0.0f);
    const glm::vec3 where = s.object.transform().localPosition();
    s.shake->stopShake();
    EXPECT_FALSE(s.shake->shaking);
    for (int i = 0; i < 10; ++i) s.engine.frame(kFrame);
    EXPECT_EQ(s.object.transform().localPosition(), where);
}

TEST(ShakeTest, TheFlatModeKeepsDepthAndTurnsAboutZOnly) {
    Shake s;
    s.shake->setEnabled(false);
    s.object.setActive(true);
    s.shake->shakeGameObject(s.object, 2.0f, 1.0f, true);
    for (int i = 0; i < 30; ++i) {
        s.engine.frame(kFrame);
        EXPECT_EQ(s.object.transform().localPosition().z, 3.0f);
        const glm::quat q = s.object.transform().localRotation();
        EXPECT_EQ(q.x, 0.0f);
        EXPECT_EQ(q.y, 0.0f);
    }
}

TEST(CameraRotate, PitchStaysWithinItsLimitsAndZoomWithinItsDistances) {
    Engine e;
    GameObject& target = e.createObject("Target");
    target.transform().setPosition({0, 0, 10});
    GameObject& camera = e.createObject("Orbit");
    auto& orbit = camera.addComponent<CameraRotate>();
    orbit.targetObject = target;
    for (const float mouseY : {-5.0f, 5.0f}) {
        e.input().setAxis("Mouse Y", mouseY);
        e.input().setAxis("Mouse ScrollWheel", mouseY);
        for (int i = 0; i < 200; ++i) {
            e.frame(kFrame);
            const glm::vec3 forward = camera.transform().forward();
            const float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
            ASSERT_LE(std::abs(pitch), 80.0f + 1e-3f) << i;
            ASSERT_GE(orbit.currentDistance, orbit.minDistance - 1e-4f);
            ASSERT_LE(orbit.currentDistance, orbit.maxDistance + 1e-4f);
        }
        EXPECT_EQ(std::abs(orbit.yDeg), 80.0f);
        // Still looking at the target from the current distance.
        EXPECT_NEAR(glm::length(camera.transform().position() - target.transform().position()),
                    orbit.currentDistance, 1e-3f);
    }
}

TEST(CameraRotate, WithoutATargetItMakesOneInFrontOfItself) {
    Engine e;
    GameObject& camera = e.createObject("Orbit");
    camera.transform().setPosition({5, 0, 0});
    auto& orbit = camera.addComponent<CameraRotate>();
    ASSERT_TRUE(orbit.targetObject);
    EXPECT_EQ(orbit.targetObject->name(), "Cam Target");
    EXPECT_EQ(orbit.targetObject->transform().position(), glm::vec3(5, 0, 5));
}

TEST(ChaseCamera, TrailsThePivotSmoothlyAndCatchesUp) {
    Engine e;
    GameObject& pivot = e.createObject("Pivot");
    GameObject& cam = e.createObject("Cam");
    auto& chase = cam.addComponent<ChaseCamera>();
    chase.pivot = pivot;
    chase.offset = {0, 3, -10};
    chase.snap();
    EXPECT_NEAR(glm::length(cam.transform().position() - glm::vec3(0, 3, -10)), 0.0f, 1e-4f);

    pivot.transform().setPosition({0, 0, 30});  // a quick move ahead
    e.frame(kFrame);
    const float behind = 30.0f - cam.transform().position().z;
    EXPECT_GT(behind, 10.0f + 20.0f);  // it lags: part of the way only
    for (int i = 0; i < 120; ++i) e.frame(kFrame);
    EXPECT_NEAR(glm::length(cam.transform().position() - glm::vec3(0, 3, 20)), 0.0f, 0.1f);
    // It looks ahead of the pivot.
    const glm::vec3 toAhead =
        glm::normalize(glm::vec3(0, 0, 30 + chase.lookAhead) - cam.transform().position());
    EXPECT_GT(glm::dot(cam.transform().forward(), toAhead), 0.999f);

    // Banking the pivot tilts the horizon by the followed share only.
    pivot.transform().setRotation(eulerDegrees({0, 0, 60}));
    for (int i = 0; i < 120; ++i) e.frame(kFrame);
    EXPECT_NEAR(cam.transform().position().y, 3.0f, 0.05f);  // the bank does not swing it round
    const float tilt = flightmath::angleDegrees(cam.transform().up(), glm::vec3(0, 1, 0));
    EXPECT_GT(tilt, 5.0f);
    EXPECT_LT(tilt, 30.0f);

    // A jump beyond the snap distance (a respawn) puts it behind the pivot at once.
    pivot.transform().setRotation(glm::quat(1, 0, 0, 0));
    pivot.transform().setPosition({500, 40, 0});
    e.frame(kFrame);
    EXPECT_NEAR(glm::length(cam.transform().position() - glm::vec3(500, 43, -10)), 0.0f, 1e-3f);
}

TEST(PlaneFollower, KeepsToItsTargetsPose) {
    Engine e;
    GameObject& plane = e.createObject("Plane");
    GameObject& rig = e.createObject("Rig");
    GameObject& pivot = e.createObject("Pivot", &rig);
    pivot.transform().setLocalPosition({0, 2, -1});
    rig.addComponent<PlaneFollower>().target = plane;
    plane.transform().setPosition({10, 20, 30});
    plane.transform().setRotation(eulerDegrees({0, 90, 0}));
    e.frame(kFrame);
    const glm::vec3 p = pivot.transform().position();
    EXPECT_NEAR(p.x, 9.0f, 1e-4f);  // one metre behind a plane facing +x
    EXPECT_NEAR(p.y, 22.0f, 1e-4f);
    EXPECT_NEAR(p.z, 30.0f, 1e-4f);
}

}  // namespace
