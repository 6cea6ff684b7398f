/*
 * Checks how scenes are requested, built, replaced and refused. A load call merely records a
 * request; the next frame() removes the old objects at its end and runs the builder of the new
 * scene. Recorders in the builders show the order of that exchange through the journal. Failures
 * are followed through the log, sceneBuildError(), the notices and the failure handler. The last
 * test checks the wording of the error thrown by empty handles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Notices.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class Scenes : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    Engine engine;

    void SetUp() override {
        // A scene's build index is its place in this list: "first" is 0 and "second" is 1.
        engine.setBuildList({
            {"first", [this](Engine& e) { addRecorder(e.createObject("One"), journal, "one"); }},
            {"second", [this](Engine& e) { addRecorder(e.createObject("Two"), journal, "two"); }},
        });
    }
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsSurvivors) {
    GameObject& keeper = engine.createObject("Keeper");
    addRecorder(keeper, journal, "keeper");
    engine.dontDestroyOnLoad(keeper);
    GameObject& loose = engine.createObject("Loose");
    addRecorder(loose, journal, "loose");
    Handle<GameObject> looseHandle(loose);

    SceneManager::loadScene("second");
    // No scene has been loaded yet, which reads as index -1, and the request alone changes neither
    // that nor the existing objects.
    EXPECT_EQ(SceneManager::activeScene().buildIndex, -1);
    EXPECT_TRUE(looseHandle);
    journal.clear();
    engine.frame(kFrame);
    EXPECT_EQ(SceneManager::activeScene().name, "second");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);
    EXPECT_FALSE(looseHandle);
    EXPECT_NE(engine.find("Keeper"), nullptr);
    EXPECT_NE(engine.find("Two"), nullptr);
    // The old object's hooks must be finished before the new scene's begin. No "two.start"
    // follows, since the scene was built after this frame's hooks had run.
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_THAT(tail,
                ElementsAre("loose.onDisable", "loose.onDestroy", "two.awake", "two.onEnable"));

    // A second load, this time by index, shows that Keeper survives more than one change of scene.
    SceneManager::loadScene(0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.find("Two"), nullptr);
    EXPECT_NE(engine.find("One"), nullptr);
    EXPECT_NE(engine.find("Keeper"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnError) {
    // Unknown names and indexes fail in the call itself, not later in the frame. The list holds
    // two scenes, so 7 is out of range.
    EXPECT_THROW(SceneManager::loadScene("nowhere"), EngineError);
    EXPECT_THROW(SceneManager::loadScene(7), EngineError);
    EXPECT_THROW(SceneManager::loadSceneAsync("nowhere"), EngineError);
}

TEST_F(Scenes, AsyncProgressRisesToPointNineAndWaitsForActivation) {
    auto op = SceneManager::loadSceneAsync("second");
    // With activation held back, loading may go on but must stop short of building the scene,
    // however many frames pass.
    op->setAllowSceneActivation(false);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        engine.frame(kFrame);
        seen.push_back(op->progress());
    }
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 0.9f);
    // Equal neighbours count as sorted, so progress may rest at 0.9 while it waits but must never
    // fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.find("Two"), nullptr);

    op->setAllowSceneActivation(true);
    // One frame is enough to build the waiting scene and take progress from 0.9 to 1.
    engine.frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name, "second");
    EXPECT_NE(engine.find("Two"), nullptr);
}

TEST_F(Scenes, BuilderErrorIsLoggedWithTheSceneName) {
    engine.setBuildList({{"broken", [](Engine&) { throw AssetError("asset 'X': missing"); }}});
    SceneManager::loadScene("broken");
    // The builder's exception must not escape from frame(); it ends up in the log behind the
    // scene's name.
    engine.frame(kFrame);
    EXPECT_TRUE(engine.log().contains("scene 'broken' could not be built: asset 'X': missing"));
}

// A level-like part that needs an asset when it wakes, and a partner that reads through a
// reference the part was to fill.
class NeedsAsset : public Script<NeedsAsset> {
  public:
    static constexpr std::string_view typeName = "NeedsAsset";
    void awake() override { throw AssetError("asset 'Level9': missing"); }
};

class ReadsThePart : public Script<ReadsThePart> {
  public:
    static constexpr std::string_view typeName = "ReadsThePart";
    // Nothing in these tests fills this handle, so either hook would throw MissingReference if it
    // ran and so add an error of its own.
    Handle<GameObject> part;
    void onEnable() override { part->setActive(true); }
    void update() override { part->setActive(true); }
};

int errorLines(Engine& e) {
    int n = 0;
    // The comparison adds 1 for an error line and 0 for any other.
    for (const LogLine& l : e.log().lines()) n += l.level == LogLevel::Error;
    return n;
}

TEST_F(Scenes, AFailedSceneIsOneErrorShownInANoticeAndRunsNoHooksOnMissingParts) {
    std::vector<std::string> failures;
    engine.setSceneFailureHandler([&](const std::string& scene) { failures.push_back(scene); });
    struct Case {
        const char* name;
        std::function<void(Engine&)> build;
        std::string error;
    };
    const Case cases[] = {
        {"builder throws",
         [this](Engine& e) {
             // Created before the throw, so a half-built scene exists that has to be cleared away.
             addRecorder(e.createObject("Half"), journal, "half");
             throw AssetError("asset 'T': levels: a mode has at least one level");
         },
         "scene 'broken' could not be built: asset 'T': levels: a mode has at least one level"},
        {"asset missing on waking",
         [this](Engine& e) {
             addRecorder(e.createObject("Before"), journal, "before");
             // Comes before the object whose awake() fails. If its onEnable ran, the log would
             // hold a second error, which the count of 1 below rules out.
             e.createObject("Reader").addComponent<ReadsThePart>();
             e.createObject("Loader").addComponent<NeedsAsset>();
             addRecorder(e.createObject("After"), journal, "after");
         },
         "scene 'broken' could not be built: asset 'Level9': missing (in NeedsAsset.awake on "
         "'Loader')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clear();
        journal.clear();
        failures.clear();
        // Loading "first" beforehand means that the broken scene replaces one that is already
        // running.
        engine.setBuildList(
            {{"first", [](Engine& e) { e.createObject("One"); }}, {"broken", c.build}});
        SceneManager::loadScene("first");
        engine.frame(kFrame);
        SceneManager::loadScene("broken");
        // The first of these frames carries out the load; the other nine would bring out repeated
        // errors or hooks of leftover objects.
        for (int i = 0; i < 10; ++i) engine.frame(kFrame);

        EXPECT_EQ(errorLines(engine), 1) << engine.log().last(5).back().text;
        EXPECT_TRUE(engine.log().contains(c.error)) << engine.log().last(1).front().text;
        // ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(engine.sceneBuildError());
        EXPECT_EQ(*engine.sceneBuildError(), c.error);
        EXPECT_EQ(Notices::of(engine).posted().back(), c.error);
        EXPECT_THAT(failures, ElementsAre("broken"));
        // Nothing of the failed scene is left to run a frame.
        EXPECT_EQ(engine.find("Reader"), nullptr);
        // Hooks such as awake may have run before the failure; what must not appear is a start or
        // an update.
        for (const std::string& hook : journal)
            EXPECT_FALSE(hook.ends_with(".start") || hook.ends_with(".update")) << hook;
    }
}

TEST_F(Scenes, ASceneThatRefusesToStartLeavesTheCurrentOneAsItIs) {
    std::vector<std::string> failures;
    engine.setSceneFailureHandler([&](const std::string& scene) { failures.push_back(scene); });
    // The check given with "level" captures this by reference, so changing it later lets the same
    // entry of the build list load.
    bool refuse = true;
    engine.setBuildList({
        {"first", [this](Engine& e) { addRecorder(e.createObject("One"), journal, "one"); }},
        {"level", [this](Engine& e) { addRecorder(e.createObject("Level"), journal, "level"); },
         [&refuse](Engine&) {
             return refuse ? std::string("level index 9 is not one of the 4 levels of mode 1")
                           : std::string();
         }},
    });
    SceneManager::loadScene("first");
    engine.frame(kFrame);
    // The frame before this one loads the scene at its end, and this one runs start. The frame
    // under test then holds per-frame hooks alone.
    engine.frame(kFrame);
    journal.clear();
    SceneManager::loadScene("level");
    engine.frame(kFrame);
    EXPECT_EQ(SceneManager::activeScene().name, "first");
    EXPECT_NE(engine.find("One"), nullptr);
    // The exact match shows that the refusal came before any teardown: "one" got its usual hooks,
    // with no onDisable or onDestroy, and "level" was never built.
    EXPECT_THAT(journal, ElementsAre("one.fixedUpdate", "one.update", "one.lateUpdate"));
    const std::string error =
        "scene 'level' cannot be started: level index 9 is not one of the 4 levels of mode 1";
    EXPECT_EQ(engine.sceneBuildError(), error);
    EXPECT_EQ(errorLines(engine), 1);
    EXPECT_THAT(failures, ElementsAre("level"));

    refuse = false;
    SceneManager::loadScene("level");
    engine.frame(kFrame);
    EXPECT_EQ(SceneManager::activeScene().name, "level");
    // A load that succeeds clears the error left by the refused one.
    EXPECT_FALSE(engine.sceneBuildError());
}

TEST(MissingReference, NamesTheTypeAsItIsWritten) {
    Engine engine;
    Handle<GameObject> nothing;
    Handle<Recorder> noRecorder;
    try {
        nothing->setActive(true);
        // Reached only if the arrow on the empty handle did not throw.
        ADD_FAILURE();
    } catch (const MissingReference& e) {
        EXPECT_STREQ(e.what(), "a reference of type GameObject is empty (never set, or destroyed)");
    }
    try {
        noRecorder->ping();
        ADD_FAILURE();
    } catch (const MissingReference& e) {
        // A type outside the engine namespace keeps its qualifier, while GameObject above is
        // written without one.
        EXPECT_STREQ(e.what(),
                     "a reference of type enginetest::Recorder is empty (never set, or destroyed)");
    }
}

}  // namespace
