// The campaign's own rules and set pieces, in the real gameplay scene: a timed level's limit, fuel
// that the flight uses up, the pointer to the next ring, the offers of the story's completions,
// the supply drop over the flood, the shots that orbit, ride a balloon or cut between cameras,
// the in-air win, the end of the lessons and the plane on show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "content/route/LevelRoute.h"
#include "content/route/RouteFollower.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/HudUnderCutScene.h"
#include "game/gameplay/NextMarkerPointer.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraRotate.h"
#include "game/world/FuelBurn.h"
#include "game/world/LevelDeadline.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A level of the campaign, loaded as the level selection loads it, for a player who has had the
// first levels' lessons.
struct PlayedLevel {
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    Engine e;
    PlayedLevel(int mode, int level) {
        content::install(e);
        e.store().setInt("playMode", mode);
        for (const char* lessonDone : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
            e.store().setInt(lessonDone, 1);
        game::my_SaveData::Instance().CurrentLevel = level;
        e.loadScene("Gameplay1");
        frames(3);
    }
    PlayedLevel(const PlayedLevel&) = delete;
    PlayedLevel& operator=(const PlayedLevel&) = delete;
    ~PlayedLevel() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Runs until `done` holds; false if `limit` seconds of game time went by first.
    bool until(const std::function<bool()>& done, double limit) {
        const double end = e.clock().time() + limit;
        while (!done()) {
            if (e.clock().time() > end) return false;
            e.frame(kFrame);
        }
        return true;
    }
    content::RouteFollower& autopilot() {
        auto* follower =
            game::AeroplaneController::instance->getComponent<content::RouteFollower>();
        follower->setEnabled(true);
        return *follower;
    }
    game::gameManager& level() { return *game::gameManager::instance; }
    GameObject& at(const std::string& path) {
        GameObject* go = e.find(path);
        if (!go) throw std::runtime_error("no object at " + path);
        return *go;
    }
    bool shown(const std::string& path) {
        GameObject* go = e.find(path);
        return go && go->activeInHierarchy();
    }
    std::string text(const std::string& path) { return at(path).getComponent<Text>()->text; }
};

// The seventh story level is timed: its clock counts the flight from the moment the plane
// rolls, and when it runs out the level fails.
TEST(TimedLevels, TheClockCountsTheFlightAndFailsTheLevelWhenItRunsOut) {
    PlayedLevel p(1, 6);
    auto& limit = *p.at("Level/TimeLimit").getComponent<game::LevelDeadline>();
    EXPECT_EQ(p.text("Level/TimeLimit/Readout/Panel/TimeLeft"),
              "TIME LEFT " + game::LevelDeadline::clockText(limit.seconds));
    limit.seconds = 20.0f;
    // The opening holds the plane at its spawn; the flight, and its clock, start after it.
    ASSERT_TRUE(p.until([] { return !game::HudUnderCutScene::openingOnScreen(); }, 60));
    p.autopilot();
    p.seconds(10);
    EXPECT_NEAR(limit.elapsed, 10.0f, 2.0f);                      // less the moments it stood still
    EXPECT_TRUE(p.shown("Level/TimeLimit/Readout/Panel/Hurry"));  // the last 20 seconds
    ASSERT_TRUE(p.until([&] { return limit.expired; }, 15));
    EXPECT_TRUE(p.level().fail);
    EXPECT_EQ(p.text("Level/TimeLimit/Readout/Panel/TimeLeft"), "TIME UP");
    EXPECT_FALSE(p.shown("Level/TimeLimit/Readout/Panel/Hurry"));
    EXPECT_EQ(game::LevelDeadline::clockText(65.2f), "1:06");
    EXPECT_EQ(game::LevelDeadline::clockText(0.0f), "0:00");
}

// The fourth story level's tank runs down as it is flown and its fuel stops fill it again;
// without them it runs dry before the finish and the level fails.
TEST(FuelLevels, TheFlightUsesFuelTheStopsFillItAndWithoutThemTheLevelFails) {
    for (const bool stops : {true, false}) {
        PlayedLevel p(1, 3);
        const float full = p.level().currentFuel;
        if (!stops) {
            p.e.destroy(p.at("Level/FuelStop"));
            p.e.destroy(p.at("Level/FuelStop1"));
        }
        EXPECT_EQ(p.level().currentFuel, p.level().totalFeul[3]);
        content::RouteFollower& pilot = p.autopilot();
        float lowest = full;
        bool refilled = false;
        p.until(
            [&] {
                const float fuel = p.level().currentFuel;
                refilled |= fuel > lowest + 1000.0f;
                lowest = std::min(lowest, fuel);
                return pilot.finished || p.level().fail;
            },
            150);
        EXPECT_LT(lowest, full * 0.75f) << "the tank runs down";
        EXPECT_EQ(refilled, stops);
        EXPECT_EQ(p.level().fail, !stops) << (stops ? "with its stops" : "without them");
        EXPECT_EQ(pilot.finished, stops);
    }
}

TEST(NextMarkerPointer, PointsWhereTheMarkerLiesAndTellsItsDistance) {
    using P = game::NextMarkerPointer;
    struct Case {
        glm::vec3 local;
        std::string_view arrow;
    };
    for (const Case c :
         {Case{{0, 0, 100}, "◆"}, Case{{5, 3, 100}, "◆"}, Case{{100, 0, 100}, "→"},
          Case{{-100, 0, 100}, "←"}, Case{{0, 80, 100}, "↑"}, Case{{0, -80, 100}, "↓"},
          Case{{60, 60, 10}, "↗"}, Case{{-60, -60, 10}, "↙"}, Case{{0, 0, -100}, "↓"},
          Case{{50, 0, -100}, "→"}})
        EXPECT_EQ(P::arrowFor(c.local, 8.0f), c.arrow)
            << c.local.x << ", " << c.local.y << ", " << c.local.z;
    EXPECT_EQ(P::distanceLabel(846.0f), "850 M");
    EXPECT_EQ(P::distanceLabel(1840.0f), "1.8 KM");
}

// On the runway the pointer shows the first ring, dead ahead; it goes on to each next ring as the
// plane passes one, and away once the level is done.
TEST(NextMarkerPointer, FollowsTheRingChainToTheFinish) {
    PlayedLevel p(2, 0);
    auto& pointer = *p.at("RouteMarker").getComponent<game::NextMarkerPointer>();
    const auto& route = *p.at("Level").getComponent<content::LevelRoute>();
    EXPECT_EQ(pointer.markers.size(), route.checkpoints.size() + 1);  // the rings, the finish
    EXPECT_EQ(pointer.target->name(), "Checkpoint1");
    EXPECT_TRUE(p.shown("RouteMarker/Pointer"));
    // Ahead, a little above the middle of the view of the plane on the runway.
    const std::string arrow = p.text("RouteMarker/Pointer/Arrow");
    EXPECT_TRUE(arrow == "◆" || arrow == "↑") << arrow;
    EXPECT_EQ(p.text("RouteMarker/Pointer/Distance"), "1.8 KM");
    content::RouteFollower& pilot = p.autopilot();
    ASSERT_TRUE(p.until([&] { return pilot.passed >= 2; }, 30));  // the boost ring and one ring
    EXPECT_EQ(pointer.target->name(), "Checkpoint2");
    ASSERT_TRUE(p.until([&] { return pilot.finished; }, 120));
    p.frames(2);
    EXPECT_FALSE(pointer.target);
    EXPECT_FALSE(p.shown("RouteMarker/Pointer"));
}

// The story's completions: the second and third levels tell of the passenger plane still to be
// won, the fourth offers it; the first offers nothing more than its gift.
TEST(StoryOffers, TheSecondAndThirdLevelsTellOfThePassengerPlaneAndTheFourthOffersIt) {
    struct Case {
        int level;
        bool notice, craft;
        std::string message;
    };
    for (const Case& c :
         {Case{0, false, false, ""}, Case{1, true, false, "Play 2 more level to win this Reward"},
          Case{2, true, false, "Play 1 more level to win this Reward"}, Case{3, false, true, ""}}) {
        PlayedLevel p(1, c.level);
        p.level().levelCompleted();
        ASSERT_TRUE(p.until([&] { return p.shown("Results/CompletePanel"); }, 20)) << c.level;
        p.frames(2);
        EXPECT_EQ(p.shown("Results/PassengerOffer"), c.notice) << c.level;
        EXPECT_EQ(p.shown("Results/CraftOffer"), c.craft) << c.level;
        if (c.notice) {
            EXPECT_EQ(p.text("Results/PassengerOffer/Window/Message"), c.message);
        }
    }
}

// The rescue's flooded village: the crates drop as the plane comes up to it, fall under their
// parachutes, and those that miss the roofs sink and are gone.
TEST(SupplyDrop, TheCratesThatMissTheRoofsSinkAndAreGone) {
    PlayedLevel p(2, 4);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(p.shown("Level/Crate" + std::to_string(i)));
    content::RouteFollower& pilot = p.autopilot();
    ASSERT_TRUE(p.until([&] { return p.shown("Level/Crate1"); }, 120)) << "the drop was released";
    p.seconds(45);
    int landed = 0;
    for (int i = 1; i <= 6; ++i) landed += p.shown("Level/Crate" + std::to_string(i));
    EXPECT_EQ(landed, 3) << "three crates on the roofs, three sunk";
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(p.shown("Level/Crate" + std::to_string(i)));
    EXPECT_EQ(pilot.missed, 0);
}

// The flood's closing shot goes through its four cameras at its cuts.
TEST(CutSceneCameras, TheSupplyDropsClosingShotCutsThroughItsFourCameras) {
    PlayedLevel p(2, 4);
    const std::string shot = "rescueLevels/Level4/CutScenes/Closing1/";
    p.level().levelCompleted();
    p.seconds(1);
    EXPECT_TRUE(p.shown(shot + "Camera"));
    double at = 1.0;
    for (const auto& [cut, camera] :
         {std::pair{2.4, "Camera2"}, std::pair{4.8, "Camera3"}, std::pair{7.2, "Camera4"}}) {
        p.seconds(cut - at);
        at = cut;
        EXPECT_TRUE(p.shown(shot + camera)) << camera;
        EXPECT_FALSE(p.shown(shot + "Camera")) << camera;
    }
}

// The old Cub's opening circles her on the runway; the storm's opening shakes.
TEST(CutSceneCameras, AnOpeningOrbitsThePlaneAndAnotherShakes) {
    {
        PlayedLevel p(1, 5);
        GameObject& lens = p.at("tecTicalLevels/Level5/CutScenes/Opening1/Camera/Lens");
        const auto* orbit = lens.getComponent<game::CameraRotate>();
        ASSERT_NE(orbit, nullptr);
        EXPECT_EQ(orbit->targetObject.get(), &p.at("Planes/Plane0"));
        EXPECT_NEAR(glm::distance(lens.transform().position(),
                                  p.at("Planes/Plane0").transform().position()),
                    orbit->averageDistance, 3.0f);
    }
    {
        PlayedLevel p(1, 8);
        GameObject& lens = p.at("tecTicalLevels/Level8/CutScenes/Opening1/Camera/Lens");
        p.frames(2);
        const glm::vec3 first = lens.transform().localPosition();
        p.frames(1);
        EXPECT_NE(lens.transform().localPosition(), first) << "the lens shakes";
        EXPECT_LT(glm::length(lens.transform().localPosition()), 0.02f);
    }
}

// The air show's finish: the plane climbs away under a fixed camera, the closing shot rides a
// balloon's basket in place of the follow views, and the next shows the player's plane parked
// before the hangar.
TEST(AirShow, TheFinishClimbsAwayIsSeenFromABalloonAndShowsThePlaneOnShow) {
    PlayedLevel p(1, 15);
    EXPECT_TRUE(p.shown("Level/OnShow/Plane0"));  // the plane being flown, and only that one
    EXPECT_EQ(p.e.find("Level/OnShow/Plane1"), nullptr);
    content::RouteFollower& pilot = p.autopilot();
    ASSERT_TRUE(p.until([&] { return p.level().showingCutScene; }, 260));
    EXPECT_EQ(pilot.missed, 0);
    p.frames(2);
    EXPECT_TRUE(p.shown("Level/AirShowWin/StaticCam"));
    EXPECT_TRUE(game::AeroplaneController::instance->checkCutscene) << "the climb away";
    EXPECT_TRUE(p.shown("tecTicalLevels/Level15/CutScenes/Closing1/Camera"));
    EXPECT_FALSE(p.shown("Cameras")) << "the balloon's view instead of the follow views";
    ASSERT_TRUE(p.until([&] { return p.shown("tecTicalLevels/Level15/CutScenes/Closing2"); }, 10));
    EXPECT_FALSE(p.shown("tecTicalLevels/Level15/CutScenes/Closing1/Camera"));
}

// Past the first level's lessons, what is left of them goes, so that a route coming back past
// the start does not stop for them again.
TEST(Lessons, TheFirstLevelsLessonsGoOnceThePlaneIsPastThem) {
    PlayedLevel p(1, 0);
    EXPECT_TRUE(p.shown("Level/BoostLesson") || p.e.find("Level/BoostLesson"));
    content::RouteFollower& pilot = p.autopilot();
    ASSERT_TRUE(p.until([&] { return pilot.passed >= 4; }, 60));
    EXPECT_FALSE(p.shown("Level/ArrowLesson"));
    EXPECT_FALSE(p.shown("Level/BoostLesson"));
}

}  // namespace
