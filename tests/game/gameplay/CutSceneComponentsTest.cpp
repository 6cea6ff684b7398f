// The pieces a cut-scene shot is made of: the typed dialogue, the shot's camera and its cue.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "LevelPlayRig.h"
#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/CutSceneCue.h"
#include "game/gameplay/HudUnderCutScene.h"
#include "game/gameplay/TypedDialogue.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a product that
// lands just under a whole number does not lose one: 0.25 s is 15 frames.
void run(Engine& e, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) e.frame(kFrame);
}

// --- typed dialogue ----------------------------------------------------------------------------

struct Dialogue {
    Engine e;
    GameObject* panel = nullptr;
    TypedDialogue* typer = nullptr;
    Text* speaker = nullptr;
    Text* line = nullptr;
    explicit Dialogue(std::vector<std::string> lines, float letterPause = 0.1f,
                      float linePause = 0.5f) {
        // The time scale is shared by all engines in the process, and one of these tests sets it
        // to 0, so each dialogue puts it back to 1 first.
        Time::setTimeScale(1.0f);
        panel = &e.createObject("Dialogue");
        // The panel is hidden before the typer is added, because showing it is what starts the
        // typing. The texts, lines and pauses must all be in place by then.
        panel->setActive(false);
        speaker = &e.createObject("Speaker", panel).addComponent<Text>();
        line = &e.createObject("Line", panel).addComponent<Text>();
        typer = &panel->addComponent<TypedDialogue>();
        typer->speakerText = *speaker;
        typer->lineText = *line;
        typer->speakers = {"TOWER"};  // the second line has no speaker
        typer->lines = std::move(lines);
        typer->letterPause = letterPause;
        typer->linePause = linePause;
    }
};

// With 0.1 s a letter, "Hello" is typed from 0 to 0.5 s and its pause lasts until 1.0 s. At 0.25 s
// the letters of 0, 0.1 and 0.2 s are there, which gives "Hel".
TEST(TypedDialogue, TypesEachLineInGameTimeThenTheNextReplacesIt) {
    Dialogue d({"Hello", "Go"});
    // Old text is put in first to prove that showing the panel overwrites the speaker. The later
    // check for an empty speaker proves the same for a line without one: "TOWER" must not stay.
    d.speaker->text = "left over";
    d.panel->setActive(true);
    EXPECT_EQ(d.speaker->text, "TOWER");
    EXPECT_EQ(d.line->text, "H");  // the first character at once
    EXPECT_TRUE(d.typer->typing);
    run(d.e, 0.25);
    EXPECT_EQ(d.line->text, "Hel");
    run(d.e, 0.3);  // 0.55 s: typed, its pause running
    EXPECT_EQ(d.line->text, "Hello");
    EXPECT_FALSE(d.typer->typing);
    EXPECT_EQ(d.typer->line, 0);
    run(d.e, 0.5);  // 1.05 s: the second line began at 1.0
    EXPECT_EQ(d.typer->line, 1);
    EXPECT_EQ(d.speaker->text, "");
    EXPECT_EQ(d.line->text, "G");
    // Paused, it holds.
    Time::setTimeScale(0.0f);
    run(d.e, 1.0);
    EXPECT_EQ(d.line->text, "G");
    Time::setTimeScale(1.0f);
    run(d.e, 1.0);
    EXPECT_EQ(d.line->text, "Go");  // the last line stays
}

// Hiding freezes the text as it stands and does not clear it: "Run" is still there 2 s later.
// Showing again does not resume but goes back to the first letter of the first line.
TEST(TypedDialogue, HidingStopsTheTypingAndShowingStartsOverFromTheFirstLine) {
    Dialogue d({"Runway", "Clear"});
    d.panel->setActive(true);
    run(d.e, 0.25);
    d.panel->setActive(false);
    EXPECT_FALSE(d.typer->typing);
    run(d.e, 2.0);
    EXPECT_EQ(d.line->text, "Run");
    d.panel->setActive(true);
    EXPECT_EQ(d.typer->line, 0);
    EXPECT_EQ(d.line->text, "R");
}

