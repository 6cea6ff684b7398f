/*
 * Drives the flight HUD's pause, result panels, control choice, home button and level start, and
 * checks what each leaves in the panels, the time scale, the listener volume, the store, the event
 * list and the log. Each case builds its own LevelPlayRig: build() comes first, then begin(), then
 * calls on rig.hud. The pause and control-choice tests fill the store before build(). Time scale
 * and volume are read through static calls, so tests set them by hand to values the HUD must
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "engine/audio/Audio.h"
#include "game/audio/soundManager.h"

using namespace engine;
using namespace game;
using gameplaytest::LevelPlayRig;

namespace {

// Matches by clip name among the one-shots the mixer lists. One match is enough, so a clip played
// twice also gives true.
bool playedOnce(Engine& e, const std::string& clip) {
    for (const OneShot& shot : AudioMixer::of(e).oneShots())
        if (shot.clip == clip) return true;
    return false;
}

TEST(HudPause, PauseMutesAndStopsTimeAndResumeRestoresTheStoredVolumeNotTheOneBefore) {
    struct Case {
        bool stored;
        float volume;
        float resumed;
    };
    // Nothing stored resumes at 0.5, while a stored 0.0 stays 0.0: a missing volume and a muted
    // one are different cases.
    for (const Case c : {Case{false, 0.0f, 0.5f}, Case{true, 0.8f, 0.8f}, Case{true, 0.0f, 0.0f}}) {
        LevelPlayRig rig(1, 2);
        if (c.stored) rig.store().setFloat("volume", c.volume);
        rig.build();
        rig.begin();
        // 0.3 is none of the three expected results, so a resume that put back the volume from
        // before the pause would fail every case.
        AudioListener::setVolume(0.3f);

        rig.hud->PauseGame();
        EXPECT_TRUE(rig.active(rig.hud->pausePanel));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(AudioListener::volume(), 0.0f);
        // The whole list is compared, so an extra event or the reverse order fails too.
        EXPECT_EQ(rig.events(), (std::vector<std::string>{"Pause_Game", "pause_clicked"}));

        rig.hud->ResumeGame();
        EXPECT_FALSE(rig.active(rig.hud->pausePanel));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.resumed);
    }
}

TEST(HudPause, ThePauseHoldsTheLevelAndItsClock) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.hud->PauseGame();
    const float boost = rig.level->currentboost = 10.0f;
    rig.level->SpeedBoosterTrigger();
    // Five seconds is longer than the 3.1 that end the booster after the resume, so a clock still
    // running under the pause would have cleared it here.
    rig.seconds(5.0);
    EXPECT_EQ(rig.level->currentboost, boost);
    EXPECT_TRUE(rig.level->booster);
    rig.hud->ResumeGame();
    rig.seconds(3.1);
    EXPECT_FALSE(rig.level->booster);
}

TEST(HudPanels, TheAdServiceIsAskedForAnInterstitialOnPauseAndOnTheFailurePanelWhenItExists) {
    // This rig has no ad service set up through partner(); pausing and failing must still work and
    // show the panel.
    LevelPlayRig without(1, 2);
    without.build();
    without.begin();
    without.hud->PauseGame();
    without.hud->failedpanel();
    EXPECT_TRUE(without.active(without.hud->FailedPanel));

    LevelPlayRig rig(1, 2);
    rig.build();
    auto& ads = rig.partner(partners::kAdService);
    rig.begin();
    rig.hud->PauseGame();
    EXPECT_EQ(ads.interstitials, 1);
    rig.hud->ResumeGame();
    rig.hud->completepanel();
    // The count is cumulative: 1 from the pause, still 1 after the completion panel, 2 after the
    // failure panel.
    EXPECT_EQ(ads.interstitials, 1);
    rig.hud->failedpanel();
    EXPECT_EQ(ads.interstitials, 2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The rig was given level 2 and the log says 3, because levels count from zero in code and
    // from one in the log.
    EXPECT_TRUE(rig.engine().log().contains("Failed Level 3"));
}

TEST(HudPanels, TheResultPanelsStopTheCamerasWeather) {
    for (const bool completion : {true, false}) {
        LevelPlayRig rig(1, 2);
        rig.build();
        rig.begin();
        // Three children are switched on for each camera; the third is the control, which must
        // stay on while the first two go off.
        for (const auto& cam : rig.start.cameras->Cam)
            for (std::size_t i = 0; i < 3; ++i) cam->child(i).setActive(true);
        if (completion) {
            rig.hud->completepanel();
        } else {
            rig.hud->failedpanel();
        }
        for (const auto& cam : rig.start.cameras->Cam) {
            EXPECT_FALSE(cam->child(0).activeSelf());
            EXPECT_FALSE(cam->child(1).activeSelf());
            EXPECT_TRUE(cam->child(2).activeSelf());
        }
    }
}

TEST(HudPanels, TryPlaneClosesTheRewardPanelAndShowsTheCompletionPanel) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.hud->Try_Plane();
    EXPECT_FALSE(rig.active(rig.hud->rewardPannel));
    EXPECT_TRUE(rig.active(rig.hud->CompletePannel));
    EXPECT_TRUE(rig.hud->lvlcomp);
}

TEST(HudControls, TheControlChoiceShowsOneGroupStoresItHidesTheChoiceAndResumes) {
    struct Case {
        bool joystick;
        int stored;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        LevelPlayRig rig(1, 2);
        // Stores the opposite choice first (0 for the joystick, 1 for the buttons), so the later
        // check passes only if the call writes its own value.
        rig.store().setInt("joyValue", 1 - c.stored);
        rig.build();
        rig.begin();
        rig.level->modechange();
        EXPECT_TRUE(rig.active(rig.level->modechangepanel));
        Time::setTimeScale(0.0f);
        if (c.joystick) {
            rig.hud->useJoyStick();
        } else {
            rig.hud->useBtns();
        }
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(rig.store().getInt("joyValue", -1), c.stored);
        EXPECT_EQ(rig.active(rig.hud->joyStick), c.joystick);
        EXPECT_EQ(rig.active(rig.hud->btns), !c.joystick);
        EXPECT_FALSE(rig.active(rig.level->modechangepanel));
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST(HudHome, HomeTakesItsOwnStepsAndLeavesTheSceneAsItIs) {
    LevelPlayRig rig(2, 1);
    rig.build();
    rig.begin();
    soundManager& sounds = *soundManager::instance;
    sounds.LowEngineSound->setActive(true);
    sounds.turboSound->setActive(true);
    Time::setTimeScale(0.0f);
    rig.store().setFloat("volume", 0.8f);
    AudioListener::setVolume(0.0f);  // as the pause panel leaves it
    rig.hud->goMenu();
    EXPECT_EQ(rig.store().getInt("FromGameplay"), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.8f);  // the menus are not left silent
    EXPECT_FALSE(sounds.LowEngineSound->activeSelf());
    EXPECT_FALSE(sounds.turboSound->activeSelf());
    EXPECT_TRUE(playedOnce(rig.engine(), sounds.homeButtonSound->name));
    // goMenu() only prepares for leaving; it does not ask for the scene change itself.
    EXPECT_FALSE(rig.engine().sceneChangePending());

    rig.clearEvents();
    rig.hud->Failhomead();
    rig.hud->Pausehomead();
    rig.hud->Completehomead();
    // Three calls give two events, as Completehomead() logs none. The list was cleared above so
    // that nothing logged by goMenu() counts.
    EXPECT_EQ(rig.events(), (std::vector<std::string>{"fail_home_clicked", "pause_home_clicked"}));
}

TEST(HudStart, TheHudLogsTheLevelsStartByItsNumber) {
    LevelPlayRig rig(2, 2);
    rig.build();
    rig.start.start();
    const auto events = rig.events();
    // Searches the list rather than comparing it whole, so other events logged at the start do not
    // matter.
    EXPECT_NE(std::find(events.begin(), events.end(), "level_start_checkpoint_mode3"),
              events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "level_start"), events.end());
    EXPECT_TRUE(rig.engine().log().contains("Start Level 3"));
}

}  // namespace
