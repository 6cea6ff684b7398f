// The per-level lesson components: which lesson objects a level offers, by the markers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/gameplay/Level1Tutorial.h"
#include "game/gameplay/Level2Tutorial.h"
#include "game/gameplay/Level4Tutorial.h"
#include "game/gameplay/TutorialLevels.h"
#include "game/state/my_SaveData.h"

using engine::Engine;
using engine::GameObject;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The save data is one object shared between tests, so the level is read on construction and put
// back on destruction, even when an assertion ends the test early.
struct SavedLevel {
    int level = game::my_SaveData::Instance().CurrentLevel;
    ~SavedLevel() { game::my_SaveData::Instance().CurrentLevel = level; }
};

GameObject& object(Engine& e, const char* name, bool active) {
    GameObject& go = e.createObject(name);
    go.setActive(active);
    return go;
}

}  // namespace

TEST(TutorialLessons, EachLessonIsOfferedUntilItsMarkerIsSet) {
    struct Case {
        const char* marker;
        int value;
        bool offered;
    };
    // Only the value 1 withdraws a lesson: a stored 2 still offers the boost, so a plain check for
    // non-zero would fail here.
    const Case cases[] = {{"Level3Tutorial", 0, true},  {"Level3Tutorial", 1, false},
                          {"Level3Tutorial", 2, true},  {"Level2Tutorial", 0, true},
                          {"Level2Tutorial", 1, false}, {"Feulguide", 0, true},
                          {"Feulguide", 1, false}};
    for (const Case& c : cases) {
        // Both starting states are tried, so a lesson must really switch its objects on and off;
        // one that left them alone would fail half the runs.
        for (const bool initially : {true, false}) {
            // A new engine per run, so that no marker carries over from the run before.
            Engine e;
            e.store().setInt(c.marker, c.value);
            GameObject& boost = object(e, "Boost", initially);
            GameObject& down = object(e, "Down", initially);
            GameObject& left = object(e, "Left", initially);
            GameObject& right = object(e, "Right", initially);
            GameObject& fuel = object(e, "FuelCheckpoint", initially);
            GameObject& holder = e.createObject("Lessons");
            holder.addComponent<game::Level1Tutorial>().Boost = boost;
            auto& arrows = holder.addComponent<game::Level2Tutorial>();
            arrows.down = down;
            arrows.left = left;
            arrows.right = right;
            holder.addComponent<game::Level4Tutorial>().FeulCheckpoint = fuel;
            // The lessons act within this first frame, so their objects have to be assigned before
            // it.
            e.frame(kFrame);

            // The lessons of the other markers read theirs as absent: offered.
            const std::string m = c.marker;
            // With Level2Tutorial at 1, for example, only the three arrows go off; boost and fuel
            // are on.
            const bool boostOffered = m == "Level3Tutorial" ? c.offered : true;
            const bool arrowsOffered = m == "Level2Tutorial" ? c.offered : true;
            const bool fuelOffered = m == "Feulguide" ? c.offered : true;
            EXPECT_EQ(boost.activeSelf(), boostOffered) << m << " = " << c.value;
            for (GameObject* g : {&down, &left, &right})
                EXPECT_EQ(g->activeSelf(), arrowsOffered)
                    << m << " = " << c.value << " " << g->name();
            EXPECT_EQ(fuel.activeSelf(), fuelOffered) << m << " = " << c.value;
        }
    }
}

TEST(TutorialLessons, ALevelWithoutSomeLessonObjectsSkipsThem) {
    Engine e;
    GameObject& left = object(e, "Left", false);
    GameObject& holder = e.createObject("Lessons");
    // Only `left` is assigned: Boost, FeulCheckpoint and the other two arrows stay empty handles.
    // It starts inactive, so finding it active shows that the empty ones did not stop the lesson's
    // work.
    holder.addComponent<game::Level2Tutorial>().left = left;
    holder.addComponent<game::Level1Tutorial>();
    holder.addComponent<game::Level4Tutorial>();
    e.frame(kFrame);
    EXPECT_TRUE(left.activeSelf());
    // Skipping must also be silent: an error line in the log fails the test and prints its text.
    for (const auto& line : e.log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST(TutorialLessons, TheFirstTwoLevelsOfModeOnePickTheirRaceSteps) {
    struct Case {
        int mode, level;
        int tutorial1, tutorial2, slider;  // 1 on, 0 off, -1 kept
    };
    // Mode 1 shows one step at level 0 and the other at level 1, with the slider on in both; at
    // level 2, and in mode 2, nothing is touched.
    const Case cases[] = {{1, 0, 1, 0, 1},
                          {1, 1, 0, 1, 1},
                          {1, 2, -1, -1, -1},
                          {2, 0, -1, -1, -1},
                          {2, 1, -1, -1, -1}};
    // Declared outside the loops, so the level is restored once, after the last case has
    // overwritten it.
    SavedLevel saved;
    for (const Case& c : cases) {
        for (const bool initially : {true, false}) {
            Engine e;
            e.store().setInt("playMode", c.mode);
            game::my_SaveData::Instance().CurrentLevel = c.level;
            auto& levels = e.createObject("Tutorial").addComponent<game::TutorialLevels>();
            GameObject& t1 = object(e, "Tutorial1", initially);
            GameObject& t2 = object(e, "Tutorial2", initially);
            GameObject& slider = object(e, "Slider", initially);
            levels.tutorial1 = t1;
            levels.tutorial2 = t2;
            levels.slider = slider;
            e.frame(kFrame);
            // -1 yields the starting state, so a kept object is checked against both true and
            // false over the two runs.
            auto expected = [&](int v) { return v < 0 ? initially : v == 1; };
            EXPECT_EQ(t1.activeSelf(), expected(c.tutorial1)) << c.mode << "/" << c.level;
            EXPECT_EQ(t2.activeSelf(), expected(c.tutorial2)) << c.mode << "/" << c.level;
            EXPECT_EQ(slider.activeSelf(), expected(c.slider)) << c.mode << "/" << c.level;
        }
    }
}
