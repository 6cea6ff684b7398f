#include <gtest/gtest.h>

#include "content/route/LevelRoute.h"
#include "content/route/RouteFollower.h"
#include "engine/core/Engine.h"
#include "game/flight/AeroplaneAiControl.h"
#include "game/flight/AeroplaneUserControl2Axis.h"
#include "game/flight/FlightTestSupport.h"

using namespace engine;
using namespace game;
using content::LevelRoute;
using content::RouteFollower;

namespace {

// A route of three rings (radius 30, facing +z) and a finish gate, and a plane that the test
// moves by hand: its body is kinematic, so the autopilot's forces do not move it.
struct Route : flighttest::FlightRig {
    LevelRoute* route = nullptr;
    RouteFollower* follower = nullptr;
    AeroplaneAiControl* pilotAi = nullptr;
    AeroplaneUserControl2Axis* manual = nullptr;
    Route() {
        GameObject& root = engine.createObject("Level");
        route = &root.addComponent<LevelRoute>();
        for (const float z : {100.0f, 200.0f, 300.0f}) {
            GameObject& ring = engine.createObject("Ring" + std::to_string(int(z)), &root);
            ring.transform().setPosition({0, 50, z});
            route->markers.emplace_back(ring);
            route->radii.push_back(30.0f);
        }
        GameObject& finish = engine.createObject("Finish", &root);
        finish.transform().setPosition({0, 50, 400});
        route->finish = finish;
        route->finishSize = {100, 60, 20};

        makePlane({0, 50, 0}, false, false);
        body->setIsKinematic(true);
        flight->m_MaxEnginePower = 0.0f;  // with power the flight model makes the body dynamic
        manual = &plane.addComponent<AeroplaneUserControl2Axis>();
        pilotAi = &plane.addComponent<AeroplaneAiControl>();
        pilotAi->setEnabled(false);
        follower = &plane.addComponent<RouteFollower>();
        follower->setEnabled(false);
        steps(1);
    }
    GameObject* ring(int i) const { return route->markers[static_cast<std::size_t>(i)].get(); }
    void flyTo(glm::vec3 to, int count = 20) {
        const glm::vec3 from = plane.transform().position();
        for (int i = 1; i <= count; ++i) {
            plane.transform().setPosition(glm::mix(from, to, float(i) / float(count)));
            steps(1);
        }
    }
};

TEST(RouteFollower, TakesTheControlsAndAimsAtEachNextMarkerInTurn) {
    Route r;
    r.follower->setEnabled(true);
    EXPECT_EQ(r.follower->route.get(), r.route);  // found in the world
    EXPECT_FALSE(r.manual->enabled());
    EXPECT_TRUE(r.pilotAi->enabled());
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(0));

    r.flyTo({10, 55, 150});  // through the first ring, 11 m off its centre
    EXPECT_EQ(r.follower->passed, 1);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(1));
    r.flyTo({65, 50, 250});  // crosses the second ring's plane 37.5 m off its centre
    EXPECT_EQ(r.follower->passed, 1);
    EXPECT_EQ(r.follower->missed, 1);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(2));
    r.flyTo({0, 50, 280});
    r.flyTo({0, 50, 350});
    EXPECT_EQ(r.follower->passed, 2);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.route->finish.get());
    EXPECT_FALSE(r.follower->finished);
    r.flyTo({45, 50, 400});
    EXPECT_TRUE(r.follower->finished);

    r.follower->setEnabled(false);
    EXPECT_TRUE(r.manual->enabled());
    EXPECT_FALSE(r.pilotAi->enabled());
}

TEST(RouteFollower, FlyingBackThroughARingDoesNotCountIt) {
    Route r;
    r.follower->setEnabled(true);
    r.plane.transform().setPosition({0, 50, 150});  // already beyond the first ring
    r.steps(1);
    r.flyTo({0, 50, 50});  // back through it the wrong way
    EXPECT_EQ(r.follower->passed, 0);
    EXPECT_EQ(r.follower->next, 0);
    r.flyTo({0, 50, 120});
    EXPECT_EQ(r.follower->passed, 1);
}

// A chain shows each ring once the one before it is passed: the follower flies at the first
// ring that is shown, and skips one that is taken away before it gets there.
TEST(RouteFollower, AimsAtTheNextShownMarker) {
    Route r;
    r.ring(1)->setActive(false);
    r.follower->setEnabled(true);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(0));
    r.flyTo({0, 50, 150});
    EXPECT_EQ(r.follower->passed, 1);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(2));  // the second ring is hidden

    r.ring(1)->setActive(true);  // shown again: it is ahead of the aimed ring, so aimed first
    r.steps(1);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(1));
    r.flyTo({0, 50, 250});
    EXPECT_EQ(r.follower->passed, 2);

    // Nothing shown ahead: the follower keeps to the next ring in order.
    r.ring(2)->setActive(false);
    r.steps(1);
    EXPECT_EQ(r.pilotAi->m_Target.get(), r.ring(2));
}

}  // namespace
