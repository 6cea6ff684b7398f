// Fuel, boost and race: the physics-step gauges and engine power, the boost operations and the
// race control, and the per-frame gauges and speed read-out.
#include <fmt/format.h>
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/UITutorial.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

constexpr float kLowFuel = 21000.0f;     // the alert shows from the threshold up to this
constexpr float kFuelFailure = 8500.0f;  // at or below: the level fails
constexpr float kBoostCap = 450.0f;      // the meter charges only at or below this
constexpr float kIdleCharge = 0.04f;     // per step, divided by the step length
constexpr float kTriggerCharge = 0.08f;  // per step while a boost trigger lasts
constexpr float kBoostEngineFactor = 4.0f;
constexpr float kBoostGaugeEasing = 0.12f;  // per physics step, times the time scale
constexpr float kGaugeEasing = 0.03f;       // per frame, times the time scale
constexpr float kSpeedReadoutFactor = 5.0f;
constexpr double kBoostTriggerSeconds = 3.0;
constexpr float kRaceStartValue = 9.0f;
constexpr float kNitroBonus = 30.0f;

const char* trueFalse(bool b) {
    return b ? "True" : "False";
}

float easing(float rate) {
    return std::clamp(engine::Time::timeScale() * rate, 0.0f, 1.0f);
}

using engine::setActive;

// The boost lesson of the tutorial overlay ends when the player boosts: the game resumes and
// the boost button is handed over.
void endBoostLesson(UITutorial& overlay) {
    engine::Time::setTimeScale(1.0f);
    setActive(overlay.Nitro2, true);
    setActive(overlay.tutorialLvl3, false);
}

}  // namespace

void gameManager::inspectFuelAndBoost(engine::Inspector<gameManager>& t) {
    using G = gameManager;
    t.op("SpeedBooster", &G::SpeedBooster)
        .op("SpeedBoosterTrigger", &G::SpeedBoosterTrigger)
        .op("SpeedSameTrigger", &G::SpeedSameTrigger)
        .op("SpeedSame", &G::SpeedSame)
        .op("planeRace", &G::planeRace)
        .op("NitroBooster", &G::NitroBooster)
        .op("setSpeedHigh", &G::setSpeedHigh)
        .op("setSpeedLow", &G::setSpeedLow);
}

void gameManager::fixedUpdate() {
    // The controller burns no fuel itself: currentFuel holds the starting fuel or a refill.
    if (currentFuel >= kFuelFailure && currentFuel <= kLowFuel) {
        engine::Time::setTimeScale(1.0f);
        setActive(feulAlert, fuel);
        engine::Log::info(fmt::format("comp= {}", trueFalse(comp)));
    } else {
        setActive(feulAlert, false);
    }
    if (currentFuel <= kFuelFailure) {
        engine::Time::setTimeScale(1.0f);
        levelFailed();
    }

    // The cap is tested before the addition, so the meter can end one increment above it.
    const float dt = engine::Time::deltaTime();
    if (currentboost <= kBoostCap && !booster) currentboost += kIdleCharge / dt;
    if (booster && currentboost > 0.0f && boosttrigger && currentboost <= kBoostCap)
        currentboost += kTriggerCharge / dt;

    if (planeRac) {
        AeroplaneController* flight = AeroplaneController::instance.get();
        soundManager* sounds = soundManager::instance.get();
        const bool boosting = currentboost > 0.0f && booster;
        setActive(boostScreen, boosting);
        setActive(boostBorder, boosting);
        if (sounds) setActive(sounds->boostSound, boosting);
        if (boosting) engine::Log::info("Booster IS Working");
        if (flight) {
            const float power = raceSlider->value() * flight->planeSpeed;
            flight->m_MaxEnginePower = boosting ? power * kBoostEngineFactor : power;
            setActive(flight->boostEffect, boosting);
        }
    }

    if (engine::Image* gauge = boosterSlider.get()) {
        const float f = gauge->getFillAmount();
        gauge->setFillAmount(f + (currentboost / totalboost - f) * easing(kBoostGaugeEasing));
    }
}

void gameManager::frameGauges() {
    if (engine::Slider* gauge = fuel_Slider.get()) {
        const float full =
            totalFeul.at(static_cast<std::size_t>(my_SaveData::Instance().CurrentLevel));
        const float v = gauge->value();
        gauge->setValue(v + (currentFuel / full - v) * easing(kGaugeEasing));
    }
    if (engine::Image* gauge = damageFill.get()) {
        const float f = gauge->getFillAmount();
        gauge->setFillAmount(f + (currentDamage / totalDamage - f) * easing(kGaugeEasing));
    }
    if (const AeroplaneController* flight = AeroplaneController::instance.get()) {
        const float readout = flight->m_MaxEnginePower * kSpeedReadoutFactor;
        if (readout > maxSpeed) maxSpeed = readout;
        if (planeSpeedText) planeSpeedText->text = fmt::format("{}", readout);
    } else if (planeSpeedText) {
        planeSpeedText->text = "0 KM/HR";
    }
}

void gameManager::SpeedBooster() {
    booster = true;
    if (UITutorial* overlay = UITutorial::Instance.get()) endBoostLesson(*overlay);
}

void gameManager::SpeedBoosterTrigger() {
    booster = true;
    boosttrigger = true;
    if (UITutorial* overlay = UITutorial::Instance.get()) {
        endBoostLesson(*overlay);
        engine::Log::info("Boost Plane Speed Now");
    }
    startRoutine(SpeedSameTrigger());
}

engine::Routine gameManager::SpeedSameTrigger() {
    co_await engine::wait::seconds(kBoostTriggerSeconds);
    booster = false;
    boosttrigger = false;
    if (AeroplaneController* flight = AeroplaneController::instance.get())
        flight->m_MaxEnginePower = raceSlider->value() * flight->planeSpeed;
}

void gameManager::SpeedSame() {
    booster = false;
    if (AeroplaneController* flight = AeroplaneController::instance.get())
        flight->m_MaxEnginePower = raceSlider->value() * flight->planeSpeed;
}

void gameManager::planeRace() {
    if (Counter == 0) {
        raceSlider->setValue(kRaceStartValue);
        Counter = 1;
    }
    planeRac = true;
    engine::Log::info(fmt::format("BeforeSpeed_Btn_Click_{}", trueFalse(BeforeSpeed_Btn_Click)));
    if (AeroplaneController* flight = AeroplaneController::instance.get())
        flight->m_MaxEnginePower = raceSlider->value() * flight->planeSpeed;
    if (UITutorial* overlay = UITutorial::Instance.get()) {
        setActive(overlay->tutorialLvl1, false);
        setActive(overlay->tutorialLvl2, false);
    }
}

void gameManager::NitroBooster() {
    if (AeroplaneController* flight = AeroplaneController::instance.get())
        flight->m_MaxEnginePower = raceSlider->value() + kNitroBonus;
}

void gameManager::setSpeedHigh() {
    planeSpeedMultiplyer = 2;
    if (soundManager* sounds = soundManager::instance.get()) setActive(sounds->turboSound, true);
}

void gameManager::setSpeedLow() {
    planeSpeedMultiplyer = 1;
    if (soundManager* sounds = soundManager::instance.get()) setActive(sounds->turboSound, false);
}

}  // namespace game
