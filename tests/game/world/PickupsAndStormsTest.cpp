// Cash pickups, storms, the military base's trigger, the level's plane copies, boxes and the
// tutorial triggers.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/BoxCollider.h"
#include "game/world/Boxcollect.h"
#include "game/world/CashCollect.h"
#include "game/world/MillatryTrigger.h"
#include "game/world/StromActivator.h"
#include "game/world/Stromshaker.h"
#include "game/world/WorldRig.h"
#include "game/world/activateCube.h"
#include "game/world/checkPlane.h"
#include "game/world/triggernow.h"

using namespace engine;
using namespace game;
using worldtest::WorldRig;

namespace {

// The pointers belong to the rig's engine and are valid only as long as the rig is.
struct Cash {
    GameObject* object;
    GameObject* look;
    GameObject* particles;
};

Cash cashAt(WorldRig& rig, glm::vec3 at) {
    GameObject& go = rig.trigger("Cash", at, {16, 16, 16});
    GameObject& look = rig.engine.createObject("Coins", &go);
    GameObject& particles = rig.hidden("Particles", &go);
    // The coins and the particles are children of the trigger object, so the pickup can hide the
    // one and show the other while it stays active itself.
    auto& pickup = go.addComponent<CashCollect>();
    pickup.cashObject = look;
    pickup.particles = particles;
    return {&go, &look, &particles};
}

TEST(Cash, PaysFiveHundredOnceEvenWhileThePlaneStaysInside) {
    WorldRig rig;
    // The save data is a single instance shared by the tests, so the balance is set here and not
    // assumed. Coins with an argument writes it, without one it reads it.
    my_SaveData::Instance().Coins(1000);
    const Cash cash = cashAt(rig, {0, 50, 1000});
    rig.steps(1);
    rig.moveTo({0, 50, 1000});  // fuselage and collector enter in the same step
    // Two colliders enter at once; if each were paid, the balance would be 2000. Switching off the
    // pickup's collider, checked below, keeps it from being entered again.
    EXPECT_EQ(my_SaveData::Instance().Coins(), 1500);
    EXPECT_TRUE(cash.particles->activeSelf());
    EXPECT_TRUE(rig.level->bonusCoins->activeSelf());
    EXPECT_FALSE(cash.object->getComponent<BoxCollider>()->enabled());
    // The two waits end at 0.4 s and 0.6 s, one on each side of the half second.
    rig.seconds(0.4);
    EXPECT_TRUE(cash.look->activeSelf());
    rig.seconds(0.2);  // the notice and the look go 0.5 s after the pickup
    EXPECT_FALSE(rig.level->bonusCoins->activeSelf());
    EXPECT_FALSE(cash.look->activeSelf());

    // Leaving and coming back is a fresh entry, and it must pay nothing either.
    rig.seconds(2.0);
    rig.leave();
    rig.moveTo({0, 50, 1000});
    EXPECT_EQ(my_SaveData::Instance().Coins(), 1500);
}

TEST(Cash, ABalanceNearTheLimitStopsAtTheLimit) {
    WorldRig rig;
    // Only 100 below the largest int, so adding 500 directly would overflow by 400. The payment
    // has to be cut to the room that is left.
    const int nearLimit = std::numeric_limits<int>::max() - 100;
    my_SaveData::Instance().Coins(nearLimit);
    cashAt(rig, {0, 50, 1000});
    rig.steps(1);
    rig.moveTo({0, 50, 1000});
    EXPECT_EQ(my_SaveData::Instance().Coins(), std::numeric_limits<int>::max());
}

// A storm: its activator at z = 1000 and the cloud (hidden) at z = 1200.
struct Storm {
    GameObject* activator;
    GameObject* cloud;
};

Storm stormAt(WorldRig& rig) {
    GameObject& activator = rig.trigger("Activator", {0, 50, 1000});
    GameObject& cloud = rig.trigger("Cloud", {0, 50, 1200}, {100, 100, 100});
    cloud.addComponent<Stromshaker>();
    // Hidden only after its component is added. The cloud's box reaches from z = 1150 to 1250, so
    // a plane at the activator does not touch it when it appears.
    cloud.setActive(false);
    activator.addComponent<StromActivator>().strom = cloud;
    return {&activator, &cloud};
}

TEST(Storm, TheCollectorRaisesTheStormAndTheStormLatchesOntoTheFlownPlane) {
    WorldRig rig;
    const Storm storm = stormAt(rig);
    rig.steps(1);
    rig.collector->setActive(false);
    rig.moveTo({0, 50, 1000});  // the fuselage alone does not raise it
    EXPECT_TRUE(storm.activator->activeSelf());
    // The collector comes back on where the plane already is, so its appearance inside the trigger
    // counts as the entry. The activator then hides itself and shows the cloud.
    rig.collector->setActive(true);
    rig.steps(1);
    EXPECT_FALSE(storm.activator->activeSelf());
    EXPECT_TRUE(storm.cloud->activeSelf());

    rig.moveTo({0, 50, 1200});
    // Latching makes the cloud a child of the plane, which is how it is carried along. Its
    // collider goes off in the same step.
    EXPECT_EQ(storm.cloud->parent(), rig.plane);
    EXPECT_FALSE(storm.cloud->getComponent<BoxCollider>()->enabled());
    // It travels with the plane, always upright and turned half round, however the plane flies.
    rig.plane->transform().setEulerAngles({20, 70, 45});
    rig.moveTo({500, 300, 4000});
    EXPECT_NEAR(storm.cloud->transform().position().z, 4000.0f, 1e-2f);
    // This is the rotation in world space. As a child the cloud would inherit the plane's pitch,
    // heading and bank, so its own rotation has to be set again as the plane turns.
    const glm::quat expected = eulerDegrees({0, 180, 0});
    EXPECT_GT(std::abs(glm::dot(storm.cloud->transform().rotation(), expected)), 0.9999f);
}

TEST(Storm, EnteredByAnythingButTheCollectorItKeepsItsColliderAndStillLatches) {
    WorldRig rig;
    const Storm storm = stormAt(rig);
    // The cloud is shown directly, without its activator, so that the collector can stay off
    // throughout. Latching does not depend on who enters, but switching off the collider does.
    storm.cloud->setActive(true);
    rig.collector->setActive(false);
    rig.steps(1);
    rig.moveTo({0, 50, 1200});
    EXPECT_EQ(storm.cloud->parent(), rig.plane);
    EXPECT_TRUE(storm.cloud->getComponent<BoxCollider>()->enabled());
}

TEST(MilitaryBase, AnythingEnteringTheApproachBringsTheBase) {
    WorldRig rig;
    GameObject& base = rig.hidden("Base");
    rig.trigger("Approach", {0, 50, 1000}).addComponent<MillatryTrigger>().milBase = base;
    // This leaves the fuselage as the only collider to enter, and it carries no "checkCollector"
    // tag.
    rig.collector->setActive(false);
    rig.steps(1);
    rig.moveTo({0, 50, 1000});
    EXPECT_TRUE(base.activeSelf());
}

TEST(LevelPlanes, TheLevelKeepsItsCopyOfTheFlownPlane) {
    // In mode 1, levels 5 and 12 keep copy 0 whatever plane is selected, while level 4 keeps the
    // selected one. Mode 2 keeps the selected one even at level 5.
    struct Case {
        int mode, level, selected, kept;
    } cases[] = {{1, 5, 3, 0}, {1, 12, 7, 0}, {1, 4, 3, 3}, {2, 5, 3, 3}, {2, 0, 9, 9}};
    for (const Case& c : cases) {
        WorldRig rig(c.mode, c.level);
        rig.engine.store().setInt("selectedPlayer", c.selected);
        GameObject& holder = rig.hidden("Planes");
        auto& check = holder.addComponent<checkPlane>();
        for (int i = 0; i < 15; ++i)
            check.planes.emplace_back(rig.hidden("Copy" + std::to_string(i), &holder));
        // The holder is hidden while the list is filled, since the check starts when it becomes
        // active and needs all 15 copies by then.
        holder.setActive(true);
        rig.steps(2);
        for (int i = 0; i < 15; ++i) {
            // The handle gives null once its object is destroyed, so this tells removed copies
            // from hidden ones. The copy that is kept must also have been switched on.
            GameObject* copy = check.planes[static_cast<std::size_t>(i)].get();
            if (i == c.kept) {
                ASSERT_NE(copy, nullptr) << c.mode << "/" << c.level;
                EXPECT_TRUE(copy->activeSelf());
            } else {
                EXPECT_EQ(copy, nullptr) << c.mode << "/" << c.level << " plane " << i;
            }
        }
    }
}

TEST(Boxes, ABoxLeavingTheAreaIsHiddenAndTheCubesShowOnRequest) {
    WorldRig rig;
    rig.trigger("Area", {0, 50, 0}, {40, 40, 40}).addComponent<Boxcollect>();
    // The fuselage plays the box here. It starts inside the area, and the step below registers it
    // there, without which there would be nothing to leave.
    rig.fuselage->setTag("Box");
    rig.collector->setActive(false);
    rig.steps(1);
    rig.leave();
    EXPECT_FALSE(rig.fuselage->activeSelf());  // the box collider's own object goes

    GameObject& holder = rig.engine.createObject("Cubes");
    auto& cubes = holder.addComponent<activateCube>();
    cubes.cubes = {rig.hidden("Cube1"), rig.hidden("Cube2")};
    // One call shows every cube in the list.
    cubes.activateCube1();
    for (const auto& cube : cubes.cubes) EXPECT_TRUE(cube->activeSelf());
}

// The plane: a collider tagged "Player", or a collider of a body whose object is (the game's
// plane carries its colliders on its parts). Anything else leaves the triggers.
TEST(TutorialTriggers, OnlyThePlaneTakesThemAway) {
    struct Case {
        const char* plane;
        const char* part;
        bool taken;
    };
    for (const Case c : {Case{"Untagged", "Player", true}, Case{"Player", "Untagged", true},
                         Case{"Untagged", "checkCollector", false}}) {
        WorldRig rig;
        GameObject& first = rig.engine.createObject("Tut1");
        GameObject& second = rig.engine.createObject("Tut2");
        auto& trigger = rig.trigger("Trigger", {0, 50, 1000}).addComponent<triggernow>();
        trigger.tutTrigger = first;
        trigger.tutTrigger1 = second;
        // The collector is switched off so that the fuselage is the only collider to reach the
        // trigger, and the two tags set next decide the outcome. The rig tags the plane "Player"
        // by default, so that tag has to be replaced in each case.
        rig.collector->setActive(false);
        rig.plane->setTag(c.plane);
        rig.fuselage->setTag(c.part);
        rig.steps(1);
        rig.moveTo({0, 50, 1000});
        EXPECT_EQ(first.activeSelf(), !c.taken) << c.plane << " " << c.part;
        EXPECT_EQ(second.activeSelf(), !c.taken) << c.plane << " " << c.part;
    }
}

}  // namespace
