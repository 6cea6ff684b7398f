/*
 * Checks the scenes a player passes before the gameplay: the privacy notice, the timed hand-overs,
 * the menu's looping backdrop, the intro video and the clips of the first levels. Each test builds
 * its component in the rig's "Start" scene and then steps time. Where a component loads a scene by
 * number, kChain supplies the rest of the build list: "Start" is 0, "Adsinitilizing" 1, "GDPR
 * Scene" 2, "PrivacyLoading" 3 and "Gameplay1" 4. Reordering kChain would therefore send these
 * components to other scenes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneRig.h"
#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/Adsinitilizer.h"
#include "game/scenes/Cutscene1.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MenuCutscene.h"
#include "game/scenes/Splash.h"
#include "game/scenes/SplashPanel.h"
#include "game/scenes/VidCutscene.h"
#include "game/scenes/videocontrol.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;
using scenetest::kFrame;
using scenetest::SceneRig;

namespace {

// The start-up chain's names at the positions the components load by number.
const std::vector<std::string> kChain = {"Adsinitilizing", "GDPR Scene", "PrivacyLoading",
                                         "Gameplay1"};

TEST(Splash, ShowsTheNoticeUntilItIsAcceptedOnceAndNeverAfter) {
    for (const bool accepted : {false, true}) {
        Handle<GameObject> notice, loading;
        SceneRig rig(
            [&](Engine& e) {
                // The acceptance has to be stored before the component is added, since it decides
                // at its start which of the two objects to show.
                if (accepted) e.store().setInt("PrivacyChecked", 1);
                GameObject& go = e.createObject("Splash");
                GameObject& n = e.createObject("Notice", &go);
                n.setActive(false);
                GameObject& l = e.createObject("Loading", &go);
                l.setActive(false);
                notice = n;
                loading = l;
                auto& splash = go.addComponent<Splash>();
                splash.PrivacypolicyPanel = n;
                splash.LoadingScreen = l;
            },
            kChain);
        EXPECT_EQ(notice->activeSelf(), !accepted);
        EXPECT_EQ(loading->activeSelf(), accepted);
        if (accepted) continue;
        // Showing the notice must not count as accepting it; the key appears only after OK().
        EXPECT_FALSE(rig.engine.store().hasKey("PrivacyChecked"));
        rig.engine.find("Splash")->getComponent<Splash>()->OK();
        EXPECT_EQ(rig.engine.store().getInt("PrivacyChecked"), 1);
        EXPECT_FALSE(notice->activeSelf());
        EXPECT_TRUE(loading->activeSelf());
    }
}

// The timed hand-overs: each loads its scene after its wait, in game time (stopped while the
// game is paused) or in real time (not).
TEST(TimedHandOvers, EachLoadsItsSceneAfterItsWait) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        double seconds;
        // Decides what the paused run expects: a real-time wait ends all the same, while a
        // game-time wait stays on "Start".
        bool realTime;
        const char* scene;
    };
    const Case cases[] = {
        {"SplashPanel", [](GameObject& g) { g.addComponent<SplashPanel>(); }, 2.0, false,
         "Adsinitilizing"},
        {"LoadLevel", [](GameObject& g) { g.addComponent<LoadLevel>(); }, 7.0, false,
         "Adsinitilizing"},
        {"Adsinitilizer", [](GameObject& g) { g.addComponent<Adsinitilizer>(); }, 2.0, false,
         "GDPR Scene"},
        {"Cutscene1", [](GameObject& g) { g.addComponent<Cutscene1>(); }, 16.45, true, "Gameplay1"},
    };
    for (const Case& c : cases) {
        for (const bool paused : {false, true}) {
            SceneRig rig([&](Engine& e) { c.add(e.createObject(c.name)); }, kChain);
            // The pause comes after the rig's two frames, so the component has already started its
            // wait.
            if (paused) Time::setTimeScale(0.0f);
            // Checks both sides of the wait. For 7 seconds the scene must still be "Start" after
            // 6.9 and must have changed by 7.05. The margin also covers the time that the rig's
            // own frames add.
            rig.run(c.seconds - 0.1);
            EXPECT_EQ(rig.scene(), "Start") << c.name;
            rig.run(0.15);
            EXPECT_EQ(rig.scene(), paused && !c.realTime ? "Start" : c.scene)
                << c.name << (paused ? " paused" : "");
        }
    }
}

struct BackdropRig {
    Handle<GameObject> shots[4], city, snow;
    MaterialRef material = std::make_shared<Material>("Terminal");
    TextureRef green = std::make_shared<Texture>("green");
    TextureRef snowy = std::make_shared<Texture>("snowy");
    // Optional so that it can be built in the constructor's body, when the handles, the material
    // and the textures that its builder uses already exist.
    std::optional<SceneRig> rig;
    explicit BackdropRig(float duration) {
        rig.emplace([this, duration](Engine& e) {
            GameObject& go = e.createObject("Backdrop");
            auto& m = go.addComponent<MenuCutscene>();
            m.cutsceneDur1 = m.cutsceneDur2 = m.cutsceneDur3 = m.cutsceneDur4 = duration;
            // Pointers to the four fields let one loop fill the component and the rig's own
            // handles in the same order.
            Handle<GameObject>* fields[] = {&m.cutscene1, &m.cutscene2, &m.cutscene3, &m.cutscene4};
            for (int i = 0; i < 4; ++i) {
                GameObject& shot = e.createObject("Shot" + std::to_string(i + 1), &go);
                // Only the fourth shot starts active, which is the wrong one, so the component has
                // to switch it off and the first one on.
                shot.setActive(i == 3);
                shots[i] = shot;
                *fields[i] = shot;
            }
            city = e.createObject("City", &go);
            snow = e.createObject("Snow", &go);
            m.cityEnv = city;
            m.snowEnv = snow;
            m.airportMaterial = {material};
            m.greenAirportTex = {green};
            m.snowAirportTex = {snowy};
        });
    }
    // Gives the number of the shot, 1 to 4, when exactly one is active. Otherwise it gives minus
    // the count, so two active shots read as -2 and none as 0, and neither can pass for a shot.
    int showing() const {
        int n = 0, which = 0;
        for (int i = 0; i < 4; ++i)
            if (shots[i]->activeSelf()) ++n, which = i + 1;
        return n == 1 ? which : -n;
    }
};

TEST(MenuCutscene, LoopsItsFourShotsAndRepaintsTheAirport) {
    BackdropRig b(1.0f);
    EXPECT_EQ(b.showing(), 1);
    EXPECT_TRUE(b.city->activeSelf());
    EXPECT_FALSE(b.snow->activeSelf());
    EXPECT_EQ(b.material->mainTexture(), b.green);
    std::vector<int> order;
    for (int second = 0; second < 8; ++second) {
        // Each step is as long as one shot, so every reading falls one shot further on. Eight
        // steps go round the loop twice and end on the first shot again.
        b.rig->run(1.0);
        order.push_back(b.showing());
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1}));
    b.rig->run(3.0);  // the fourth shot: the snow and the snowy airport
    EXPECT_EQ(b.showing(), 4);
    EXPECT_TRUE(b.snow->activeSelf());
    EXPECT_FALSE(b.city->activeSelf());
    EXPECT_EQ(b.material->mainTexture(), b.snowy);
}

TEST(MenuCutscene, ADurationOfZeroStillShowsEachShotForOneFrame) {
    BackdropRig b(0.0f);
    // The rig's second frame ran the start: shot 1 is up; each frame after moves one shot on.
    std::vector<int> seen{b.showing()};
    // Four frames are enough to come round to the first shot. A wait of zero still gives up the
    // frame, so no shot is skipped.
    for (int i = 0; i < 4; ++i) {
        b.rig->engine.frame(kFrame);
        seen.push_back(b.showing());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST(videocontrol, TheEndOfTheClipShowsTheTitleAndLoadsTheGameplayScene) {
    Handle<GameObject> title;
    SceneRig rig(
        [&](Engine& e) {
            GameObject& go = e.createObject("Intro");
            auto& player = go.addComponent<VideoPlayer>();
            player.length = 3.0f;
            // With automatic play off, a playing clip proves that the component started it.
            player.playOnAwake = false;
            GameObject& t = e.createObject("Title");
            t.setActive(false);
            title = t;
            go.addComponent<videocontrol>().titleImage = t;
            // Paused before the component starts, to show that the component sets the time scale
            // back to 1 itself.
            Time::setTimeScale(0.0f);
        },
        kChain);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(rig.engine.find("Intro")->getComponent<VideoPlayer>()->isPlaying());
    rig.run(2.9);
    EXPECT_EQ(rig.scene(), "Start");
    EXPECT_FALSE(title->activeSelf());
    bool titled = false;
    // The title has to be looked at while the clip's end is being reported: when run() returns,
    // "Start" has been replaced and the title has gone with it.
    rig.engine.find("Intro")->getComponent<VideoPlayer>()->loopPointReached.addListener(
        [&](VideoPlayer&) { titled = title->activeSelf(); });
    rig.run(0.15);
    EXPECT_TRUE(titled);
    EXPECT_EQ(rig.scene(), "Gameplay1");
}

TEST(VidCutscene, ShowsTheClipOfTheFirstTwoLevelsOnly) {
    // The save data is one shared instance that outlives the rigs, so the level is put back for
    // the tests that follow.
    const int saved = my_SaveData::Instance().CurrentLevel;
    for (const int level : {0, 1, 2, 5}) {
        // Set before the rig is built, because the component reads the level while the rig runs
        // its first frames. Levels count from 0, so 0 and 1 have a clip and 2 and 5 must show
        // neither.
        my_SaveData::Instance().CurrentLevel = level;
        Handle<GameObject> one, two;
        SceneRig rig([&](Engine& e) {
            GameObject& go = e.createObject("Switch");
            GameObject& a = e.createObject("Level1", &go);
            GameObject& b = e.createObject("Level2", &go);
            a.setActive(false);
            b.setActive(false);
            one = a;
            two = b;
            auto& v = go.addComponent<VidCutscene>();
            v.lvl1CS = a;
            v.lvl2CS = b;
        });
        EXPECT_EQ(one->activeSelf(), level == 0) << level;
        EXPECT_EQ(two->activeSelf(), level == 1) << level;
    }
    // Reached even after a failed check, since EXPECT_EQ records the failure and goes on where
    // ASSERT_EQ would return.
    my_SaveData::Instance().CurrentLevel = saved;
}

}  // namespace
