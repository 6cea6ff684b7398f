#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/services/Services.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace worldtest {

constexpr double kStep = 0.02;  // one frame of this length is one physics step
constexpr int kStepsPerSecond = 50;

// A small world for the level objects: the sound manager, a level controller (only its data:
// it is never enabled) with the objects the level objects reach, and a plane the test places by
// hand: an object tagged "Player" on a kinematic body, with a solid "Fuselage" and the collector
// volume "Collector" tagged "checkCollector". Level objects go at z = 1000 and beyond; the
// plane starts at the origin.
struct WorldRig {
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    engine::Engine engine;
    game::gameManager* level = nullptr;
    engine::GameObject* plane = nullptr;
    engine::GameObject* collector = nullptr;
    engine::GameObject* fuselage = nullptr;

    explicit WorldRig(int mode = 1, int currentLevel = 0) {
        content::ensureServices(engine);
        engine.store().setInt("playMode", mode);
        game::my_SaveData::Instance().CurrentLevel = currentLevel;
        {
            engine::Engine::Batch batch(engine);
            level = &engine.createObject("gameManager").addComponent<game::gameManager>();
            level->setEnabled(false);
            level->playableLevels = 4;
            level->levels.resize(4);
            level->Mode2Levels.resize(4);
            level->totalFeul = {40000, 40000, 40000, 40000};
            level->targetDistance = {4, 5, 6, 7};
            level->fuelLowMsg = hidden("FuelLow");
            level->bonusCoins = hidden("BonusCoins");
            level->currentDamage = 100.0f;
            level->totalDamage = 100.0f;
        }
        plane = &engine.createObject("Plane");
        plane->setTag("Player");
        plane->transform().setPosition({0, 50, 0});
        auto& body = plane->addComponent<engine::Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        fuselage = &engine.createObject("Fuselage", plane);
        fuselage->addComponent<engine::BoxCollider>().setSize({2, 2, 8});
        collector = &engine.createObject("Collector", plane);
        collector->setTag("checkCollector");
        auto& volume = collector->addComponent<engine::BoxCollider>();
        volume.setSize({10, 4, 7});
        volume.setIsTrigger(true);
        level->planePlayers.emplace_back(*plane);
    }
    WorldRig(const WorldRig&) = delete;
    WorldRig& operator=(const WorldRig&) = delete;
    ~WorldRig() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }

    engine::GameObject& hidden(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& go = engine.createObject(name, parent);
        go.setActive(false);
        return go;
    }
    // A trigger box at `at`, `size` wide, with `tag`.
    engine::GameObject& trigger(const std::string& name, glm::vec3 at, glm::vec3 size = {40, 40, 4},
                                const std::string& tag = "Untagged") {
        engine::GameObject& go = engine.createObject(name);
        go.setTag(tag);
        go.transform().setPosition(at);
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return go;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    void seconds(double s) { steps(static_cast<int>(s * kStepsPerSecond + 0.5)); }
    void moveTo(glm::vec3 at) {
        plane->transform().setPosition(at);
        steps(1);
    }
    // Through a gate at `at` along +z: in front of it, inside it, beyond it.
    void flyThrough(glm::vec3 at) {
        moveTo(at - glm::vec3(0, 0, 30));
        moveTo(at);
        moveTo(at + glm::vec3(0, 0, 30));
    }
    void leave() { moveTo({0, 50, -3000}); }
    game::soundManager& sounds() const { return *game::soundManager::instance; }
};

}  // namespace worldtest
