/*
 * Checks when the engine calls a behaviour's hooks as objects are created, switched on or off,
 * moved in the tree and destroyed. Recorder components append "label.hook" entries to the
 * fixture's journal, the tests advance time by calling frame(), and the journal is then compared
 * with the expected order. Many tests clear the journal after the setup, so that the comparison
 * covers just the step under test. Small scripts act from inside update(), where creation and
 * destruction meet a frame that is still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// The copy taken in awake() shows how far the builder had got: -1 means awake() never ran, 0 that
// it ran before value was assigned, and 7 that it saw the builder's value.
struct Probe : Script<Probe> {
    static constexpr std::string_view typeName = "Probe";
    int value = 0;
    int seenInAwake = -1;
    void awake() override { seenInAwake = value; }
};

// Creates a recorded object from inside its own update(). The done flag limits this to one object,
// and journal must be set before the first frame because update() dereferences it.
struct Spawner : Script<Spawner> {
    static constexpr std::string_view typeName = "Spawner";
    std::vector<std::string>* journal = nullptr;
    bool done = false;
    void update() override {
        if (done) return;
        done = true;
        addRecorder(engine().createObject("Spawned"), *journal, "s");
    }
};

// Destroys its target in the middle of a frame. Once the target is gone its handle tests false, so
// later updates return early.
struct Destroyer : Script<Destroyer> {
    static constexpr std::string_view typeName = "Destroyer";
    Handle<GameObject> target;
    bool stillThereAfterDestroy = false;
    void update() override {
        if (!target) return;
        engine().destroy(*target);
        // Read straight after destroy() in the same update(), so true means that the destruction
        // was put off rather than done inside the call.
        stillThereAfterDestroy = static_cast<bool>(target);
    }
};

class Lifecycle : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still reports
    Engine engine;

    // A build list whose scene holds objects A and B, each with a recorder, wired in build.
    void useTwoObjectScene() {
        // The lambda runs when the scene is built, not when the list is set. It captures the
        // fixture, so the recorders write to this test's journal.
        engine.setBuildList({{"Two", [this](Engine& e) {
                                  addRecorder(e.createObject("A"), journal, "A");
                                  addRecorder(e.createObject("B"), journal, "B");
                              }}});
    }
};

TEST_F(Lifecycle, SceneLoadRunsEveryAwakeAndOnEnableBeforeAnyStart) {
    useTwoObjectScene();
    engine.loadScene("Two");
    engine.frame(kFrame);  // the load happens at the end of this frame
    EXPECT_THAT(journal, ElementsAre("A.awake", "A.onEnable", "B.awake", "B.onEnable"));
    journal.clear();
    engine.frame(kFrame);
    // ASSERT ends the test here if the journal is short, before the indexing below. Just the first
    // two entries are compared, as the starts of both objects must come ahead of any other hook.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "A.start");
    EXPECT_EQ(journal[1], "B.start");
}

TEST_F(Lifecycle, BuilderFieldsAreSetBeforeAwake) {
    Probe* probe = nullptr;
    engine.assets().registerPrefab("Things/Probe", [&](Engine& e, std::string_view) -> GameObject& {
        GameObject& root = e.createObject("Probe");
        // The component is added before its field is set, so a Probe that awoke inside
        // addComponent would record 0. Seeing 7 proves that waking is held back until the builder
        // has returned.
        probe = &root.addComponent<Probe>();
        probe->value = 7;
        return root;
    });
    engine.instantiate("Things/Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenInAwake, 7);
}

TEST_F(Lifecycle, InstantiateAwakensTheWholeTreeBeforeReturning) {
    engine.assets().registerPrefab("Tree", [&](Engine& e, std::string_view) -> GameObject& {
        GameObject& root = e.createObject("Root");
        addRecorder(root, journal, "root");
        GameObject& child = e.createObject("Child", &root);
        addRecorder(child, journal, "child");
        return root;
    });
    // No frame is run: the hooks must be in the journal as soon as instantiate() returns, with the
    // parent's pair ahead of the child's.
    GameObject& root = engine.instantiate("Tree");
    EXPECT_THAT(journal,
                ElementsAre("root.awake", "root.onEnable", "child.awake", "child.onEnable"));
    EXPECT_TRUE(root.child(0).activeInHierarchy());
    // A name for which no prefab was registered throws instead of giving back an empty object.
    EXPECT_THROW(engine.instantiate("Nothing/Here"), AssetError);
}

TEST_F(Lifecycle, AddComponentToActiveObjectAwakensAtOnce) {
    GameObject& go = engine.createObject("Go");
    addRecorder(go, journal, "r");
    EXPECT_THAT(journal, ElementsAre("r.awake", "r.onEnable"));
}

TEST_F(Lifecycle, InactiveObjectIsAwakenedOnFirstActivation) {
    GameObject& parent = engine.createObject("Parent");
    // Go itself stays active; its parent alone is off. That is enough to hold back awake(), even
    // while a frame passes, until the parent is switched on.
    parent.setActive(false);
    GameObject& go = engine.createObject("Go", &parent);
    addRecorder(go, journal, "r");
    engine.frame(kFrame);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    EXPECT_THAT(journal, ElementsAre("r.awake", "r.onEnable"));
}

TEST_F(Lifecycle, DisabledComponentIsAwakenedButNotEnabledOrStarted) {
    GameObject& go = engine.createObject("Go");
    {
        // Without the batch, addComponent would call awake and onEnable at once on this active
        // object, and setEnabled(false) would come too late. The batch holds onEnable back until
        // the component has been disabled.
        Engine::Batch batch(engine);
        auto& r = addRecorder(go, journal, "r");
        r.setEnabled(false);
    }
    engine.frame(kFrame);
    EXPECT_THAT(journal, ElementsAre("r.awake"));
}

// One long frame shows the whole order: start once, both fixed steps, then a single update and
// lateUpdate. The second frame is checked just for the absence of another start.
TEST_F(Lifecycle, StartRunsOnceBeforeFirstFixedUpdateAndUpdate) {
    GameObject& go = engine.createObject("Go");
    addRecorder(go, journal, "r");
    journal.clear();
    engine.frame(0.05);  // two fixed steps are due
    EXPECT_THAT(journal, ElementsAre("r.start", "r.fixedUpdate", "r.fixedUpdate", "r.update",
                                     "r.lateUpdate"));
    journal.clear();
    engine.frame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 0);
}

TEST_F(Lifecycle, StartWaitsForTheFirstFrameInWhichTheComponentIsEnabled) {
    GameObject& go = engine.createObject("Go");
    auto& r = addRecorder(go, journal, "r");
    r.setEnabled(false);
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 0);
    r.setEnabled(true);
    // Cleared after setEnabled(true), so that whatever enabling itself writes is dropped and the
    // first entry left comes from the frame.
    journal.clear();
    engine.frame(kFrame);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "r.start");
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    engine.createObject("Go").addComponent<Spawner>().journal = &journal;
    engine.frame(kFrame);
    // The new object awakens inside the spawning update(), but the exact match also rules out
    // start, update and lateUpdate for it in that same frame.
    EXPECT_THAT(journal, ElementsAre("s.awake", "s.onEnable"));
    journal.clear();
    engine.frame(kFrame);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "s.start");
}

TEST_F(Lifecycle, DeactivationCallsOnDisableOnTheTreeAndReactivationOnEnable) {
    GameObject& parent = engine.createObject("Parent");
    GameObject& child = engine.createObject("Child", &parent);
    addRecorder(parent, journal, "p");
    addRecorder(child, journal, "c");
    journal.clear();
    parent.setActive(false);
    EXPECT_THAT(journal, ElementsAre("p.onDisable", "c.onDisable"));
    // The child's own flag is untouched by its parent. It reads true while activeInHierarchy() is
    // false, which is why switching the parent back on is enough to enable the child again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    journal.clear();
    parent.setActive(true);
    EXPECT_THAT(journal, ElementsAre("p.onEnable", "c.onEnable"));
}

TEST_F(Lifecycle, InactiveObjectsGetNoPerFrameHooks) {
    GameObject& go = engine.createObject("Go");
    addRecorder(go, journal, "r");
    engine.frame(kFrame);
    go.setActive(false);
    journal.clear();
    // A frame of 0.05 seconds has fixed steps due, so a missing fixedUpdate cannot be put down to
    // too little time having passed.
    engine.frame(0.05);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
    GameObject& victim = engine.createObject("Victim");
    GameObject& child = engine.createObject("Child", &victim);
    // The handles are taken before the destruction, because the plain references to these objects
    // must not be used once the frame has ended.
    Handle<Recorder> recorder(addRecorder(victim, journal, "v"));
    addRecorder(child, journal, "c");
    Handle<GameObject> childHandle(child);
    auto& d = engine.createObject("Destroyer").addComponent<Destroyer>();
    d.target = Handle<GameObject>(victim);
    journal.clear();
    engine.frame(kFrame);
    EXPECT_TRUE(d.stillThereAfterDestroy);
    // It still took part in the frame, then left: onDisable for the tree, then onDestroy.
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_THAT(tail, ElementsAre("v.onDisable", "c.onDisable", "v.onDestroy", "c.onDestroy"));
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(d.target);
    EXPECT_EQ(engine.find("Victim"), nullptr);
    // Using the arrow on an emptied handle throws instead of reaching a dead object.
    EXPECT_THROW(recorder->ping(), MissingReference);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    GameObject& go = engine.createObject("Go");
    auto& r = addRecorder(go, journal, "r");
    Handle<Recorder> h(r);
    engine.frame(kFrame);
    journal.clear();
    // Destroys the component alone; its GameObject lives on. After the next frame r refers to a
    // dead component, so the checks go through h and go.
    engine.destroy(r);
    engine.frame(kFrame);
    EXPECT_FALSE(h);
    EXPECT_EQ(go.getComponent<Recorder>(), nullptr);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "r.onDisable");
    EXPECT_EQ(journal.back(), "r.onDestroy");
}

TEST_F(Lifecycle, NeverActivatedObjectIsDestroyedWithoutHooks) {
    GameObject& go = engine.createObject("Go");
    // Switched off before the recorder is added, so awake() never runs. A component that never
    // awoke gets neither onDisable nor onDestroy.
    go.setActive(false);
    addRecorder(go, journal, "r");
    engine.destroy(go);
    engine.frame(kFrame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedWithObjectAndComponentAndTheFrameGoesOn) {
    GameObject& bad = engine.createObject("Bad");
    GameObject& good = engine.createObject("Good");
    addRecorder(bad, journal, "bad").throwInUpdate = true;
    addRecorder(good, journal, "good");
    engine.frame(kFrame);
    journal.clear();
    // The Recorder also threw in the first frame. Finding "bad.update" and "bad.lateUpdate" again
    // shows that a throwing hook neither disables its component nor costs it the later hooks of
    // the frame.
    engine.frame(kFrame);
    EXPECT_THAT(entriesOf(journal, "update"), ElementsAre("bad.update", "good.update"));
    EXPECT_THAT(entriesOf(journal, "lateUpdate"), ElementsAre("bad.lateUpdate", "good.lateUpdate"));
    ASSERT_FALSE(engine.log().lines().empty());
    const LogLine& line = engine.log().lines().back();
    EXPECT_EQ(line.level, LogLevel::Error);
    // The log line must name the component type with its hook, the object, and the text of the
    // exception.
    EXPECT_NE(line.text.find("Recorder.update"), std::string::npos);
    EXPECT_NE(line.text.find("'Bad'"), std::string::npos);
    EXPECT_NE(line.text.find("index 3 is out of range"), std::string::npos);
}

TEST_F(Lifecycle, OnlyOverriddenPerFrameHooksAreDispatched) {
    GameObject& go = engine.createObject("Go");
    // Quiet overrides no per-frame hook, so ten of them leave the list at 0. One Recorder, which
    // does override them, brings it to 1 without a frame being run.
    for (int i = 0; i < 10; ++i) go.addComponent<Quiet>();
    EXPECT_EQ(engine.dispatchListSize(1), 0u);
    addRecorder(go, journal, "r");
    EXPECT_EQ(engine.dispatchListSize(1), 1u);
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    GameObject& off = engine.createObject("Off");
    off.setActive(false);
    GameObject& go = engine.createObject("Go");
    go.transform().setPosition({1, 2, 3});
    off.transform().setPosition({10, 0, 0});
    addRecorder(go, journal, "r");
    journal.clear();
    go.setParent(&off);
    EXPECT_THAT(journal, ElementsAre("r.onDisable"));
    // The position reads (1, 2, 3) as before, although the new parent stands at (10, 0, 0).
    EXPECT_EQ(go.transform().position(), glm::vec3(1, 2, 3));
    // The slash path walks from parent to child and finds the object even though both are now
    // inactive, unlike the search by tag.
    EXPECT_EQ(engine.find("Off/Go"), &go);
    // Off is now the parent of Go, so putting it under Go would close a loop in the tree.
    EXPECT_THROW(off.setParent(&go), EngineError);
}

TEST_F(Lifecycle, ChildIndexOutOfRangeThrows) {
    GameObject& go = engine.createObject("Go");
    engine.createObject("Only", &go);
    EXPECT_EQ(go.child(0).name(), "Only");
    // With one child, 0 is the sole valid index; an index equal to the number of children already
    // throws.
    EXPECT_THROW(go.child(1), EngineError);
}

TEST_F(Lifecycle, FindByTagSkipsInactiveObjects) {
    GameObject& a = engine.createObject("A");
    a.setTag("Player");
    GameObject& b = engine.createObject("B");
    b.setTag("Player");
    a.setActive(false);
    // A was created first and has the same tag, but is inactive, so the search must pass over it.
    // Counting it would make the list below 2 long. An unknown tag gives null, not an exception.
    EXPECT_EQ(engine.findWithTag("Player"), &b);
    EXPECT_EQ(engine.findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.findWithTag("Nobody"), nullptr);
}

}  // namespace
