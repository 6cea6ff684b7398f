/*
 * Loads the whole gameplay scene from the game's content and checks how it is put together and how
 * it behaves once a level runs. The Gameplay fixture writes the mode and level first, loads the
 * scene, and runs one frame for creation plus, unless told otherwise, a second that starts the
 * level. Tests then reach objects by path or through singletons such as gameManager::instance and
 * CameraManager::Instance, and advance frames so that changes take effect. Display tests go
 * further, through the pointer's layout, to ask what is really drawn or clicked. The manageHud
 * test alone uses a bare engine with its own build list.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/route/RouteFollower.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Components.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/audio/skrtSound.h"
#include "game/audio/soundManager.h"
#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/manageHud.h"
#include "game/gameplay/uiManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraManager.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game's content with the gameplay scene loaded (mode 1, level 0 unless asked).
struct Gameplay {
    // Read before the constructor body changes the singleton, and restored in the destructor,
    // because the singleton outlives this engine.
    int savedLevel = my_SaveData::Instance().CurrentLevel;
    Engine engine;
    explicit Gameplay(int mode = 1, int level = 0, bool startIt = true) {
        content::install(engine);
        engine.store().setInt("playMode", mode);
        my_SaveData::Instance().CurrentLevel = level;
        engine.loadScene("Gameplay1");
        engine.frame(kFrame);  // the load: creation and enabling
        // Without this second frame the scene stays as it was built: the level has not started and
        // all fifteen planes are still switched off.
        if (startIt) engine.frame(kFrame);
    }
    Gameplay(const Gameplay&) = delete;
    Gameplay& operator=(const Gameplay&) = delete;
    ~Gameplay() { my_SaveData::Instance().CurrentLevel = savedLevel; }
    GameObject& find(const std::string& path) {
        GameObject* go = engine.find(path);
        // Throwing lets callers take a reference without a null check, and a wrong path fails the
        // test with its name. Inactive objects are found too, as the plane test relies on.
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
};

TEST(GameplayScene, SitsAtBuildPositionFourWithTheRunsServices) {
    Gameplay g(1, 0, false);
    EXPECT_EQ(g.engine.activeScene().name, "Gameplay1");
    // The position matters beyond this test: manageHud shows its display at build position 4 and
    // hides it at position 0, as its own test below checks.
    EXPECT_EQ(g.engine.activeScene().buildIndex, 4);
    EXPECT_FALSE(g.engine.sceneBuildError());
    EXPECT_TRUE(soundManager::instance);
    EXPECT_NE(g.engine.find("events_manager"), nullptr);
}

TEST(GameplayScene, HoldsFifteenPlanesBuiltFromTheCatalogue) {
    Gameplay g(1, 0, false);
    // The catalogue is read again from the same assets and compared by index, so entry i has to
    // describe Plane i.
    const std::vector<content::PlaneEntry> catalogue = content::readPlaneCatalog(g.engine.assets());
    ASSERT_EQ(gameManager::instance->planePlayers.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        GameObject& plane = g.find("Planes/Plane" + std::to_string(i));
        const content::PlaneEntry& entry = catalogue[static_cast<std::size_t>(i)];
        // The list order and the number in the name must agree, since a plane can be reached by
        // either.
        EXPECT_EQ(gameManager::instance->planePlayers[static_cast<std::size_t>(i)].get(), &plane);
        EXPECT_FALSE(plane.activeSelf());  // until the level start keeps one
        EXPECT_EQ(plane.tag(), "Player");
        // The child positions are part of the contract: the wreck is first and hidden, the intact
        // model second and shown.
        EXPECT_EQ(plane.child(0).name(), "Wreck");
        EXPECT_FALSE(plane.child(0).activeSelf());
        EXPECT_EQ(plane.child(1).name(), "Model");
        EXPECT_TRUE(plane.child(1).activeSelf());
        GameObject& collector = g.find("Planes/Plane" + std::to_string(i) + "/Collector");
        EXPECT_EQ(collector.tag(), "checkCollector");
        EXPECT_TRUE(collector.getComponent<BoxCollider>()->isTrigger());
        // The planes are inactive at this point, so the wheels are counted with inactive objects
        // included.
        EXPECT_EQ(plane.getComponentsInChildren<WheelCollider>(true).size(), 3u);

        auto* body = plane.getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mass(), entry.mass);
        EXPECT_EQ(body->drag(), entry.drag);
        EXPECT_EQ(body->angularDrag(), entry.angularDrag);
        auto* flight = plane.getComponent<AeroplaneController>();
        EXPECT_EQ(flight->planeSpeed, entry.planeSpeed);
        EXPECT_EQ(glm::vec3(flight->camposX, flight->camposY, flight->camposZ), entry.campos);
        EXPECT_TRUE(flight->fans[0]);
        // The second fan is wired only for a plane with two engines, so code that uses fans[1] has
        // to allow for it being empty.
        EXPECT_EQ(static_cast<bool>(flight->fans[1]), entry.engines == 2);
        EXPECT_TRUE(flight->burnParticles[0] && flight->burnParticles[1]);
        EXPECT_FALSE(flight->burnParticles[0]->activeSelf());
        // The two-axis adapter flies it; the others wait, switched off.
        EXPECT_TRUE(plane.getComponent<AeroplaneUserControl2Axis>()->enabled());
        EXPECT_FALSE(plane.getComponent<AeroplaneUserControl4Axis>()->enabled());
        EXPECT_FALSE(plane.getComponent<AeroplaneAiControl>()->enabled());
        EXPECT_FALSE(plane.getComponent<content::RouteFollower>()->enabled());
    }
}

TEST(GameplayScene, EveryFollowViewCarriesItsSnowRainAndDust) {
    Gameplay g(1, 0, false);
    const auto& cams = CameraManager::Instance->Cam;
    ASSERT_GE(cams.size(), 3u);
    for (const auto& cam : cams) {
        EXPECT_NE(cam->getComponent<Camera>(), nullptr);
        const char* looks[] = {"snow", "rain", "dust"};
        for (std::size_t i = 0; i < 3; ++i) {
            // The effects are told apart by child position, so the order snow, rain, dust must
            // hold on each camera, and all three start switched off.
            auto* effect = cam->child(i).getComponent<ParticleSystem>();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->look, looks[i]);
            EXPECT_FALSE(cam->child(i).activeSelf());
        }
    }
}

TEST(GameplayScene, TheStartedLevelStandsThePlaneOnTheRunwayBehindTheChaseViews) {
    Gameplay g;
    AeroplaneController* plane = AeroplaneController::instance.get();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(&plane->gameObject(), &g.find("Planes/Plane0"));
    // All fifteen planes carry the Player tag, so a count of one shows that the other fourteen can
    // no longer be found by it once the level has started.
    EXPECT_EQ(g.engine.findGameObjectsWithTag("Player").size(), 1u);
    for (int i = 0; i < 60; ++i) g.engine.frame(kFrame);
    // A second later it sits on its wheels at the start of the runway.
    const glm::vec3 at = plane->transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.15f);
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_LT(at.z, -300.0f);
    // The runway lies at height 0, so the altitude equals the plane's own y.
    EXPECT_NEAR(plane->Altitude(), at.y, 1e-3f);
    // The pivot rides on the plane at the plane's offset; the default view looks at it from behind.
    const glm::vec3 pivot = CameraManager::Instance->pivotPos->transform().position();
    EXPECT_NEAR(pivot.y, at.y + plane->camposY, 0.05f);
    const Transform& view = CameraManager::Instance->Cam[0]->transform();
    EXPECT_LT(view.position().z, pivot.z);
    EXPECT_GT(view.position().y, pivot.y);
    // A dot product above 0.9 keeps the view within about 26 degrees of the +z axis, the direction
    // the plane faces down the runway.
    EXPECT_GT(glm::dot(view.forward(), glm::vec3(0, 0, 1)), 0.9f);
}

TEST(GameplayScene, TheHudScalesToNothingDuringAClosingCutSceneAndTheCompletionPanelStillShows) {
    Gameplay g;
    GameObject& hud = g.find("HUD");
    // Whether an object is drawn: laid out, at a size that shows.
    auto drawn = [&](const std::string& path) {
        const UiLayout& layout = Pointer::of(g.engine).layout();
        const int i = layout.indexOf(&g.find(path));
        // A negative index means the layout left the object out. An object that is laid out but
        // smaller than one canvas unit also counts as not drawn, which is the case under a HUD
        // scaled to zero.
        if (i < 0) return false;
        const Rect box = layout.elements()[static_cast<std::size_t>(i)].canvasBounds();
        return box.width >= 1.0f && box.height >= 1.0f;
    };
    EXPECT_EQ(hud.transform().localScale(), glm::vec3(1.0f));
    // The flag only takes effect on the next frame, so each change of it is followed by one.
    gameManager::instance->showingCutScene = true;
    g.find("HUD/LevelCompleteBanner").setActive(true);
    g.engine.frame(kFrame);
    EXPECT_EQ(hud.transform().localScale(), glm::vec3(0.0f));
    // The display is hidden by scale alone; it stays active, so its components go on running and
    // can bring it back.
    EXPECT_TRUE(hud.activeInHierarchy());
    EXPECT_FALSE(drawn("HUD/LevelCompleteBanner/Text"));
    // The completion panel comes up after the shots, while the display stays hidden.
    uiManager::instance->completepanel();
    g.engine.frame(kFrame);
    // The panel sits under the separate Results root, so the HUD's zero scale does not reach it.
    EXPECT_TRUE(drawn("Results/CompletePanel/Window/NextButton"));
    gameManager::instance->showingCutScene = false;
    g.engine.frame(kFrame);
    EXPECT_EQ(hud.transform().localScale(), glm::vec3(1.0f));
}

TEST(GameplayScene, AtTheFinishTheFollowViewsStopChasingThePlane) {
    Gameplay g;
    g.engine.store().setInt("Level2Tutorial", 1);
    AeroplaneController* plane = AeroplaneController::instance.get();
    ASSERT_NE(plane, nullptr);
    gameManager::instance->startSkip();
    for (int i = 0; i < 300; ++i) g.engine.frame(kFrame);  // rolling, then climbing out
    gameManager::instance->levelCompleted();
    for (int i = 0; i < 120; ++i) g.engine.frame(kFrame);  // the views settle behind the finish
    const Transform& view = CameraManager::Instance->Cam[0]->transform();
    // The position is copied here, while view stays a live reference, so the last check compares
    // the camera now with where it had settled.
    const glm::vec3 settled = view.position();
    const glm::vec3 from = plane->transform().position();
    for (int i = 0; i < 120; ++i) g.engine.frame(kFrame);
    // Both halves are needed: the plane must cover more than 50 units in two seconds, or a camera
    // that moved less than 1 unit would prove nothing.
    EXPECT_GT(glm::length(plane->transform().position() - from), 50.0f);
    EXPECT_LT(glm::length(view.position() - settled), 1.0f);
}

TEST(GameplayScene, TheControlsPanelOpenedFromThePausePanelTakesTheMouse) {
    Gameplay g;
    gameManager::instance->startSkip();      // past the opening, whose shot covers the display
    gameManager::instance->Get_Objective();  // and the objective, which keeps the mouse
    g.engine.frame(kFrame);
    Pointer& pointer = Pointer::of(g.engine);
    pointer.setScreenSize({1920, 1080});
    // A click of the mouse at the middle of a button, as the window passes it on.
    auto clickOn = [&](const std::string& path) {
        // The layout is asked for again at each click, because the click before may have opened or
        // closed a panel.
        const UiLayout& layout = pointer.layout();
        const int i = layout.indexOf(&g.find(path));
        // A failed ASSERT returns only from this lambda, so the clicks after it are still tried.
        ASSERT_GE(i, 0) << path;
        const UiElement& e = layout.elements()[static_cast<std::size_t>(i)];
        const Rect box = e.canvasBounds();
        // The box is in canvas units, and multiplying its centre by the canvas scale turns it into
        // the screen position that the pointer expects.
        const glm::vec2 at = glm::vec2(box.x + box.width * 0.5f, box.y + box.height * 0.5f) *
                             layout.canvases()[static_cast<std::size_t>(e.canvas)].scale.scale;
        // Press and release at the same point make a click; the frame after them lets the panels
        // change before the next one.
        pointer.down(0, at);
        pointer.up(0, at);
        g.engine.frame(kFrame);
    };
    clickOn("HUD/PlaneCanvas/PauseButton");
    clickOn("HUD/PausePanel/Window/ControlsButton");
    EXPECT_TRUE(g.find("HUD/ControlChoicePanel").activeInHierarchy());
    clickOn("HUD/ControlChoicePanel/Window/JoystickButton");
    // The default of -1 separates a key that was never written from a stored value.
    EXPECT_EQ(g.engine.store().getInt("joyValue", -1), 1);
    EXPECT_FALSE(g.find("HUD/PausePanel").activeInHierarchy());
}

TEST(GameplayScene, NoButtonsIconCoversItsCaption) {
    Gameplay g;
    int checked = 0;
    for (const char* root : {"HUD", "Results"}) {
        // Most of these panels are closed at this point, so buttons on inactive objects are
        // included.
        for (Button* b : g.find(root).getComponentsInChildren<Button>(true)) {
            GameObject* icon = b->gameObject().findChild("Icon");
            GameObject* label = b->gameObject().findChild("Label");
            if (!icon || !label || label->getComponent<Text>()->text.empty()) continue;
            const Rect i = canvasRect(*icon, {1920, 1080});
            const Rect l = canvasRect(*label, {1920, 1080});
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges count as apart: an icon from 10 to 50 and a caption from 50 on do not overlap.
            const bool apart = i.x + i.width <= l.x || l.x + l.width <= i.x ||
                               i.y + i.height <= l.y || l.y + l.height <= i.y;
            EXPECT_TRUE(apart) << b->gameObject().path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);  // the pause, controls, result and offer panels' buttons
}

TEST(ManageHud, OutsideTheGameplaySceneTheHudIsHidden) {
    Engine e;
    auto hudScene = [](Engine& engine) { engine.createObject("HUD").addComponent<manageHud>(); };
    // The three empty scenes only fill positions 1 to 3, so that E lands on build position 4; A
    // and E share one builder, which leaves the position as the difference under test.
    e.setBuildList(
        {{"A", hudScene}, {"B", nullptr}, {"C", nullptr}, {"D", nullptr}, {"E", hudScene}});
    for (const auto& [scene, scale] : {std::pair{0, 0.0f}, std::pair{4, 1.0f}}) {
        e.loadScene(scene);
        e.frame(kFrame);
        e.frame(kFrame);
        EXPECT_EQ(e.find("HUD")->transform().localScale(), glm::vec3(scale)) << scene;
        // The second load builds a new HUD in the same engine, and the singleton must follow it
        // instead of keeping the one from the first scene.
        EXPECT_EQ(manageHud::instance.get(), e.find("HUD")->getComponent<manageHud>());
    }
}

TEST(GameplayScene, TheTyreSoundPicksItsClipByTheLevelControllersBurnFlag) {
    for (const bool burn : {false, true}) {
        Gameplay g;
        gameManager::instance->AllowCutBurn = burn;
        GameObject& go = g.engine.createObject("Skrt");
        auto& source = go.addComponent<AudioSource>();
        // Starting with the source off shows that skrtSound switches it on itself after choosing
        // the clip.
        source.setEnabled(false);
        go.addComponent<skrtSound>().LandingSceneSounds = {makeClip("skrt0"), makeClip("skrt1")};
        g.engine.frame(kFrame);
        EXPECT_EQ(source.clip->name, burn ? "skrt1" : "skrt0");
        EXPECT_TRUE(source.enabled());
    }
}

}  // namespace
