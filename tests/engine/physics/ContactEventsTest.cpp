/*
 * Checks which collision events reach the objects and what they carry. EventLog components write
 * to one shared journal, so the order between objects is tested too, while each log's own contacts
 * list holds the details its object heard. The two sides of a contact see mirrored data: the
 * relative velocity is the hearer's minus the other's, and the normal points from the other
 * collider towards the hearer's own. Step counts are chosen so that the touch falls within the
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;

namespace {

using ContactEvents = PhysicsTest;

TEST_F(ContactEvents, ALandingEntersOnceRestingStaysQuietAndLiftingExits) {
    BoxCollider& floor = ground();
    EventLog& groundLog = log(floor.gameObject(), "ground");
    GameObject& crate = object("Crate", {0.0f, 2.0f, 0.0f});
    BoxCollider& crateBox = box(crate, {1.0f, 1.0f, 1.0f});
    Rigidbody& rb = crate.addComponent<Rigidbody>();
    EventLog& crateLog = log(crate, "crate");
    steps(100);  // falls for about half a second, then rests for the rest
    EXPECT_THAT(journal, ElementsAre("ground.collisionEnter:Crate", "crate.collisionEnter:Ground"));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);

    ASSERT_EQ(crateLog.contacts.size(), 1u);
    // This refers into a vector that grows when the exit arrives, so it must not be used after the
    // teleport further down.
    const EventLog::Contact& landing = crateLog.contacts[0];
    EXPECT_EQ(landing.collider, &floor);
    EXPECT_EQ(landing.rigidbody, nullptr);
    EXPECT_EQ(landing.gameObject, &floor.gameObject());
    // It met the ground at about √(2 g × 1.5 m) going down; relative velocity is its own.
    EXPECT_NEAR(landing.relativeVelocity.y, -std::sqrt(2.0f * kGravity * 1.5f), 0.3f);
    ASSERT_FALSE(landing.contacts.empty());
    for (const ContactPoint& p : landing.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // pushing the crate up
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider, &crateBox);
        EXPECT_EQ(p.otherCollider, &floor);
    }
    ASSERT_EQ(groundLog.contacts.size(), 1u);
    EXPECT_EQ(groundLog.contacts[0].rigidbody, &rb);
    // The same landing from the ground's side: 0 minus about -5.42 m/s, so the sign flips. The
    // tolerance of 0.3 is more than one step's change in speed, 9.81 × 0.02 ≈ 0.2.
    EXPECT_NEAR(groundLog.contacts[0].relativeVelocity.y, std::sqrt(2.0f * kGravity * 1.5f), 0.3f);
    EXPECT_NEAR(groundLog.contacts[0].contacts.front().normal.y, -1.0f, 1e-3f);

    // Clearing the journal leaves the logs' contacts in place, which is why the exit is read with
    // back() below.
    journal.clear();
    // The crate's underside is now 4.5 m up, too high to land again within two steps, so just the
    // exits are written.
    crate.transform().setPosition({0.0f, 5.0f, 0.0f});
    steps(2);
    EXPECT_THAT(journal, ElementsAre("ground.collisionExit:Crate", "crate.collisionExit:Ground"));
    EXPECT_TRUE(crateLog.contacts.back().contacts.empty());
}

TEST_F(ContactEvents, ABodyOfSeveralPartsRestsWithoutLosingItsContacts) {
    BoxCollider& floor = ground();
    log(floor.gameObject(), "ground");
    GameObject& cart = object("Cart", {0.0f, 1.0f, 0.0f});
    cart.addComponent<Rigidbody>().setMass(100.0f);
    GameObject& bed = object("Bed", {0.0f, 1.6f, 0.0f}, &cart);
    // The bed's underside is at 1.6 - 0.3 = 1.3, level with the tops of the wheels, so it stays
    // clear of the ground and the three spheres carry the cart.
    box(bed, {1.0f, 0.6f, 4.0f});
    for (float x : {-1.0f, 1.0f}) {
        GameObject& wheel = object("Wheel", {x, 1.0f, 1.0f}, &cart);
        wheel.addComponent<SphereCollider>().setRadius(0.3f);
    }
    GameObject& tail = object("Wheel", {0.0f, 1.0f, -1.5f}, &cart);
    tail.addComponent<SphereCollider>().setRadius(0.3f);
    steps(100);
    float fastest = 0.0f;
    // Twenty seconds of rest, after two for falling and settling: a contact lost and found again
    // would add events or raise the top speed.
    for (int i = 0; i < 1000; ++i) {
        steps(1);
        fastest = std::max(fastest, glm::length(cart.getComponent<Rigidbody>()->velocity()));
    }
    EXPECT_LT(fastest, 0.01f);
    // The ground hears one enter per wheel and not one per body.
    EXPECT_EQ(entries("collisionEnter").size(), 3u);
    EXPECT_TRUE(entries("collisionExit").empty());
}

TEST_F(ContactEvents, KinematicBodiesTouchingStaticSceneryReportNothing) {
    BoxCollider& floor = ground();
    log(floor.gameObject(), "ground");
    GameObject& lift = object("Lift", {0.0f, 0.2f, 0.0f});  // sunk into the ground
    // The box spans y = -0.3 to 0.7, so it overlaps the ground from the start.
    box(lift, {1.0f, 1.0f, 1.0f});
    lift.addComponent<Rigidbody>().setIsKinematic(true);
    steps(5);
    EXPECT_TRUE(journal.empty());

    // A dynamic body landing on the kinematic one does report.
    Rigidbody& rider = ball("Rider", {0.0f, 1.5f, 0.0f});
    log(rider.gameObject(), "rider");
    // The ball's underside drops from 1.0 to the lift's top at 0.7, which takes about 13 of these
    // steps.
    steps(30);
    EXPECT_THAT(journal, ElementsAre("rider.collisionEnter:Lift"));
}

TEST_F(ContactEvents, TwoBodiesHearEachOther) {
    Rigidbody& left = ball("Left", {-1.0f, 0.0f, 0.0f}, false);
    Rigidbody& right = ball("Right", {1.0f, 0.0f, 0.0f}, false);
    log(left.gameObject(), "left");
    log(right.gameObject(), "right");
    left.setVelocity({2.0f, 0.0f, 0.0f});
    right.setVelocity({-2.0f, 0.0f, 0.0f});
    // The surfaces start 1 m apart and close at 4 m/s, so they meet after about 13 steps.
    steps(30);
    ASSERT_THAT(entries("collisionEnter"),
                ElementsAre("left.collisionEnter:Right", "right.collisionEnter:Left"));
    const auto& leftSide = left.gameObject().getComponent<EventLog>()->contacts.front();
    EXPECT_EQ(leftSide.rigidbody, &right);
    // Own velocity minus the other's: 2 - (-2) = 4.
    EXPECT_NEAR(leftSide.relativeVelocity.x, 4.0f, 1e-3f);
    EXPECT_LT(leftSide.contacts.front().normal.x, -0.99f);  // the right ball pushes it back
}

}  // namespace
