/*
 * Runs the loading screens and scene loaders in a small engine and checks when each one leaves
 * "Start", what its bar and text show on the way, and what a pause does to it. Some wait in game
 * time, which stands still at time scale 0, and others in real time, which does not, so several
 * tests pause on purpose. The builder given to SceneRig creates the component and stores handles
 * to its parts outside. Those handles turn empty when "Start" is replaced, so a loop that runs up
 * to the switch checks the scene or the handle before it reads a part.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneRig.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/Loader.h"
#include "game/scenes/Loading.h"
#include "game/scenes/LoadingNew.h"
#include "game/scenes/ScreenLoading.h"
#include "game/scenes/loadlevelselection.h"
#include "game/scenes/myfill.h"

using namespace engine;
using namespace game;
using scenetest::kFrame;
using scenetest::SceneRig;

namespace {

// A loading screen's parts: a hidden panel, a slider and a text.
struct Parts {
    Handle<GameObject> panel;
    Handle<Slider> slider;
    Handle<Text> text;
};

// The slider and the text hang on the owner and not on the panel, so hiding the panel does not
// hide them. The text starts at "0%", the reading expected before any progress.
Parts addParts(Engine& e, GameObject& owner) {
    GameObject& panel = e.createObject("Panel", &owner);
    panel.setActive(false);
    auto& slider = e.createObject("Bar", &owner).addComponent<Slider>();
    auto& text = e.createObject("Text", &owner).addComponent<Text>();
    text.text = "0%";
    return {panel, slider, text};
}

struct LoadingNewRig {
    // Must stay declared before rig: members are initialized in order, and rig's constructor
    // already runs the builder that assigns parts.
    Parts parts;
    SceneRig rig{[this](Engine& e) {
        GameObject& go = e.createObject("Loading");
        parts = addParts(e, go);
        auto& l = go.addComponent<LoadingNew>();
        l.loadingPanel = parts.panel;
        l.loadingBar = parts.slider;
        l.loadingText = parts.text;
    }};
    // Goes through the static Instance, so it can be used only once the rig has built the scene.
    LoadingNew& loading() { return *LoadingNew::Instance; }
};

TEST(LoadingNew, FillsInTenSecondsOfGameTimeWhateverTheLoadDoes) {
    LoadingNewRig r;
    // Five of ten seconds should give half a bar. The tolerance covers the rig's own two frames,
    // which add at most 0.0034.
    r.rig.run(5.0);
    EXPECT_NEAR(r.parts.slider->value(), 0.5f, 0.01f);
    r.rig.run(6.0);
    EXPECT_EQ(r.loading().targetPercentage, 100.0f);
    EXPECT_EQ(r.parts.slider->value(), 1.0f);
    // A full bar alone loads nothing; the scene changes only after LoadLevel.
    EXPECT_EQ(r.rig.scene(), "Start");
}

TEST(LoadingNew, WaitsSevenRealSecondsEvenPausedThenShowsZeroUntilHalfTheLoadAndHundredAfter) {
    LoadingNewRig r;
    Time::setTimeScale(0.0f);
    r.loading().LoadLevel("Target");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Time::setTimeScale(0.0f);  // paused again: the wait is in real time all the same
    r.rig.engine.frame(kFrame);
    EXPECT_TRUE(r.parts.panel->activeSelf());
    // Together with the single frame above this makes 419 frames, one short of the 420 that fill
    // seven seconds.
    r.rig.run(7.0 - 2 * kFrame);
    EXPECT_FALSE(r.rig.engine.sceneChangePending()) << "the load began before the 7 s were up";
    // The load reports 0.225, 0.45, 0.675 and 0.9 of its way; the frame that reads 0.9 (a full
    // bar, "100%") switches the scene in at its end.
    std::vector<std::pair<float, std::string>> seen;
    // The last frame replaces the scene and takes the slider and the text with it, so a reading is
    // taken only while "Start" is still active and a load is pending.
    while (r.rig.scene() == "Start") {
        r.rig.engine.frame(kFrame);
        if (r.rig.scene() == "Start" && r.rig.engine.sceneChangePending())
            seen.emplace_back(r.parts.slider->value(), r.parts.text->text);
    }
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The bar is the reported progress divided by 0.9: 0.225 gives 0.25, 0.45 gives 0.5 and 0.675
    // gives 0.75. The first entry is the frame in which the load is pending with nothing reported
    // yet. At exactly half the text still says "0%".
    const std::vector<std::pair<float, std::string>> expected{
        {0.0f, "0%"}, {0.25f, "0%"}, {0.5f, "0%"}, {0.75f, "100%"}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].first, expected[i].first, 1e-5f) << i;
        EXPECT_EQ(seen[i].second, expected[i].second) << i;
    }
    EXPECT_EQ(r.rig.scene(), "Target");
}

TEST(LoadingNew, ShowLoadingScreenShowsThePanelForFiveRealSeconds) {
    LoadingNewRig r;
    Time::setTimeScale(0.0f);
    r.loading().type().call(r.loading(), "ShowLoadingScreen", {});  // starts the routine
    r.rig.engine.frame(kFrame);
    EXPECT_TRUE(r.parts.panel->activeSelf());
    // With the frame before it this comes to about 4.92 seconds, still inside the five. The next
    // 0.2 seconds go past them.
    r.rig.run(4.9);
    EXPECT_TRUE(r.parts.panel->activeSelf());
    r.rig.run(0.2);
    EXPECT_FALSE(r.parts.panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Loader, ReachesItsSceneAfterExactlyOneHundredPhysicsSteps) {
    Handle<Slider> bar;
    SceneRig rig([&](Engine& e) {
        GameObject& go = e.createObject("Loader");
        bar = go.addComponent<Slider>();
        auto& loader = go.addComponent<Loader>();
        loader.sl = bar;
        // Position 2 is "Target", since the rig's list is "Start", "menu", "Target".
        loader.scenenumber = 2;
    });
    // Frames of one physics step each: the rig's two frames took none yet or one.
    const float start = bar->value();
    // Works out from the bar how many steps the rig's frames already took, so that the loop stops
    // after exactly 99 in either case.
    const int done = static_cast<int>(std::lround(start / Loader::kStep));
    for (int step = done; step < 99; ++step) rig.engine.frame(Clock::kFixedDeltaTime);
    EXPECT_EQ(rig.scene(), "Start");
    EXPECT_NEAR(bar->value(), 0.99f, 1e-5f);
    EXPECT_LT(bar->value(), 1.0f);
    float last = 0.0f;
    // The hundredth step fills the bar exactly and asks for the scene at the end of its frame.
    rig.engine.frame(Clock::kFixedDeltaTime);
    // The handle is empty if the scene has been replaced, so last keeps its 0 and the check below
    // can tell that the bar is gone.
    if (bar) last = bar->value();
    EXPECT_EQ(rig.scene(), "Target");
    EXPECT_EQ(last, 0.0f) << "the bar should have gone with its scene";
}

TEST(Loader, StandsStillWhileTheGameIsPaused) {
    Handle<Slider> bar;
    SceneRig rig([&](Engine& e) {
        GameObject& go = e.createObject("Loader");
        bar = go.addComponent<Slider>();
        go.addComponent<Loader>().sl = bar;
    });
    // At time scale 0 no physics steps run, and the bar moves only with those, so even five real
    // seconds leave it where it was.
    Time::setTimeScale(0.0f);
    const float before = bar->value();
    rig.run(5.0);
    EXPECT_EQ(bar->value(), before);
    EXPECT_EQ(rig.scene(), "Start");
}

TEST(LoadScene, HoldsTheLoadUntilPointEightThenLetsItThrough) {
    Handle<Slider> bar;
    // Set before the rig is built, because the component starts its load while the rig runs its
    // first frames.
    LoadScene::SceneName = "Target";
    SceneRig rig([&](Engine& e) {
        GameObject& go = e.createObject("LoadScene");
        bar = go.addComponent<Slider>();
        go.addComponent<LoadScene>().loadingslider = bar;
    });
    auto* load = rig.engine.find("LoadScene")->getComponent<LoadScene>();
    ASSERT_TRUE(load->asyncLoad);
    EXPECT_FALSE(load->asyncLoad->allowSceneActivation());
    EXPECT_EQ(bar->value(), 1.0f);  // with a slider it goes straight to full
    int frames = 0;
    // The scene is checked first because load points at a component that disappears with "Start".
    // The limit of 20 only ends a load that never finishes; the real bound is the 6 frames below.
    while (rig.scene() == "Start" && frames < 20) {
        if (load->asyncLoad->progress() < 0.8f) {
            EXPECT_FALSE(load->asyncLoad->allowSceneActivation());
        }
        rig.engine.frame(kFrame);
        ++frames;
    }
    EXPECT_EQ(rig.scene(), "Target");
    EXPECT_LE(frames, 6);
}

TEST(LoadScene, WithoutASceneNameStopsWithTheEnginesError) {
    // SceneName is static and would otherwise still hold the name set by an earlier test.
    LoadScene::SceneName.clear();
    SceneRig rig([](Engine& e) { e.createObject("LoadScene").addComponent<LoadScene>(); });
    rig.run(1.0);
    EXPECT_EQ(rig.scene(), "Start");
    EXPECT_TRUE(rig.logged("scene '' is not in the build list"));
}

TEST(ScreenLoading, LoadsAPositionBehindItsPanelWithTheBarFollowing) {
    Parts parts;
    SceneRig rig([&](Engine& e) {
        GameObject& go = e.createObject("Screen");
        parts = addParts(e, go);
        auto& s = go.addComponent<ScreenLoading>();
        s.LoadingP = parts.panel;
        s.Loadingslider = parts.slider;
    });
    auto* screen = rig.engine.find("Screen")->getComponent<ScreenLoading>();
    // Calls the method by name with its argument as text. "2" is the position of "Target" in the
    // rig's list.
    screen->type().call(*screen, "LoadLevel", {"2"});
    EXPECT_TRUE(parts.panel->activeSelf());
    std::vector<float> seen;
    while (rig.scene() == "Start") {
        rig.engine.frame(kFrame);
        // After the frame that switches scenes the slider is gone, so that frame adds no reading
        // and four remain: 0, 0.25, 0.5 and 0.75.
        if (parts.slider) seen.push_back(parts.slider->value());
    }
    EXPECT_EQ(rig.scene(), "Target");
    // Read after each frame: the frame that reads a full bar switches the scene in at its end.
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], 0.25f * static_cast<float>(i), 1e-5f) << i;
}

struct NoticeRig {
    // The two handles come before rig because the builder that rig's constructor runs assigns
    // them.
    Handle<GameObject> notice;
    Handle<GameObject> indicator;
    SceneRig rig;
    explicit NoticeRig(int accepted)
        : rig([this, accepted](Engine& e) {
              // The flag is stored inside the builder, before the component is added, so the
              // component finds it at its start.
              if (accepted) e.store().setInt("privacyPanel", 1);
              GameObject& go = e.createObject("Loading");
              GameObject& n = e.createObject("Notice", &go);
              n.setActive(false);
              GameObject& i = e.createObject("Indicator", &go);
              i.setActive(false);
              notice = n;
              indicator = i;
              auto& l = go.addComponent<Loading>();
              l.privacyPanel = n;
              l.loadinggs = i;
          }) {}
};

TEST(Loading, ShowsTheNoticeUntilAcceptedThenLoadsTheMenuAfterOnePointThreeSeconds) {
    NoticeRig r(0);
    EXPECT_TRUE(r.notice->activeSelf());
    EXPECT_FALSE(r.indicator->activeSelf());
    r.rig.run(10.0);
    EXPECT_EQ(r.rig.scene(), "Start");  // it waits for the player
    Loading::instance->privacyOk();
    EXPECT_EQ(r.rig.engine.store().getInt("privacyPanel"), 1);
    EXPECT_FALSE(r.notice->activeSelf());
    EXPECT_TRUE(r.indicator->activeSelf());
    // The two runs lie on either side of the 1.3 seconds: nothing has loaded at 1.25, and the menu
    // is up at 1.35.
    r.rig.run(1.25);
    EXPECT_EQ(r.rig.scene(), "Start");
    r.rig.run(0.1);
    EXPECT_EQ(r.rig.scene(), "menu");
}

TEST(Loading, OnceAcceptedGoesStraightToTheIndicator) {
    NoticeRig r(1);
    EXPECT_FALSE(r.notice->activeSelf());
    EXPECT_TRUE(r.indicator->activeSelf());
    r.rig.run(1.4);
    EXPECT_EQ(r.rig.scene(), "menu");
}

// The decorations move by game time: the spinner turns 20 degrees a second backwards about z,
// the plane crosses 500 units a second along x; while the game is paused both stand still.
TEST(LoadingDecorations, MoveByGameTimeAndStandStillWhilePaused) {
    Handle<GameObject> spinner, plane;
    SceneRig rig([&](Engine& e) {
        spinner = e.createObject("Spinner");
        spinner->addComponent<myfill>();
        plane = e.createObject("Plane");
        plane->addComponent<loadlevelselection>();
    });
    const float angle = spinner->transform().localEulerAngles().z;
    const float x = plane->transform().position().x;
    rig.run(1.5);
    // A second and a half at 20 degrees is 30 degrees backwards. From 0 the transform may report
    // 330, and 330 + 30 = 360 leaves remainder 0.
    EXPECT_NEAR(std::remainder(spinner->transform().localEulerAngles().z - angle + 30.0f, 360.0f),
                0.0f, 0.01f);
    EXPECT_NEAR(plane->transform().position().x - x, 750.0f, 0.1f);

    Time::setTimeScale(0.0f);
    const glm::vec3 turned = spinner->transform().localEulerAngles();
    const glm::vec3 at = plane->transform().position();
    rig.run(1.0);
    Time::setTimeScale(1.0f);
    // Compared exactly and without a tolerance, since a paused decoration must not move at all.
    EXPECT_EQ(spinner->transform().localEulerAngles(), turned);
    EXPECT_EQ(plane->transform().position(), at);
}

}  // namespace
