// The tutorial overlay: what its first frame prepares on each level, and what its buttons do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "game/gameplay/UITutorial.h"

using namespace gameplaytest;
using engine::GameObject;
using engine::Handle;
using engine::Time;
using game::UITutorial;

namespace {

// Keep stands for the state the object had before the first frame or button press, so it is tested
// with both starting states.
enum class Expect { On, Off, Keep };

using OverlayField = Handle<GameObject> UITutorial::*;
// Pairs each overlay object's name with its member pointer, so that the rig can create, assign and
// look up the objects in loops. A field left out here would be neither assigned nor checked.
const std::vector<std::pair<std::string, OverlayField>>& overlayFields() {
    using U = UITutorial;
    static const std::vector<std::pair<std::string, OverlayField>> fields = {
        {"tutorialLvl1", &U::tutorialLvl1},
        {"raceSlider", &U::raceSlider},
        {"upBtn", &U::upBtn},
        {"downBtn", &U::downBtn},
        {"Nitro", &U::Nitro},
        {"finger", &U::finger},
        {"tutorialLvl2", &U::tutorialLvl2},
        {"raceSlider2", &U::raceSlider2},
        {"downBtn2", &U::downBtn2},
        {"leftBtn2", &U::leftBtn2},
        {"rightBtn2", &U::rightBtn2},
        {"Nitro2", &U::Nitro2},
        {"tutorialLvl3", &U::tutorialLvl3},
        {"feulPannel", &U::feulPannel}};
    return fields;
}

using ControlField = Handle<GameObject> game::gameManager::*;
// The same table for the level's control buttons. Its names must match kControls, which the tests
// walk and pass to named().
const std::vector<std::pair<std::string, ControlField>>& controlFields() {
    using G = game::gameManager;
    static const std::vector<std::pair<std::string, ControlField>> fields = {
        {"UpArrowBtn", &G::UpArrowBtn},
        {"downArrowBtn", &G::downArrowBtn},
        {"leftArrowBtn", &G::leftArrowBtn},
        {"rightArrowBtn", &G::rightArrowBtn},
        {"joyStickBtn", &G::joyStickBtn}};
    return fields;
}

// The gameplay rig of a level with the tutorial overlay, every object of which (and every
// control button) starts `initially` active or not, and the markers given. The overlay starts
// on the same first frame as the level.
struct OverlayRig {
    LevelPlayRig play;
    UITutorial* overlay = nullptr;

    // The level rig's third argument is 6 only for mode 1, level 1, the number the second-level
    // cases later expect in CurrentPlayer.
    OverlayRig(int mode, int level, bool initially, int arrowsDone = 0, int boostShown = 0)
        : play(mode, level, mode == 1 && level == 1 ? 6 : 0) {
        // The markers go into the store before the level is built, so the first frame already
        // finds them.
        play.store().setInt("Level2Tutorial", arrowsDone);
        play.store().setInt("Level3Tutorial", boostShown);
        play.build([&](game::gameManager& g) {
            for (const auto& [name, field] : controlFields()) (g.*field)->setActive(initially);
        });
        // The component is enabled as it is added, while its handles are still empty; they are
        // filled before begin runs the first frame.
        overlay = &play.object("Tutorial", true).addComponent<UITutorial>();
        for (const auto& [name, field] : overlayFields())
            overlay->*field = play.object(name, initially);
        play.begin();
    }
    // Searches the overlay's objects, then the level's buttons; an unknown name throws instead of
    // returning some other object.
    GameObject& named(const std::string& name) {
        for (const auto& [n, field] : overlayFields())
            if (n == name) return *(overlay->*field);
        for (const auto& [n, field] : controlFields())
            if (n == name) return *(play.level->*field);
        throw std::out_of_range(name);
    }
};

const std::vector<std::string> kControls = {"UpArrowBtn", "downArrowBtn", "leftArrowBtn",
                                            "rightArrowBtn", "joyStickBtn"};

struct StartCase {
    const char* what;
    int mode, level, arrowsDone, boostShown;
    std::map<std::string, Expect> changes;  // every other object keeps its scene state
    // CurrentPlayer after the first frame; it is reset to 0 before each run.
    int currentPlayer;
};

// Takes the map by value and adds the five control buttons to it, overwriting an entry of the same
// name.
std::map<std::string, Expect> withControls(Expect e, std::map<std::string, Expect> m) {
    for (const std::string& c : kControls) m[c] = e;
    return m;
}

}  // namespace