// The time is letters times the letter pause, plus a line pause between lines but none after the
// last: "Hello" and "Go" take 0.5 + 0.5 + 0.2 = 1.2 s. Letters are counted as characters; by
// bytes, the third case would take 1.0 s instead of 0.6 s.
TEST(TypedDialogue, ReportsHowLongTheTypingTakesAndEndsThen) {
    struct Case {
        std::vector<std::string> lines;
        float letterPause, linePause, seconds;
    };
    const Case cases[] = {
        {{"Hello"}, 0.1f, 0.5f, 0.5f},
        {{"Hello", "Go"}, 0.1f, 0.5f, 1.2f},
        {{"\xc3\xa9t\xc3\xa9"}, 0.2f, 1.0f, 0.6f},  // three characters in five bytes
        {{}, 0.1f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        Dialogue d(c.lines, c.letterPause, c.linePause);
        EXPECT_NEAR(d.typer->typingSeconds(), c.seconds, 1e-5f);
        // Without lines only the reported length of zero is checked; there is no last line to
        // compare with.
        if (c.lines.empty()) continue;
        d.panel->setActive(true);
        // The typing flag must still be set 0.05 s before the reported time and cleared 0.05 s
        // after it, which ties the report to what the typer really does.
        run(d.e, c.seconds - 0.05);
        EXPECT_TRUE(d.typer->typing);
        run(d.e, 0.1);
        EXPECT_FALSE(d.typer->typing);
        EXPECT_EQ(d.line->text, c.lines.back());
    }
}

// --- the shot's camera -------------------------------------------------------------------------

TEST(CutSceneCamera, ThePathPassesThroughEveryPointInTurn) {
    // Four points make three stretches of equal share, so the inner points lie at 1/3 and 2/3
    // however long each stretch is. Values outside 0 to 1 are held at the nearer end.
    const std::vector<glm::vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 5}};
    struct Case {
        float t;
        glm::vec3 at;
    };
    const Case cases[] = {{0.0f, path[0]}, {1.0f / 3.0f, path[1]}, {2.0f / 3.0f, path[2]},
                          {1.0f, path[3]}, {-1.0f, path[0]},       {2.0f, path[3]}};
    for (const Case& c : cases)
        EXPECT_LT(glm::length(CutSceneCamera::pointAt(path, c.t) - c.at), 1e-4f) << c.t;
    // Between two points it stays near their segment.
    const glm::vec3 mid = CutSceneCamera::pointAt(path, 1.0f / 6.0f);
    // The middle of the first stretch would be (5, 0) on a straight line. The wide tolerance
    // leaves room for a path that bends between its points.
    EXPECT_NEAR(mid.x, 5.0f, 1.5f);
    EXPECT_NEAR(mid.y, 0.0f, 1.5f);
    // A path of one point gives that point for every value, which is how a shot stands still.
    EXPECT_EQ(CutSceneCamera::pointAt({{3, 4, 5}}, 0.7f), glm::vec3(3, 4, 5));
}

TEST(CutSceneCamera, FliesThePathInItsDurationLookingAtItsTargetAndHoldsTheEnd) {
    Engine e;
    Time::setTimeScale(1.0f);
    GameObject& go = e.createObject("Camera");
    // The object stays hidden until the path, target and duration are set, since showing it starts
    // the flight and places the camera at the first point at once, before any frame.
    go.setActive(false);
    auto& shot = go.addComponent<CutSceneCamera>();
    shot.path = {{0, 10, 0}, {100, 10, 0}};
    shot.lookAt = {50, 0, 50};
    shot.duration = 2.0f;
    go.setActive(true);
    EXPECT_LT(glm::length(go.transform().position() - shot.path[0]), 1e-4f);
    run(e, 1.0);
    EXPECT_NEAR(go.transform().position().x, 50.0f, 2.0f);
    const glm::vec3 toTarget = glm::normalize(shot.lookAt - go.transform().position());
    // A dot product above 0.999 means that the view is within about 2.6 degrees of the target.
    EXPECT_GT(glm::dot(go.transform().forward(), toTarget), 0.999f);
    // This brings the time to 3 s on a 2 s path, so the camera must have stopped at the last
    // point, neither flying on nor starting again.
    run(e, 2.0);
    EXPECT_LT(glm::length(go.transform().position() - shot.path[1]), 1e-3f);
    // Shown again, it starts over.
    go.setActive(false);
    go.setActive(true);
    EXPECT_LT(glm::length(go.transform().position() - shot.path[0]), 1e-4f);
}

// The plane's pose is taken once, when the shot is shown. Turned to face +x, 40 ahead and 5 up
// from (100, 50, 200) is (140, 55, 200), and the camera stays there while the plane moves on.
TEST(CutSceneCamera, APathFromThePlaneIsLaidInThePlanesFrameWhereItWasShown) {
    gameplaytest::LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    Transform& plane = rig.flight->transform();
    plane.setPosition({100.0f, 50.0f, 200.0f});
    plane.setEulerAngles({0.0f, 90.0f, 0.0f});  // nose along +x
    GameObject& go = rig.object("ShotCamera");
    auto& shot = go.addComponent<CutSceneCamera>();
    shot.path = {{0.0f, 5.0f, 40.0f}};  // 40 ahead of the nose, 5 up
    shot.lookAtPlane = true;
    shot.pathFromPlane = true;
    go.setActive(true);
    EXPECT_LT(glm::length(go.transform().position() - glm::vec3(140.0f, 55.0f, 200.0f)), 1e-3f);
    // The plane passes from 40 behind the camera's x to 20 beyond it, so the view has to swing
    // round. This shows that the aim follows the plane each frame although the position does not.
    plane.setPosition({160.0f, 50.0f, 200.0f});  // flies past
    rig.frames(1);
    EXPECT_LT(glm::length(go.transform().position() - glm::vec3(140.0f, 55.0f, 200.0f)), 1e-3f);
    const glm::vec3 toPlane = glm::normalize(plane.position() - go.transform().position());
    EXPECT_GT(glm::dot(go.transform().forward(), toPlane), 0.999f);
}

