/*
 * Checks which trigger events a step sends, to whom and in what order. log() puts a recording
 * handler on an object; it writes entries such as "gate.triggerEnter:Plane" (label, event, the
 * other object's name) to the shared journal, which the tests compare with an expected list. A
 * pair of colliders gives an enter in the first step that finds it overlapping, a stay in each
 * later one and an exit once the two move apart. Taking one of them out of the world ends the pair
 * without an exit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;

namespace {

using TriggerEvents = PhysicsTest;

// Hides its own object when something enters.
struct Hider : Script<Hider> {
    static constexpr std::string_view typeName = "Hider";
    void onTriggerEnter(Collider&) override { gameObject().setActive(false); }
};

// count must not be negative: the cast to an unsigned type would make it a huge length.
std::vector<std::string> repeated(const std::string& entry, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), entry);
}

TEST_F(TriggerEvents, EnterOnceStayEachStepExitOnceOverAPassThrough) {
    GameObject& gate = object("Gate");
    box(gate, {2.0f, 2.0f, 2.0f}, true);
    log(gate, "gate");
    // A ball of radius 0.5 crossing at 5 m/s: it overlaps the gate while |x| < 1.5, which the
    // steps starting at x = -1.45, -1.35, ..., 1.45 see: 30 steps.
    Rigidbody& plane = ball("Plane", {-5.05f, 0.0f, 0.0f}, false);
    log(plane.gameObject(), "plane");
    plane.setVelocity({5.0f, 0.0f, 0.0f});
    steps(120);

    std::vector<std::string> gateSide;
    std::vector<std::string> planeSide;
    // Both sides write to the one journal in turn, so they are parted by label to check each
    // sequence alone.
    for (const auto& e : journal) (e.starts_with("gate.") ? gateSide : planeSide).push_back(e);
    std::vector<std::string> expected{"gate.triggerEnter:Plane"};
    const auto stays = repeated("gate.triggerStay:Plane", 29);
    expected.insert(expected.end(), stays.begin(), stays.end());
    expected.push_back("gate.triggerExit:Plane");
    EXPECT_EQ(gateSide, expected);
    // One enter, 29 stays and one exit. ASSERT ends the test on a mismatch, so front() and back()
    // are not called on an empty list.
    ASSERT_EQ(planeSide.size(), 31u);
    EXPECT_EQ(planeSide.front(), "plane.triggerEnter:Gate");
    EXPECT_EQ(planeSide.back(), "plane.triggerExit:Gate");
    // Within a step the gate, created first, hears first.
    EXPECT_EQ(journal[0], "gate.triggerEnter:Plane");
    EXPECT_EQ(journal[1], "plane.triggerEnter:Gate");
}

TEST_F(TriggerEvents, AChildCollidersEventsReachTheBodysObjectToo) {
    GameObject& fuel = object("Fuel", {0.0f, 0.0f, 10.0f});
    box(fuel, {4.0f, 4.0f, 4.0f}, true);
    log(fuel, "fuel");
    GameObject& plane = object("Plane", {0.0f, 0.0f, 5.0f});
    auto& rb = plane.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    log(plane, "plane");
    // The body is on the parent and the trigger on this child. The fuel covers z from 8 to 12, out
    // of reach from z = 5 until the parent is moved and takes the child along.
    GameObject& collector = object("Collector", {0.0f, 0.0f, 5.0f}, &plane);
    collector.addComponent<SphereCollider>().setIsTrigger(true);
    log(collector, "collector");
    steps(1);
    rb.transform().setPosition({0.0f, 0.0f, 10.0f});  // into the volume
    steps(2);
    // The fuel is told the name of the collider's object, not the body's. On the other side the
    // collider's own object hears first, then the body's.
    EXPECT_THAT(entries("triggerEnter"),
                ElementsAre("fuel.triggerEnter:Collector", "collector.triggerEnter:Fuel",
                            "plane.triggerEnter:Fuel"));
    EXPECT_EQ(collector.getComponent<SphereCollider>()->attachedRigidbody(), &rb);
}

TEST_F(TriggerEvents, EachColliderOfABodyMakesItsOwnPair) {
    GameObject& fuel = object("Fuel");
    box(fuel, {6.0f, 6.0f, 6.0f}, true);
    log(fuel, "fuel");
    GameObject& plane = object("Plane");
    plane.addComponent<Rigidbody>().setUseGravity(false);
    box(plane, {1.0f, 1.0f, 1.0f});
    log(plane, "plane");
    GameObject& wing = object("Wing", {1.0f, 0.0f, 0.0f}, &plane);
    // The wing has no log of its own. Its pair shows in the plane's second entry, because the
    // body's object also hears events of colliders on its children.
    box(wing, {1.0f, 0.2f, 1.0f});
    steps(1);
    EXPECT_THAT(entries("triggerEnter"),
                ElementsAre("fuel.triggerEnter:Plane", "plane.triggerEnter:Fuel",
                            "fuel.triggerEnter:Wing", "plane.triggerEnter:Fuel"));
}

// The three objects overlap at the origin, solid against trigger and trigger against trigger, but
// none has a Rigidbody, so no pair is reported.
TEST_F(TriggerEvents, NothingHappensBetweenStaticColliders) {
    GameObject& volume = object("Volume");
    box(volume, {4.0f, 4.0f, 4.0f}, true);
    log(volume, "volume");
    GameObject& wall = object("Wall");
    box(wall, {1.0f, 1.0f, 1.0f});
    log(wall, "wall");
    GameObject& other = object("OtherVolume");
    box(other, {2.0f, 2.0f, 2.0f}, true);
    log(other, "other");
    steps(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerEvents, TwoTriggersCountWhenOneHasABody) {
    GameObject& volume = object("Volume");
    box(volume, {4.0f, 4.0f, 4.0f}, true);
    log(volume, "volume");
    GameObject& probe = object("Probe");
    probe.addComponent<SphereCollider>().setIsTrigger(true);
    // One body in the pair is enough, even a kinematic one that stays where it is.
    probe.addComponent<Rigidbody>().setIsKinematic(true);
    steps(2);
    EXPECT_THAT(journal, ElementsAre("volume.triggerEnter:Probe", "volume.triggerStay:Probe"));
}

TEST_F(TriggerEvents, ExitsComeBeforeEntersWithinAStep) {
    GameObject& first = object("First");  // its pairs sort before the second's
    box(first, {2.0f, 2.0f, 2.0f}, true);
    GameObject& second = object("Second", {10.0f, 0.0f, 0.0f});
    box(second, {2.0f, 2.0f, 2.0f}, true);
    Rigidbody& ballBody = ball("Ball", {10.0f, 0.0f, 0.0f}, false);
    log(ballBody.gameObject(), "ball");
    steps(1);
    // The ball leaves Second and enters First in the same step. By creation order alone First's
    // enter would come ahead, so the expected list shows that exits go first.
    ballBody.transform().setPosition(glm::vec3(0.0f));
    // Drops the enter that the first step wrote for Second.
    journal.clear();
    steps(1);
    EXPECT_THAT(journal, ElementsAre("ball.triggerExit:Second", "ball.triggerEnter:First"));
}

// Pairs follow the creation order of A, B and C, and within a pair the object created earlier
// hears first, so the ball's entries alternate with the volumes'.
TEST_F(TriggerEvents, PairsAreDeliveredInCreationOrder) {
    for (const char* name : {"A", "B", "C"}) {
        GameObject& g = object(name);
        box(g, {3.0f, 3.0f, 3.0f}, true);
        log(g, name);
    }
    Rigidbody& ballBody = ball("Ball", glm::vec3(0.0f), false);
    log(ballBody.gameObject(), "ball");
    steps(1);
    EXPECT_THAT(journal,
                ElementsAre("A.triggerEnter:Ball", "ball.triggerEnter:A", "B.triggerEnter:Ball",
                            "ball.triggerEnter:B", "C.triggerEnter:Ball", "ball.triggerEnter:C"));
}

struct Leaving {
    const char* how;
    std::function<void(Engine&, GameObject& ball, GameObject& gate)> leave;
    std::function<void(GameObject& ball, GameObject& gate)> comeBack;  // empty: cannot
    // Destruction is carried out at the end of the frame: that frame's step still sees it.
    bool atEndOfFrame = false;
};

class LeavingTheWorld : public PhysicsTest, public ::testing::WithParamInterface<Leaving> {};

// The first two steps set up a live overlap. After leaving, three steps must bring no exit; where
// destruction waits for the end of the frame, the first of them still gives one stay. Coming back
// must give an enter and not a stay, which shows that the old overlap was forgotten.
TEST_P(LeavingTheWorld, EndsOverlapsWithoutExitAndComingBackEntersAgain) {
    GameObject& gate = object("Gate");
    box(gate, {4.0f, 4.0f, 4.0f}, true);
    log(gate, "gate");
    Rigidbody& rb = ball("Ball", glm::vec3(0.0f), false);
    steps(2);
    ASSERT_THAT(journal, ElementsAre("gate.triggerEnter:Ball", "gate.triggerStay:Ball"));
    journal.clear();

    GetParam().leave(engine, rb.gameObject(), gate);
    steps(3);
    if (GetParam().atEndOfFrame) {
        EXPECT_THAT(journal, ElementsAre("gate.triggerStay:Ball")) << GetParam().how;
    } else {
        EXPECT_TRUE(journal.empty()) << GetParam().how << ": " << ::testing::PrintToString(journal);
    }
    // The destroying cases pass nullptr, which makes an empty std::function that tests as false.
    if (!GetParam().comeBack) return;
    GetParam().comeBack(rb.gameObject(), gate);
    steps(1);
    EXPECT_THAT(journal, ElementsAre("gate.triggerEnter:Ball")) << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheWorld,
    ::testing::Values(
        Leaving{"deactivating the body's object",
                [](Engine&, GameObject& b, GameObject&) { b.setActive(false); },
                [](GameObject& b, GameObject&) { b.setActive(true); }},
        Leaving{"deactivating the volume",
                [](Engine&, GameObject&, GameObject& g) { g.setActive(false); },
                [](GameObject&, GameObject& g) { g.setActive(true); }},
        Leaving{
            "disabling the volume's collider",
            [](Engine&, GameObject&, GameObject& g) {
                g.getComponent<BoxCollider>()->setEnabled(false);
            },
            [](GameObject&, GameObject& g) { g.getComponent<BoxCollider>()->setEnabled(true); }},
        Leaving{"disabling the rigid body",
                [](Engine&, GameObject& b, GameObject&) {
                    // Only the body is switched off here; the ball's object stays active and its
                    // collider is not touched.
                    b.getComponent<Rigidbody>()->setEnabled(false);
                },
                [](GameObject& b, GameObject&) { b.getComponent<Rigidbody>()->setEnabled(true); }},
        Leaving{
            "destroying the rigid body",
            [](Engine& e, GameObject& b, GameObject&) { e.destroy(*b.getComponent<Rigidbody>()); },
            nullptr, true},
        Leaving{"destroying the body's object",
                [](Engine& e, GameObject& b, GameObject&) { e.destroy(b); }, nullptr, true}));

TEST_F(TriggerEvents, AHandlersExceptionIsLoggedAndTheOtherHandlersStillRun) {
    GameObject& gate = object("Gate");
    box(gate, {4.0f, 4.0f, 4.0f}, true);
    // The entry is written before the exception leaves the handler, so it still appears in the
    // journal below. Throwing does not shut the handler out either: it gets its stay in the next
    // step.
    log(gate, "first").throwOnEnter = true;
    log(gate, "second");
    Rigidbody& rb = ball("Ball", glm::vec3(0.0f), false);
    log(rb.gameObject(), "ball");
    steps(2);
    // The message names the handler's class and method, the object it is on and the exception's
    // own text.
    EXPECT_TRUE(engine.log().contains(
        "exception in EventLog.onTriggerEnter on 'Gate': index 5 is out of range"));
    EXPECT_THAT(journal, ElementsAre("first.triggerEnter:Ball", "second.triggerEnter:Ball",
                                     "ball.triggerEnter:Gate", "first.triggerStay:Ball",
                                     "second.triggerStay:Ball", "ball.triggerStay:Gate"));
}

TEST_F(TriggerEvents, DisabledBehavioursOnActiveObjectsStillHearThem) {
    GameObject& gate = object("Gate");
    box(gate, {4.0f, 4.0f, 4.0f}, true);
    // Disabling the handler does not stop its events as long as its object is active.
    log(gate, "gate").setEnabled(false);
    ball("Ball", glm::vec3(0.0f), false);
    steps(1);
    EXPECT_THAT(journal, ElementsAre("gate.triggerEnter:Ball"));
}

TEST_F(TriggerEvents, AReceiverTakenOutOfTheWorldHearsNothingMoreThatStep) {
    GameObject& gate = object("Gate");
    box(gate, {4.0f, 4.0f, 4.0f}, true);
    // The first handler hides its own volume, as a tutorial marker does.
    gate.addComponent<Hider>();
    // Added after the Hider and so called after it: by then the gate is inactive and this log is
    // passed over.
    log(gate, "gate");
    Rigidbody& rb = ball("Ball", glm::vec3(0.0f), false);
    log(rb.gameObject(), "ball");
    // The two later steps add nothing, since the hidden gate gives neither a stay nor an exit.
    steps(3);
    // The ball still hears the volume it met in that step; the volume's other handler does not.
    EXPECT_THAT(journal, ElementsAre("ball.triggerEnter:Gate"));
}

}  // namespace
