// The machine-gun turret and its bullets.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "content/gameplay/LevelObjectKinds.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/AIMachineGun.h"
#include "game/world/WorldRig.h"

using namespace engine;
using namespace game;
using worldtest::WorldRig;

namespace {

// A turret 150 m ahead of the plane, facing it, with the game's bullet.
struct TurretRig : WorldRig {
    AIMachineGun* gun = nullptr;
    TurretRig() {
        // The gun refers to its bullet by asset name, so the prefab has to be registered under
        // that name before a volley is fired.
        engine.assets().registerPrefab(std::string(content::kTurretBulletAsset),
                                       content::buildTurretBullet);
        GameObject& base = engine.createObject("Turret");
        base.transform().setPosition({0, 50, 150});
        gun = &base.addComponent<AIMachineGun>();
        gun->_projectile = std::string(content::kTurretBulletAsset);
        gun->fireRate = 2.0f;
        const glm::vec3 heads[] = {{-3, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, -3, 0}};
        // Arrays of member pointers let one loop fill the gun's separately named fields.
        Handle<GameObject> AIMachineGun::*headFields[] = {
            &AIMachineGun::head1, &AIMachineGun::head2, &AIMachineGun::head3, &AIMachineGun::head4};
        Handle<GameObject> AIMachineGun::*muzzles[] = {
            &AIMachineGun::pos1, &AIMachineGun::pos2, &AIMachineGun::pos3, &AIMachineGun::pos4,
            &AIMachineGun::pos5, &AIMachineGun::pos6, &AIMachineGun::pos7, &AIMachineGun::pos8};
        for (int h = 0; h < 4; ++h) {
            GameObject& head = engine.createObject("Head" + std::to_string(h + 1), &base);
            head.transform().setLocalPosition(heads[h]);
            // Turned half round, the heads face back along -z to the plane. The muzzles, being
            // children, turn with them.
            head.transform().setEulerAngles({0, 180, 0});
            gun->*headFields[h] = head;
            for (int m = 0; m < 2; ++m) {
                GameObject& muzzle = engine.createObject("Muzzle", &head);
                muzzle.transform().setLocalPosition({m == 0 ? -0.5f : 0.5f, 0, 2});
                // Two muzzles to a head: the third head (h = 2) with its second muzzle (m = 1)
                // gives index 5, which is pos6.
                gun->*muzzles[h * 2 + m] = muzzle;
            }
        }
        steps(1);
    }
    int bullets() const {
        int n = 0;
        // Bullets are counted among the root objects, as they are not children of the turret. One
        // already marked for destruction may still be listed, so it is left out.
        engine.forEachRoot([&n](const GameObject& root) {
            if (root.name() == "TurretBullet" && !root.destroyRequested()) ++n;
        });
        return n;
    }
    glm::quat headRotation() const { return gun->head1->transform().rotation(); }
};

TEST(Turret, WhileFireIsClearItNeitherTurnsNorShoots) {
    TurretRig rig;
    EXPECT_EQ(AIMachineGun::instance.get(), rig.gun);
    EXPECT_EQ(rig.gun->_Player.get(), rig.plane);
    const glm::quat before = rig.headRotation();
    rig.moveTo({40, 80, 0});
    rig.seconds(2.0);
    EXPECT_EQ(rig.bullets(), 0);
    EXPECT_EQ(rig.headRotation(), before);
    // The distance is kept up to date even while the gun is idle. Here it is the root of 40² + 30²
    // + 150², about 158.1.
    EXPECT_NEAR(rig.gun->dist, glm::distance(glm::vec3(40, 80, 0), glm::vec3(0, 50, 150)), 1e-3f);
}

TEST(Turret, AtFireRateTwoItFiresEightBulletsEveryHalfSecondAndEachGoesAfterThreeSeconds) {
    TurretRig rig;
    rig.moveTo({0, 2000, 0});  // far above: the bullets miss
    rig.gun->Fire = true;
    rig.steps(1);
    EXPECT_EQ(rig.bullets(), 8);
    // Counted between volleys: 8 more every half second; from 3 s on the oldest volleys go as
    // fast as new ones come.
    std::vector<int> counts;
    // The wait rounds to 13 frames, 0.26 s, which puts each count about midway between two
    // volleys, so a frame of drift cannot change it.
    rig.seconds(0.25);
    for (int i = 0; i < 8; ++i) {
        counts.push_back(rig.bullets());
        rig.seconds(0.5);
    }
    // The sixth count has six volleys in the air, 48 bullets. By the seventh a new volley has come
    // and the first, over 3 s old, has gone, so the number holds.
    EXPECT_EQ(counts, (std::vector<int>{8, 16, 24, 32, 40, 48, 48, 48}));
}

TEST(Turret, TheHeadsAimAtTheOffsetPointAndTheBulletsFlyAlongThem) {
    TurretRig rig;
    rig.gun->Fire = true;
    rig.steps(1);
    // The offset (10, -10, 10) is the gun's default aim offset, added to the plane's position, so
    // the heads point at (10, 40, 10).
    const glm::vec3 aim = glm::vec3(0, 50, 0) + glm::vec3(10, -10, 10);
    const Transform& head = rig.gun->head1->transform();
    EXPECT_GT(glm::dot(head.forward(), glm::normalize(aim - head.position())), 0.9999f);
    rig.steps(1);
    int checked = 0;
    rig.engine.forEachRoot([&](const GameObject& root) {
        if (root.name() != "TurretBullet") return;
        const glm::vec3 v = root.getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), 200.0f, 0.5f);
        ++checked;
    });
    // Without this count the test would pass even if no bullet were found, as the checks sit
    // inside the loop.
    EXPECT_EQ(checked, 8);
}

TEST(Turret, EightBulletsOnTheCollectorRemoveTwelveDamagePoints) {
    TurretRig rig;
    rig.gun->Xval = rig.gun->yval = rig.gun->zval = 0;  // straight at the plane
    // At this rate the next volley is 1 / 0.01 = 100 s away.
    rig.gun->fireRate = 0.01f;                          // a single volley
    rig.gun->Fire = true;
    rig.steps(1);
    rig.gun->Fire = false;
    // At 200 m/s the 150 m take about 0.75 s, so 1.5 s is ample. Bullets already in flight go on
    // after Fire is cleared. Each takes 1.5 points: 100 - 8 × 1.5 = 88.
    rig.seconds(1.5);
    EXPECT_FLOAT_EQ(rig.level->currentDamage, 88.0f);
}

TEST(Turret, TheRateCarriesAcrossEntriesIntoTheArea) {
    TurretRig rig;
    rig.moveTo({0, 2000, 0});
    rig.gun->Fire = true;
    rig.steps(1);
    EXPECT_EQ(rig.bullets(), 8);
    rig.gun->Fire = false;
    rig.seconds(0.2);
    rig.gun->Fire = true;  // back inside before the next volley is due
    // This brings the time since the first volley to 0.4 s, short of the half second. Clearing and
    // setting Fire must not restart the wait or allow an early shot; the next wait passes 0.5 s
    // and brings the second volley.
    rig.seconds(0.2);
    EXPECT_EQ(rig.bullets(), 8);
    rig.seconds(0.15);
    EXPECT_EQ(rig.bullets(), 16);
}

}  // namespace