TEST(TutorialOverlay, FirstFramePreparesTheLessonOfTheLevel) {
    using E = Expect;
    const std::map<std::string, Expect> boostWaits = {{"Nitro", E::Off}, {"Nitro2", E::Off}};
    // When the arrow lessons are due, the first two levels of mode 1 set the control buttons as
    // well; elsewhere at most the two Nitro objects go off. The fourth level changes nothing, even
    // with both markers at 0.
    const StartCase cases[] = {
        {"first level, new player", 1, 0, 0, 0,
         withControls(E::Off, {{"tutorialLvl1", E::On},
                               {"raceSlider", E::On},
                               {"upBtn", E::Off},
                               {"finger", E::Off},
                               {"Nitro", E::Off},
                               {"Nitro2", E::Off}}),
         0},
        {"second level, new player", 1, 1, 0, 0,
         withControls(E::On, {{"raceSlider2", E::On},
                              {"downBtn2", E::Off},
                              {"rightBtn2", E::Off},
                              {"leftBtn2", E::Off},
                              {"Nitro2", E::Off},
                              {"Nitro", E::Off}}),
         6},
        {"second level, boost lesson shown", 1, 1, 0, 1,
         withControls(E::On, {{"raceSlider2", E::On},
                              {"downBtn2", E::Off},
                              {"rightBtn2", E::Off},
                              {"leftBtn2", E::Off},
                              {"Nitro2", E::Off}}),
         6},
        {"first level, arrow lessons over", 1, 0, 1, 0, boostWaits, 0},
        {"first level, every lesson over", 1, 0, 1, 1, {}, 0},
        {"second level, every lesson over", 1, 1, 1, 1, {}, 0},
        {"third level, boost lesson due", 1, 2, 0, 0, boostWaits, 0},
        {"third level, boost lesson shown", 1, 2, 0, 1, {}, 0},
        {"fourth level", 1, 3, 0, 0, {}, 0},
        {"mode 2, first level", 2, 0, 0, 0, boostWaits, 0},
        {"mode 2, second level", 2, 1, 0, 0, boostWaits, 0},
    };
    for (const StartCase& c : cases) {
        for (const bool initially : {true, false}) {
            // Reset before the rig is built, so a 6 found later was written during this run and
            // not left by the last one.
            game::my_SaveData::Instance().CurrentPlayer = 0;
            OverlayRig rig(c.mode, c.level, initially, c.arrowsDone, c.boostShown);
            EXPECT_EQ(UITutorial::Instance.get(), rig.overlay) << c.what;
            // The five controls and the fourteen overlay objects are all checked, so an unexpected
            // change to an unlisted one fails too.
            std::vector<std::string> names = kControls;
            for (const auto& [name, field] : overlayFields()) names.push_back(name);
            for (const std::string& name : names) {
                // A name missing from the case's table means Keep: the object must still be in its
                // starting state.
                const auto it = c.changes.find(name);
                const Expect e = it == c.changes.end() ? Expect::Keep : it->second;
                const bool expected = e == Expect::Keep ? initially : e == Expect::On;
                EXPECT_EQ(rig.named(name).activeSelf(), expected)
                    << c.what << ": " << name << " (scene state " << initially << ")";
            }
            EXPECT_EQ(game::my_SaveData::Instance().CurrentPlayer, c.currentPlayer) << c.what;
        }
    }
    // The save data outlives this test, so the 6 is cleared for those that follow.
    game::my_SaveData::Instance().CurrentPlayer = 0;
}

TEST(TutorialOverlay, ButtonsResumeTheGameAndHandTheControlsOver) {
    using E = Expect;
    struct ButtonCase {
        const char* operation;
        std::map<std::string, Expect> changes;
    };
    // upFunc hands over all five controls, while the other three each enable only their own arrow.
    // downFunc also hides the objects of both lessons, tutorialLvl1 and tutorialLvl2.
    const ButtonCase cases[] = {
        {"upFunc", withControls(E::On, {{"tutorialLvl1", E::Off}})},
        {"downFunc", {{"downArrowBtn", E::On}, {"tutorialLvl2", E::Off}, {"tutorialLvl1", E::Off}}},
        {"rightFunc", {{"rightArrowBtn", E::On}, {"tutorialLvl2", E::Off}}},
        {"leftFunc", {{"leftArrowBtn", E::On}, {"tutorialLvl2", E::Off}}},
    };
    for (const ButtonCase& c : cases) {
        for (const bool initially : {true, false}) {
            OverlayRig rig(1, 3, initially);  // a level whose first frame changes nothing
            Time::setTimeScale(0.0f);         // the lesson holds the game
            rig.overlay->type().call(*rig.overlay, c.operation, {});
            EXPECT_EQ(Time::timeScale(), 1.0f) << c.operation;
            std::vector<std::string> names = kControls;
            for (const auto& [name, field] : overlayFields()) names.push_back(name);
            for (const std::string& name : names) {
                const auto it = c.changes.find(name);
                const Expect e = it == c.changes.end() ? Expect::Keep : it->second;
                const bool expected = e == Expect::Keep ? initially : e == Expect::On;
                EXPECT_EQ(rig.named(name).activeSelf(), expected) << c.operation << ": " << name;
            }
        }
    }
}

TEST(TutorialOverlay, TheFuelGuidePausesUntilDismissedAndIsStoredAsDone) {
    OverlayRig rig(1, 3, false);
    // Taken after the rig's first frame, as the value the clock must hold while the guide is up.
    const double before = rig.play.engine().clock().time();
    rig.overlay->FeulguideActive();
    EXPECT_TRUE(rig.overlay->feulPannel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // These two seconds of frames would move the clock if the scale were not 0.
    rig.play.seconds(2.0);
    EXPECT_DOUBLE_EQ(rig.play.engine().clock().time(), before);  // game time holds
    // Showing the guide is not enough: the marker is written on dismissal, so until then it still
    // reads 0.
    EXPECT_EQ(rig.play.store().getInt("Feulguide"), 0);

    rig.overlay->FeulguideDeactivate();
    EXPECT_FALSE(rig.overlay->feulPannel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The same marker at 1 makes Level4Tutorial switch its FeulCheckpoint off.
    EXPECT_EQ(rig.play.store().getInt("Feulguide"), 1);
}

TEST(TutorialOverlay, EnablingItRestoresNormalTime) {
    LevelPlayRig rig(1, 3);
    rig.build();
    rig.begin();
    // Stopped after begin, so that only adding the overlay can set it back. No frame is run in
    // between: being added to an active object is enough.
    Time::setTimeScale(0.0f);
    rig.object("Tutorial", true).addComponent<UITutorial>();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
