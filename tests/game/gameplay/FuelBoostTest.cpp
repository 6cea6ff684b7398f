/*
 * Drives a level's fuel, boost meter, engine power and gauges through a LevelPlayRig and checks
 * the numbers they reach. A test builds the rig, calls begin(), then changes fields of the level
 * controller or the flight model and advances time. Starting values such as totalFeul go into the
 * build() callback, because begin() must find them in place. Fuel, boost and race rules are
 * advanced in physics steps with steps(), while the gauges are advanced in plain frames. The level
 * controller writes m_MaxEnginePower on the flight model, and the speed read-out is taken from
 * that same field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "game/audio/soundManager.h"

using namespace engine;
using namespace game;
using gameplaytest::LevelPlayRig;

namespace {

// One physics step of 0.02 seconds per frame.
void steps(LevelPlayRig& rig, int n) {
    for (int i = 0; i < n; ++i) rig.engine().frame(0.02);
}

TEST(Fuel, AStartingFuelAtOrBelowTheThresholdFailsOnTheFirstStepAndPays150Once) {
    struct Case {
        float startingFuel;
        bool fails;
    };
    // The threshold itself fails: 8500 is out of fuel on the first step, while half a unit more
    // keeps flying.
    for (const Case c :
         {Case{8500.0f, true}, Case{3000.0f, true}, Case{8500.5f, false}, Case{40000.0f, false}}) {
        LevelPlayRig rig(1, 2);
        rig.build([&](gameManager& g) { g.totalFeul[2] = c.startingFuel; });
        rig.begin();
        // One step is enough for the fail flag and the failure text; the panel, the coins and the
        // stopped clock are checked only after the ten seconds that follow.
        steps(rig, 1);
        EXPECT_EQ(rig.level->fail, c.fails) << c.startingFuel;
        EXPECT_EQ(rig.active(rig.level->Game_Elements.levelFailedText), c.fails);
        rig.seconds(10.0);
        EXPECT_EQ(rig.active(rig.hud->FailedPanel), c.fails);
        EXPECT_EQ(rig.coins(), c.fails ? 150 : 0);
        if (!c.fails) continue;
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // The failure was reported on every step until the panel stopped time.
        const auto events = rig.events();
        const auto reports = std::count(events.begin(), events.end(), "LevelFail_m1");
        // At 0.02 s a step, more than 100 reports means over two seconds pass between the failure
        // and the panel. The repeated report must not repeat the 150 coins or the Level_Failed
        // event, which come once.
        EXPECT_GT(reports, 100);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Level_Failed_2_Mode_1"), 1);
    }
}

TEST(Fuel, TheLowFuelAlertShowsInsideItsBandOnceTheObjectiveIsAccepted) {
    struct Case {
        float fuel;
        bool objectiveAccepted;
        bool alert;
    };
    // Both ends of the band belong to it: 21000 and 8500 show the alert and 21000.5 does not. The
    // fifth row is inside the band but has no accepted objective, so the alert stays off although
    // the log line is still written.
    const Case cases[] = {
        {21000.0f, true, true},  {15000.0f, true, true},   {8500.0f, true, true},
        {21000.5f, true, false}, {15000.0f, false, false}, {40000.0f, true, false},
    };
    for (const Case& c : cases) {
        LevelPlayRig rig(1, 2);
        rig.build([&](gameManager& g) { g.totalFeul[2] = 40000.0f; });
        rig.begin();
        // The alert starts in the opposite state, so the step itself has to switch it on or off
        // for the check to pass.
        rig.level->feulAlert->setActive(!c.alert);
        // Here fuel is the flag for the accepted objective; the amount left is currentFuel.
        rig.level->fuel = c.objectiveAccepted;
        rig.level->currentFuel = c.fuel;
        steps(rig, 1);
        EXPECT_EQ(rig.active(rig.level->feulAlert), c.alert) << c.fuel;
        // The alert band logs the completion flag on every step.
        EXPECT_EQ(rig.engine().log().contains("comp= False"), c.fuel <= 21000.0f) << c.fuel;
    }
}

TEST(Boost, TheMeterStartsFullEndsOneIncrementAboveTheCapAndIsNeverSpent) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    EXPECT_FLOAT_EQ(rig.level->currentboost, 450.0f);
    rig.level->boosterSlider->setFillAmount(0.0f);
    // At 450 one more increment of 2 is still added, and at 452 the charging stops, which is why
    // the meter rests above its cap.
    steps(rig, 1);
    EXPECT_FLOAT_EQ(rig.level->currentboost, 452.0f);
    // The fill covers 0.12 of the distance to its target in a step, so from 0 it reaches 452 / 450
    // x 0.12, about 0.1205.
    EXPECT_NEAR(rig.level->boosterSlider->getFillAmount(), 452.0f / 450.0f * 0.12f, 1e-6f);

    rig.level->planeRace();
    rig.level->SpeedBooster();
    // A hundred steps with the boost held leave the meter at 452. The fill's target of 452 / 450
    // lies above 1, yet the bar reads exactly 1 because it is clamped.
    steps(rig, 100);
    EXPECT_FLOAT_EQ(rig.level->currentboost, 452.0f);
    EXPECT_FLOAT_EQ(rig.level->boosterSlider->getFillAmount(), 1.0f);

    // Below the cap the idle charge adds 2 a step, a trigger boost 4.
    rig.level->SpeedSame();
    rig.level->currentboost = 100.0f;
    steps(rig, 1);
    EXPECT_FLOAT_EQ(rig.level->currentboost, 102.0f);
    rig.level->SpeedBoosterTrigger();
    steps(rig, 1);
    EXPECT_FLOAT_EQ(rig.level->currentboost, 106.0f);
}

TEST(Race, TheSliderTimesThePlanesFactorIsTheEnginePowerAndABoostMultipliesItByFour) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    soundManager& sounds = *soundManager::instance;
    gameManager& g = *rig.level;
    // A marker value that none of the race formulas below gives, so any write by the early boost
    // would show.
    rig.flight->m_MaxEnginePower = 1.0f;

    // Before the race control is live a boost changes nothing.
    g.SpeedBooster();
    steps(rig, 1);
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 1.0f);
    EXPECT_FALSE(rig.active(g.boostScreen));
    g.SpeedSame();

    // The first use sets the slider to 9: power 9 x 2.
    g.raceSlider->setValue(3.0f);
    // The 3 set on the slider is overwritten with 9 by this first call. The plane's factor of 2
    // then makes the power 18, and the later boost makes it 18 x 4 = 72.
    g.planeRace();
    EXPECT_FLOAT_EQ(g.raceSlider->value(), 9.0f);
    EXPECT_TRUE(g.planeRac);
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 18.0f);
    EXPECT_TRUE(rig.engine().log().contains("BeforeSpeed_Btn_Click_False"));

    g.SpeedBooster();
    steps(rig, 1);
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 72.0f);
    for (const auto* shown :
         {&g.boostScreen, &g.boostBorder, &rig.flight->boostEffect, &sounds.boostSound})
        EXPECT_TRUE(rig.active(*shown));
    EXPECT_TRUE(rig.engine().log().contains("Booster IS Working"));

    g.SpeedSame();
    // SpeedSame() brings the power back at once, before any step; the boost screen, border, effect
    // and sound go off with the next step.
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 18.0f);
    steps(rig, 1);
    for (const auto* hidden :
         {&g.boostScreen, &g.boostBorder, &rig.flight->boostEffect, &sounds.boostSound})
        EXPECT_FALSE(rig.active(*hidden));

    // Later uses keep the slider where the player put it.
    g.raceSlider->setValue(5.0f);
    g.planeRace();
    EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 10.0f);
}

TEST(Race, NitroAddsThirtyToTheSliderUntilTheNextRaceStepOverwritesIt) {
    for (const bool raceLive : {false, true}) {
        LevelPlayRig rig(1, 2);
        rig.build();
        rig.begin();
        rig.level->raceSlider->setValue(9.0f);
        // The first planeRace() sets the slider to 9 itself, so both cases reach the nitro with
        // the same slider value.
        if (raceLive) rig.level->planeRace();
        rig.level->NitroBooster();
        // Nitro adds to the bare slider value, without the plane's factor: 9 + 30 = 39. With the
        // race live the next step writes 9 x 2 = 18 over it; otherwise nothing replaces the 39.
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, 39.0f);
        steps(rig, 1);
        EXPECT_FLOAT_EQ(rig.flight->m_MaxEnginePower, raceLive ? 18.0f : 39.0f);
    }
}

TEST(Race, TheRaceControlEndsTheTutorialsRaceLessons) {
    LevelPlayRig rig(1, 0);
    rig.build();
    auto& tutorial = rig.tutorial();
    tutorial.tutorialLvl1 = rig.object("TutorialLvl1", true);
    tutorial.tutorialLvl2 = rig.object("TutorialLvl2", true);
    rig.begin();
    rig.level->planeRace();
    EXPECT_FALSE(tutorial.tutorialLvl1->activeSelf());
    EXPECT_FALSE(tutorial.tutorialLvl2->activeSelf());
}

TEST(Race, TheSpeedUpDoublesTheFlightModelsMultiplierAndPlaysTheTurbo) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.level->setSpeedHigh();
    EXPECT_EQ(rig.level->planeSpeedMultiplyer, 2);
    EXPECT_TRUE(rig.active(soundManager::instance->turboSound));
    rig.level->setSpeedLow();
    EXPECT_EQ(rig.level->planeSpeedMultiplyer, 1);
    EXPECT_FALSE(rig.active(soundManager::instance->turboSound));
}

TEST(Gauges, FuelAndDamageEaseTowardTheirValuesEachFrameAndHoldWhileTimeStands) {
    LevelPlayRig rig(1, 2);
    rig.build([](gameManager& g) { g.totalFeul[2] = 40000.0f; });
    rig.begin();
    gameManager& g = *rig.level;
    // The value is set without notifying, so no change listener reacts to the test's own write.
    g.fuel_Slider->setValueWithoutNotify(1.0f);
    g.damageFill->setFillAmount(1.0f);
    g.currentFuel = 30000.0f;  // three quarters
    g.currentDamage = 88.0f;
    rig.frames(1);
    // Each gauge moves 0.03 of the remaining distance per frame. Fuel heads from 1 for 30000 /
    // 40000 = 0.75 and reaches 0.9925; damage heads for 88 / 100 and reaches 0.9964.
    EXPECT_NEAR(g.fuel_Slider->value(), 1.0f - 0.25f * 0.03f, 1e-6f);
    EXPECT_NEAR(g.damageFill->getFillAmount(), 1.0f - 0.12f * 0.03f, 1e-6f);

    Time::setTimeScale(0.0f);
    const float fuel = g.fuel_Slider->value();
    const float damage = g.damageFill->getFillAmount();
    // Frames still run while time stands, so the easing has to depend on game time; the values are
    // compared exactly.
    rig.frames(30);
    EXPECT_EQ(g.fuel_Slider->value(), fuel);
    EXPECT_EQ(g.damageFill->getFillAmount(), damage);

    Time::setTimeScale(1.0f);
    // After 600 frames the distance left is 0.97 to the power 600, which is practically nothing.
    rig.frames(600);
    EXPECT_NEAR(g.fuel_Slider->value(), 0.75f, 1e-3f);
    EXPECT_NEAR(g.damageFill->getFillAmount(), 0.88f, 1e-3f);
}

TEST(Gauges, TheSpeedReadoutIsFiveTimesTheEnginePowerAndTheBestIsKept) {
    LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    rig.level->maxSpeed = 0.0f;
    rig.flight->m_MaxEnginePower = 18.0f;
    rig.frames(1);
    EXPECT_EQ(rig.level->planeSpeedText->text, "90");
    rig.flight->m_MaxEnginePower = 12.5f;
    // The power falls from 18 to 12.5, so the text drops to 62.5 while maxSpeed must hold on to
    // the 90 from the frame before.
    rig.frames(1);
    EXPECT_EQ(rig.level->planeSpeedText->text, "62.5");
    EXPECT_FLOAT_EQ(rig.level->maxSpeed, 90.0f);

    // Without a flight model the read-out says so.
    rig.engine().destroy(rig.flight->gameObject());
    rig.frames(2);
    // This fixed text carries a unit, unlike the live number, so it cannot be mistaken for a speed
    // of zero.
    EXPECT_EQ(rig.level->planeSpeedText->text, "0 KM/HR");
}

}  // namespace