// --- the cue -----------------------------------------------------------------------------------

TEST(CutSceneCue, InTheFirstUpdateAfterEachShowingItShowsHidesAndRunsTheControllersOperations) {
    gameplaytest::LevelPlayRig rig(1, 2);
    // The button is created hidden, so finding it active later shows that the cue ran SkipCutScene
    // by its name.
    rig.build([&](gameManager& g) { g.skipBtn = rig.object("Skip"); });
    rig.begin();
    GameObject& shown = rig.object("Shown");
    GameObject& hidden = rig.object("Hidden", true);
    GameObject& shot = rig.object("Shot");
    auto& cue = shot.addComponent<CutSceneCue>();
    cue.show = {shown};
    cue.hide = {hidden};
    cue.calls = {"SkipCutScene", "SkipBtnFirebase"};
    shot.setActive(true);
    // Showing the shot only marks the cue as pending; nothing is shown, hidden or called until the
    // next update.
    EXPECT_TRUE(cue.pending);
    EXPECT_FALSE(shown.activeSelf());
    rig.frames(1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(rig.active(rig.level->skipBtn));
    // Once per showing.
    shown.setActive(false);
    rig.frames(3);
    EXPECT_FALSE(shown.activeSelf());
    shot.setActive(false);
    shot.setActive(true);
    rig.frames(1);
    EXPECT_TRUE(shown.activeSelf());
}

TEST(CutSceneCue, ACueOnItsWayOutDoesNothing) {
    gameplaytest::LevelPlayRig rig(1, 2);
    rig.build();
    rig.begin();
    GameObject& level = rig.object("OtherLevel", true);
    GameObject& shot = rig.object("Shot");
    shot.setParent(&level);
    GameObject& shown = rig.object("Shown");
    shot.addComponent<CutSceneCue>().show = {shown};
    shot.setActive(true);
    // The parent is destroyed after the cue became pending but before its first update. The cue
    // must then drop its work and not act for a level that is going away.
    rig.engine().destroy(level);
    rig.frames(1);
    EXPECT_FALSE(shown.activeSelf());
}

}  // namespace

TEST(HudUnderCutScene, TheInterfaceIsNotDrawnWhileAShotsCameraIsAndComesBackAfter) {
    Engine e;
    GameObject& hud = e.createObject("HUD");
    auto& canvas = hud.addComponent<Canvas>();
    auto& cover = hud.addComponent<HudUnderCutScene>();
    // An ordinary camera without a CutSceneCamera must not hide the interface, which the first
    // check after a frame confirms.
    e.createObject("Follow").addComponent<Camera>();
    GameObject& shot = e.createObject("Shot");
    shot.setActive(false);
    shot.addComponent<Camera>().depth = 5.0f;
    shot.addComponent<CutSceneCamera>().path = {glm::vec3(0.0f, 10.0f, 0.0f)};

    e.frame(0.02);
    EXPECT_TRUE(canvas.enabled());
    shot.setActive(true);
    e.frame(0.02);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_TRUE(hud.activeSelf());  // its objects stay for the level's steps
    shot.setActive(false);
    e.frame(0.02);
    EXPECT_TRUE(canvas.enabled());

    // Taken away mid-shot, it leaves the interface drawn.
    shot.setActive(true);
    e.frame(0.02);
    // Disabling the component has to turn the canvas back on by itself, with no frame in between,
    // as no later update of its own would do it.
    cover.setEnabled(false);
    EXPECT_TRUE(canvas.enabled());
}

TEST(HudUnderCutScene, TheClosingShotsLeaveTheInterfaceToTheLevel) {
    gameplaytest::LevelPlayRig rig;
    rig.build();
    rig.begin();
    GameObject& hud = rig.object("Cover", true);
    auto& canvas = hud.addComponent<Canvas>();
    hud.addComponent<HudUnderCutScene>();
    GameObject& shot = rig.object("Closing", true);
    shot.addComponent<Camera>().depth = 5.0f;
    shot.addComponent<CutSceneCamera>().path = {glm::vec3(0.0f, 10.0f, 0.0f)};
    rig.frames(1);
    EXPECT_FALSE(canvas.enabled());
    // From the closing's start the level decides: the completion panel must be seen.
    rig.level->showingCutScene = true;
    rig.frames(1);
    EXPECT_TRUE(canvas.enabled());
}
