/*
 * Checks what the first frame of a level does to planes, labels, clock, environment, music, events
 * and controls. Most tests walk a table and give each row a new LevelStartRig, so no scene state
 * passes from one row to the next: they store the choices, call `build()`, adjust the records,
 * call `start()` and read the scene. Some rigs use mode 3, in which no level starts, so that a
 * single controller method can be called on an untouched scene. The race controls need no level
 * and are tested on a bare engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "LevelStartRig.h"
#include "engine/audio/Audio.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/GraphicQuality.h"
#include "game/audio/soundManager.h"
#include "game/flight/DisablerJoystick.h"
#include "game/gameplay/Level2Mummy.h"

using namespace engine;
using namespace game;
using gameplaytest::LevelStartRig;

namespace {

// In mode 1, levels 1, 5 and 12 fly planes 6, 0 and 0 whatever the player selected; the other
// rows, including the same levels in mode 2, keep the selected plane. The fourteen others are
// removed, not hidden, so their handles turn empty.
TEST(LevelStart, KeepsThePlaneTheLevelFliesAndPlacesItAtTheSpawnPoint) {
    struct Case {
        int mode, level, selected, kept;
    };
    const Case cases[] = {
        {1, 1, 3, 6},   {1, 5, 3, 0}, {1, 12, 9, 0}, {1, 0, 3, 3},
        {1, 2, 14, 14}, {2, 1, 3, 3}, {2, 5, 4, 4},  {2, 12, 9, 9},
    };
    for (const Case& c : cases) {
        LevelStartRig rig(c.mode, c.level);
        // The highest level index in the table is 12, so 13 records are needed, and the count has
        // to be set before `build()` makes them.
        rig.levelCount = 13;
        rig.engine.store().setInt("selectedPlayer", c.selected);
        rig.build();
        rig.start();
        const auto& planes = rig.level->planePlayers;
        for (int i = 0; i < 15; ++i) {
            if (i == c.kept) {
                // Stops the test here when the plane is gone, since the checks below go through
                // the handle.
                ASSERT_TRUE(planes[i]) << c.mode << "/" << c.level;
                EXPECT_TRUE(planes[i]->activeSelf());
                const Transform& spawn = rig.record().SpawnPoint->transform();
                EXPECT_EQ(planes[i]->transform().position(), spawn.position());
                // A quaternion and its negative are the same rotation, so equal rotations give a
                // dot product of 1 or -1; hence the absolute value.
                EXPECT_NEAR(std::abs(glm::dot(planes[i]->transform().rotation(), spawn.rotation())),
                            1.0f, 1e-6f);
            } else {
                EXPECT_FALSE(planes[i]) << "plane " << i << " in " << c.mode << "/" << c.level;
            }
        }
        EXPECT_EQ(rig.level->raceSlider->value(), rig.record().race);
    }
}

TEST(LevelStart, ShowsTheObjectivePanelOnlyForALevelWithAnObjective) {
    for (const std::string objective : {"", "Fly through the rings."}) {
        LevelStartRig rig;
        rig.build();
        // Has to follow `build()`, which gives each record a text of its own, and precede the
        // first frame, which reads it.
        rig.record().Objectives = objective;
        rig.start();
        const bool shown = !objective.empty();
        EXPECT_EQ(rig.level->Game_Elements.objectivePanel->activeSelf(), shown);
        EXPECT_EQ(rig.level->Game_Elements.objectiveText->text, objective);
        // The start leaves `fuel` off in both cases; with an objective it is `Get_Objective()`
        // that turns it on.
        EXPECT_FALSE(rig.level->fuel);
        if (shown) {
            // Dismissing the panel is what lets the flight go on: the call hides it and switches
            // `fuel` on. The check through the other panel field works because the rig binds both
            // to one object.
            rig.level->Get_Objective();
            EXPECT_FALSE(rig.level->objectivePanel->activeSelf());
            EXPECT_TRUE(rig.level->fuel);
        }
    }
}

TEST(LevelStart, TheLevelLabelFollowsItsRulesAndTheFlightLabelAlwaysShowsTheNumber) {
    struct Case {
        int mode, level, openLevel, playable;
        const char* label;
    };
    // The label changes only in rows where the level is not the last one and the stored open level
    // is below the playable count. Level 3 of 4 and an open level of 4 therefore both leave
    // "SCENE". Mode 1 writes "Level 3", mode 2 the bare number "2".
    const Case cases[] = {
        {1, 0, 1, 4, "Level 1"},    {1, 2, 3, 4, "Level 3"}, {1, 3, 1, 4, "SCENE"},
        {1, 2, 4, 4, "SCENE"},      {2, 1, 1, 4, "2"},       {2, 1, 4, 4, "SCENE"},
        {1, 14, 1, 16, "Level 15"}, {1, 15, 1, 16, "SCENE"}, {2, 15, 1, 16, "SCENE"},
    };
    for (const Case& c : cases) {
        LevelStartRig rig(c.mode, c.level);
        // Also becomes the controller's `playableLevels`, the limit that the label rule compares
        // with.
        rig.levelCount = c.playable;
        // Each mode keeps its progress under its own key, so a value under the wrong one would not
        // count.
        rig.engine.store().setInt(c.mode == 1 ? "Level" : "Mode2Level", c.openLevel);
        rig.build();
        rig.start();
        EXPECT_EQ(rig.level->levlNo->text, c.label)
            << c.mode << "/" << c.level << "/" << c.openLevel;
        // A separate text from `levlNo`; it shows the index plus one in both modes, with no
        // exception for the last level.
        EXPECT_EQ(rig.level->leveltext->text, "Level " + std::to_string(c.level + 1));
    }
}

TEST(LevelStart, TheClockShowsItsStartAtOnceAndCountsPerFrameAndPerSecond) {
    LevelStartRig rig;
    rig.build();
    rig.record().isTimeBased = true;
    rig.record().Minutes = 2;
    rig.record().Seconds = 5;
    rig.start();
    // 2 minutes and 5 seconds are 125 seconds, the value the clock counts up from.
    EXPECT_EQ(rig.level->timerText->text, "02:05");
    // The first frame: the frame's own tick and the schedule's first run.
    EXPECT_NEAR(rig.level->LevelTime, 125.02f, 1e-3f);
    rig.frames(60);  // one second: 60 frame ticks and one scheduled tick
    // A tick adds 0.01 whatever the frame's length: 125.02 + 61 * 0.01 = 125.63. A second of play
    // thus moves the clock by about 0.6, not by 1.
    EXPECT_NEAR(rig.level->LevelTime, 125.63f, 2e-3f);
    // A second myStart (as the cut-scene skips do) starts the clock from the level's time again
    // and schedules a second clock: over five seconds, 300 frame ticks and about ten scheduled
    // ones instead of five.
    rig.level->myStart();
    // Compared exactly, because no tick has run since the reset.
    EXPECT_EQ(rig.level->LevelTime, 125.0f);
    rig.frames(300);
    // 300 frame ticks give 3.0. Two clocks over five seconds give ten scheduled ticks, or eleven
    // when one more falls on the edge of the interval, so 0.10 to 0.11 is added.
    EXPECT_GE(rig.level->LevelTime, 125.0f + 3.0f + 0.10f - 1e-3f);
    EXPECT_LE(rig.level->LevelTime, 125.0f + 3.0f + 0.11f + 1e-3f);
}

TEST(LevelStart, AnUntimedLevelOnlyTicksOncePerFrame) {
    LevelStartRig rig;
    rig.build();
    rig.start();
    EXPECT_FALSE(rig.level->isTimerEnabled);
    rig.frames(59);
    // The frame of `start()` and these 59 make 60 ticks of 0.01. The first-second tick of a timed
    // level is absent, and 0.6 is less than a whole second, so the text stays at zero.
    EXPECT_NEAR(rig.level->LevelTime, 0.6f, 1e-3f);
    EXPECT_EQ(rig.level->time, "00:00");
}

TEST(LevelClock, FormatsMinutesAndSecondsWithTwoDigitsEach) {
    LevelStartRig rig(3);  // no level starts in mode 3
    rig.build();
    // Each value is the time before the tick that `GameTimer()` adds: 599.99 becomes 600 and shows
    // "10:00". Part seconds are cut off, so 65.40 shows "01:05", and minutes run past 59 instead
    // of turning into hours.
    const std::tuple<float, const char*> cases[] = {
        {65.39f, "01:05"}, {0.0f, "00:00"}, {599.99f, "10:00"}, {3599.99f, "60:00"}};
    for (const auto& [before, shown] : cases) {
        rig.level->LevelTime = before;
        rig.level->GameTimer();
        EXPECT_EQ(rig.level->time, shown) << before;
        EXPECT_EQ(rig.level->timerText->text, shown);
    }
    // While paused, the call must leave the time exactly as it was.
    rig.level->TimerPaused = true;
    rig.level->LevelTime = 10.0f;
    rig.level->GameTimer();
    EXPECT_EQ(rig.level->LevelTime, 10.0f);
}

TEST(LevelStart, DressesTheEnvironmentsInOrderWithTheirCameraEffects) {
    struct Case {
        int mode;
        bool desert, green, city, snow, rainy;
        std::vector<std::string> environments;
        std::vector<bool> effects;  // snow, rain, dust on each camera
        const char* airport;        // texture of the terminal material afterwards
    };
    // With several flags set, the environments are created in the order desert, green, city, snow,
    // and the last one's textures stay on the airport: the row with all four ends with "snow0".
    // The last row has no flag, so airport, cameras and materials keep the state the rig gave
    // them.
    const Case cases[] = {
        // Mode 1 turns child 0 on for the desert and the snow step turns it off again.
        {1,
         true,
         false,
         false,
         false,
         false,
         {"Environment/DesEnv"},
         {false, false, false},
         "desert0"},
        {2,
         true,
         false,
         false,
         false,
         false,
         {"Environment/DesEnv"},
         {false, false, true},
         "desert0"},
        {1,
         false,
         true,
         false,
         false,
         true,
         {"Environment/GreenEnv"},
         {false, true, false},
         "green0"},
        {1,
         false,
         false,
         false,
         true,
         false,
         {"Environment/SnowEnv"},
         {true, false, false},
         "snow0"},
        {1,
         true,
         true,
         true,
         true,
         false,
         {"Environment/DesEnv", "Environment/GreenEnv", "Environment/CityEnv",
          "Environment/SnowEnv"},
         {true, false, false},
         "snow0"},
        {2, false, false, false, false, false, {}, {false, false, false}, ""},
    };
    for (const Case& c : cases) {
        LevelStartRig rig(c.mode, 1);
        rig.build();
        Level_Data& r = rig.record();
        // Assigns the five flags at once; both lists have to name them in the same order.
        std::tie(r.desertLevel, r.greenLevel, r.cityLevels, r.snowLevel, r.rainyLevel) =
            std::tie(c.desert, c.green, c.city, c.snow, c.rainy);
        r.skyBox = std::make_shared<Material>("Sky");
        rig.start();
        // The loader's level path is in `instantiated` as well, so only the environment paths are
        // picked out.
        std::vector<std::string> environments;
        for (const std::string& path : rig.instantiated)
            if (path.starts_with("Environment/")) environments.push_back(path);
        EXPECT_EQ(environments, c.environments);
        for (std::size_t cam = 0; cam < 3; ++cam) EXPECT_EQ(rig.effects(cam), c.effects) << cam;
        const bool dressed = !c.environments.empty();
        EXPECT_EQ(rig.level->desertAirport->activeSelf(), dressed);
        // An environment extends the view of the camera that carries the CameraClip to 30000;
        // without one it stays at 1000.
        EXPECT_EQ(rig.clipCamera->farClipPlane, dressed ? 30000.0f : 1000.0f);
        const MaterialRef& terminal = rig.level->airportMaterial[0];
        // The row without an environment leaves the material with no texture, which has to be
        // tested before its name is read.
        EXPECT_EQ(terminal->mainTexture() ? terminal->mainTexture()->name : "", c.airport);
        if (dressed) {
            // The same texture goes into the detail and emission slots, so changing the main one
            // alone would leave the three out of step.
            EXPECT_EQ(terminal->getTexture("_DetailAlbedoMap"), terminal->mainTexture());
            EXPECT_EQ(terminal->getTexture("_EmissionMap"), terminal->mainTexture());
        }
        // The sky comes from the record itself and is set even when no environment is.
        EXPECT_EQ(RenderSettings::getSkybox(), r.skyBox);
    }
}

TEST(LevelStart, LogsTheStartEventsAndStoresTheStartKeys) {
    struct Case {
        int mode, level;
        bool highEnd;
        int cutScene;
        const char* started;
        const char* engineEvent;
        const char* parameter;
        const char* hudStarted;  // the HUD controller's own start event, then "level_start"
    };
    // The numbering differs between the events: "Level_Started_1_Mode_1" carries the index, while
    // "level_start_story_mode2" for the same level carries the index plus one. The stored
    // "CutScene" value is 0 in the mode 1 rows and 1 in the mode 2 rows, with `highdevice` on or
    // off.
    const Case cases[] = {
        {1, 0, false, 0, "Level_Started_0_Mode_1", "LevelStart_m1", "GamePlay_m1",
         "level_start_story_mode1"},
        {1, 1, false, 0, "Level_Started_1_Mode_1", "LevelStart_m1", "GamePlay_m1",
         "level_start_story_mode2"},
        {2, 2, false, 1, "Level_Started_2_Mode_2", "LevelStart_m2", "GamePlay_m2",
         "level_start_checkpoint_mode3"},
        {2, 0, true, 1, "Level_Started_0_Mode_2", "LevelStart_m2", "GamePlay_m2",
         "level_start_checkpoint_mode1"},
    };
    for (const Case& c : cases) {
        LevelStartRig rig(c.mode, c.level);
        rig.build();
        // The instance is reached after `build()`, and the flag is set before the frame that
        // starts the level.
        GraphicQuality::Instance->highdevice = c.highEnd;
        rig.start();
        std::vector<std::string> analytics;
        for (const AnalyticsEvent& e : AnalyticsClient::sent()) analytics.push_back(e.name);
        // Compares the whole list, so an extra event, a missing one or another order fails.
        EXPECT_EQ(analytics, (std::vector<std::string>{c.started, c.hudStarted, "level_start"}));
        const std::vector<AnalyticsEvent> own = EngineAnalytics::sent();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].name, c.engineEvent);
        EXPECT_EQ(own[0].parameters, (AnalyticsParameters{{c.parameter, c.level}}));
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(Prefs::getInt("CutScene", -1), c.cutScene);
        EXPECT_TRUE(rig.engine.log().contains("COndition CutScene " + std::to_string(c.cutScene)));
        EXPECT_EQ(Prefs::getInt("Once"), 1);
        EXPECT_EQ(Prefs::getInt("MenuTutorial"), 1);
        // Set by the start itself, so `failed` being true does not by itself mean that the level
        // was lost.
        EXPECT_TRUE(rig.level->failed);
        EXPECT_EQ(rig.level->currentDamage, 100.0f);
        EXPECT_EQ(rig.level->totalDamage, 100.0f);
        EXPECT_FALSE(rig.level->showingCutScene);
    }
}

TEST(LevelStart, ShowsTheLevelItsLoaderCreatedAndRemovesTheOtherLevelsAndMode) {
    for (const int mode : {1, 2}) {
        LevelStartRig rig(mode, 2);
        rig.build();
        const std::string path = mode == 1 ? "StoryMode/Level2" : "CheckPointMode/Level2";
        // No frame has run yet: the loader creates exactly one level asset, the chosen one, during
        // `build()`.
        ASSERT_EQ(rig.instantiated, std::vector<std::string>{path});
        GameObject& created = *LevelLoader::Instance->CurrentLevel;
        EXPECT_FALSE(created.activeSelf());  // created inactive
        // These handles are taken before the start so that the one to the other mode's root can be
        // seen to turn empty.
        const auto kept = mode == 1 ? rig.level->tecTicalLevels : rig.level->rescueLevels;
        const auto removed = mode == 1 ? rig.level->rescueLevels : rig.level->tecTicalLevels;
        // Turned off here so that finding it on afterwards proves that the start did it.
        rig.level->mainCam->setActive(false);
        rig.start();
        EXPECT_TRUE(created.activeSelf());
        EXPECT_FALSE(removed);
        ASSERT_TRUE(kept);
        // The rig made four level holders under this root; the other three have been removed, not
        // just hidden.
        ASSERT_EQ(kept->childCount(), 1u);  // only the level being played
        EXPECT_EQ(kept->child(0).name(), "Level2");
        // The rig's target distance is 5 plus the index, so level 2 shows 7.
        EXPECT_EQ(rig.level->targetText->text, "7KM");
        EXPECT_TRUE(rig.level->planeCanvas->activeSelf());
        EXPECT_TRUE(rig.level->mainCam->activeSelf());
        EXPECT_FALSE(rig.level->skipCutSceneBtn->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(AudioListener::pause());
    }
}

TEST(LevelStart, AnotherModeCreatesNoLevelAndStartsNothing) {
    LevelStartRig rig(3, 0);
    rig.build();
    EXPECT_TRUE(rig.instantiated.empty());
    EXPECT_FALSE(LevelLoader::Instance->CurrentLevel);
    rig.start();
    EXPECT_FALSE(rig.level->planeCanvas->activeSelf());
    // The planes are still there to be asked: without a start none is removed, and none is shown.
    for (const auto& plane : rig.level->planePlayers) EXPECT_FALSE(plane->activeSelf());
    EXPECT_EQ(Prefs::getInt("MenuTutorial"), 0);
}

TEST(LevelStart, EnablingFillsTheTanksAndAChoiceOutOfRangeIsOneErrorAndNoStart) {
    {
        LevelStartRig rig(1, 2);
        rig.build();
        // Checked with no frame run, so it is enabling, not the first frame, that fills the tanks:
        // 30000 plus the index 2.
        EXPECT_EQ(rig.level->currentFuel, 30002.0f);
        EXPECT_EQ(rig.level->currentboost, 450.0f);
    }

    struct Case {
        int mode, level;
        const char* error;
    };
    // The rows cover an index past the end, a negative one, and the largest int, for which a check
    // that first adds one would overflow. The last row has a valid index but an unknown mode,
    // which gets its own message.
    const Case cases[] = {
        {1, 9, "the level cannot start: level index 9 is not one of the 4 levels of mode 1"},
        {2, 2147483647,
         "the level cannot start: level index 2147483647 is not one of the 4 levels of mode 2"},
        {1, -1, "the level cannot start: level index -1 is not one of the 4 levels of mode 1"},
        {3, 0,
         "the level cannot start: the stored mode (\"playMode\") is 3; the modes are 1 and 2"},
    };
    for (const Case& c : cases) {
        LevelStartRig beyond(c.mode, c.level);  // 4 levels in each mode
        beyond.build();
        // Thirty frames give a repeated error the chance to show; the count below still has to be
        // one.
        for (int i = 0; i < 30; ++i) beyond.engine.frame(0.02);
        // With no valid record there is no tank size to take, so the fuel stays at zero and the
        // controller ends up disabled.
        EXPECT_EQ(beyond.level->currentFuel, 0.0f);
        EXPECT_FALSE(beyond.level->enabled());
        int errors = 0;
        for (const auto& line : beyond.engine.log().lines())
            errors += line.level == LogLevel::Error;
        EXPECT_EQ(errors, 1) << c.error;
        EXPECT_TRUE(beyond.engine.log().contains(c.error)) << c.error;
    }
}

TEST(LevelStart, StartsTheMusicOfTheFirstFlagInItsOrder) {
    struct Case {
        bool military, city, desert, snow, green, passenger;
        const char* loop;
    };
    // Each row drops the flag that won the row above, which shows the order: military, city,
    // desert, snow, green, passenger. Flags further down are left on in several rows to show that
    // they do not win. With no flag at all, "tecticalMode" plays.
    const Case cases[] = {
        {true, true, true, true, true, true, "millatryMode"},
        {false, true, true, false, false, true, "cityMode"},
        {false, false, true, true, true, false, "desertMode"},
        {false, false, false, true, true, false, "snowMode"},
        {false, false, false, false, true, true, "greenMode"},
        {false, false, false, false, false, true, "cityMode"},  // passengers fly to the city loop
        {false, false, false, false, false, false, "tecticalMode"},
    };
    for (const Case& c : cases) {
        LevelStartRig rig(2, 0);
        rig.build();
        Level_Data& r = rig.record();
        // The flags have to be listed in the same order on both sides, since the table's columns
        // are matched by position.
        std::tie(r.millaterySounds, r.cityLevels, r.desertLevel, r.snowLevel, r.greenLevel,
                 r.passengerSounds) =
            std::tie(c.military, c.city, c.desert, c.snow, c.green, c.passenger);
        rig.start();
        // Collects every active loop, so a second one playing beside the expected one fails the
        // test too.
        std::vector<std::string> playing;
        for (const auto& child : rig.engine.find("soundManager")->children())
            if (child->activeSelf() && child->name().ends_with("Mode"))
                playing.push_back(child->name());
        EXPECT_EQ(playing, std::vector<std::string>{c.loop});
    }
}

TEST(LevelStart, TheCameraButtonIsHiddenOnTheSecondLevelOfModeOneOnly) {
    struct Case {
        int mode, level;
        bool shown;
    };
    for (const Case c :
         {Case{1, 0, true}, Case{1, 1, false}, Case{1, 2, true}, Case{2, 1, false}}) {
        LevelStartRig rig(c.mode, c.level);
        rig.build();
        // Since the button is off beforehand, a true result in mode 1 means that the start
        // switched it on.
        rig.level->camChange->setActive(false);  // mode 2 leaves the scene's state
        rig.start();
        EXPECT_EQ(rig.level->camChange->activeSelf(), c.shown) << c.mode << "/" << c.level;
    }
}

TEST(LevelStart, HidesTheThirdOpeningCutSceneWhenTheLevelHasOne) {
    LevelStartRig rig(1, 0);
    rig.build();
    GameObject& third = rig.object("CutScene3");
    // The field is optional: the other tests start their levels with it empty.
    rig.record().StartCutScene3 = third;
    rig.start();
    EXPECT_FALSE(third.activeSelf());
}

TEST(LevelStart, TheMummyBoxIsThereOnTheSecondLevelOnly) {
    for (const int level : {0, 1, 2}) {
        LevelStartRig rig(1, level);
        rig.build();
        GameObject& box = rig.object("MummyBox");
        // Created inactive so that `mummyBox` is filled in before the component is enabled;
        // turning the object on then settles the box at once, without a frame.
        GameObject& props = rig.object("Props", nullptr, false);
        props.addComponent<Level2Mummy>().mummyBox = box;
        props.setActive(true);
        EXPECT_EQ(box.activeSelf(), level == 1) << level;
    }
}

TEST(Controls, TheStoredChoiceShowsTheJoystickOrTheArrowButtons) {
    struct Case {
        int stored;  // -1: absent
        bool joystick, arrows;
    };
    // An absent key acts like 0. The value 2 matches neither choice, so both groups stay as the
    // rig made them, active.
    for (const Case c :
         {Case{-1, false, true}, Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        LevelStartRig rig;
        if (c.stored >= 0) rig.engine.store().setInt("joyValue", c.stored);
        rig.build();
        rig.start();
        EXPECT_EQ(rig.hud->joyStick->activeSelf(), c.joystick) << c.stored;
        EXPECT_EQ(rig.hud->btns->activeSelf(), c.arrows) << c.stored;
    }
}

TEST(Controls, TheArrowButtonsAreRevealedStageByStageAndHiddenTogether) {
    struct Case {
        int stage;
        std::vector<bool> shown;  // up, down, left, right, joystick
        std::vector<bool> hints;  // the first child of up, down, left, right
    };
    const Case cases[] = {
        {0, {true, false, false, false, false}, {true, false, false, false}},
        {1, {false, true, false, false, false}, {false, true, false, false}},
        {2, {false, false, true, false, false}, {false, false, true, false}},
        {3, {false, false, false, true, false}, {false, false, false, true}},
        {4, {true, true, true, true, true}, {false, false, false, false}},
        {5, {false, false, false, false, false}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Mode 3 keeps the level's start out of the way, so the buttons change only through the
        // calls below.
        LevelStartRig rig(3);
        rig.engine.store().setInt("1stTutorial", c.stage);
        rig.build();
        gameManager& g = *rig.level;
        // The stage before has shown its hint: the stage hides it again.
        const std::vector<Handle<GameObject>> buttons = {g.UpArrowBtn, g.downArrowBtn,
                                                         g.leftArrowBtn, g.rightArrowBtn};
        // Stage 1 follows the up button at index 0, and stage 4 the right button at index 3.
        // Stages 0 and 5 have no such button, and the bounds keep the index inside the list.
        if (c.stage >= 1 && c.stage <= 4) buttons[c.stage - 1]->child(0).setActive(true);
        // Stages 0 to 3 show one button with its hint, stage 4 shows all five without hints, and
        // stage 5 shows none.
        g.Button_Switching();
        std::vector<bool> shown, hints;
        for (const auto& b : buttons) {
            shown.push_back(b->activeSelf());
            hints.push_back(b->child(0).activeSelf());
        }
        shown.push_back(g.joyStickBtn->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.stage;
        EXPECT_EQ(hints, c.hints) << c.stage;
        // Each stage runs once: its flag stays set and a second call changes nothing.
        for (const auto& b : buttons) b->setActive(false);
        g.Button_Switching();
        // Only stages 0 to 3 have a button of their own at that index; stage 4 would read past the
        // list's end.
        if (c.stage < 4) {
            EXPECT_FALSE(buttons[static_cast<std::size_t>(c.stage)]->activeSelf()) << c.stage;
        }
        // At stage 4 the joystick button is still on, since the loop above hid only the four
        // arrows; this call has to hide it as well.
        g.Disable_Buttons();
        for (const auto& b : buttons) EXPECT_FALSE(b->activeSelf());
        EXPECT_FALSE(g.joyStickBtn->activeSelf());
    }
}

TEST(Controls, ARaceLevelTradesTheStickAndArrowsForTheRaceSlider) {
    Engine e;
    GameObject& holder = e.createObject("RaceControls");
    // Kept inactive while the fields are filled in, so the component is first enabled with its
    // controls and slider known.
    holder.setActive(false);
    auto& race = holder.addComponent<DisablerJoystick>();
    std::vector<GameObject*> controls;
    for (auto field : {&DisablerJoystick::Up, &DisablerJoystick::Down, &DisablerJoystick::Right,
                       &DisablerJoystick::Left, &DisablerJoystick::Joystick}) {
        GameObject& go = e.createObject("Control");
        race.*field = go;
        controls.push_back(&go);
    }
    GameObject& slider = e.createObject("RaceSlider");
    // Begins hidden, so finding it shown after the frame proves the exchange.
    slider.setActive(false);
    race.RaceSlider = slider;
    holder.setActive(true);
    e.frame(gameplaytest::kFrame);
    for (GameObject* c : controls) EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(slider.activeSelf());
}

}  // namespace
