#include "PhysicsTestSupport.h"

using namespace engine;

namespace {

// Records where its object is seen: in every fixedUpdate, and in every update.
class PoseWatcher : public Script<PoseWatcher> {
  public:
    static constexpr std::string_view typeName = "PoseWatcher";
    std::vector<float> inFixedUpdate;
    std::vector<float> inUpdate;
    void fixedUpdate() override { inFixedUpdate.push_back(transform().position().z); }
    void update() override { inUpdate.push_back(transform().position().z); }
};

struct Glider {
    GameObject& object;
    Rigidbody& body;
    PoseWatcher& watcher;
};

Glider makeGlider(Engine& engine) {
    GameObject& go = engine.createObject("Glider");
    auto& body = go.addComponent<Rigidbody>();
    body.setUseGravity(false);
    go.addComponent<BoxCollider>();
    auto& watcher = go.addComponent<PoseWatcher>();
    body.setVelocity({0, 0, 10});  // 0.2 m per step
    return {go, body, watcher};
}

TEST(Interpolation, FramesSeeSmoothMotionAndStepsSeeTheTruePose) {
    Engine engine;
    PhysicsWorld::of(engine).setInterpolation(true);
    Glider g = makeGlider(engine);
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);

    // The step and the fixedUpdate hooks see whole steps: 0.2 m apart, never in between.
    ASSERT_GT(g.watcher.inFixedUpdate.size(), 90u);
    for (std::size_t i = 1; i < g.watcher.inFixedUpdate.size(); ++i)
        EXPECT_NEAR(g.watcher.inFixedUpdate[i] - g.watcher.inFixedUpdate[i - 1], 0.2f, 1e-4f);
    // Frames see the motion advance by the frame's share every frame, also in frames with no
    // step of their own: 10 m/s over 1/60 s is 1/6 m.
    ASSERT_EQ(g.watcher.inUpdate.size(), 120u);
    for (std::size_t i = 20; i < g.watcher.inUpdate.size(); ++i)
        EXPECT_NEAR(g.watcher.inUpdate[i] - g.watcher.inUpdate[i - 1], 1.0f / 6.0f, 2e-3f) << i;
}

TEST(Interpolation, OffByDefaultFramesSeeTheLastStep) {
    Engine engine;
    Glider g = makeGlider(engine);
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);
    // At 60 frames a second some frames have no step: they see the same pose twice.
    int repeats = 0;
    for (std::size_t i = 1; i < g.watcher.inUpdate.size(); ++i)
        repeats += g.watcher.inUpdate[i] == g.watcher.inUpdate[i - 1];
    EXPECT_GT(repeats, 3);
}

TEST(Interpolation, ATeleportMadeBetweenStepsIsKept) {
    Engine engine;
    PhysicsWorld::of(engine).setInterpolation(true);
    Glider g = makeGlider(engine);
    for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60.0);
    g.object.transform().setPosition({0, 0, 500});
    engine.frame(1.0 / 60.0);
    EXPECT_NEAR(g.object.transform().position().z, 500.0f, 0.5f);
    EXPECT_NEAR(g.body.velocity().z, 10.0f, 1e-3f);  // a teleport keeps the velocity
    for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60.0);
    EXPECT_GT(g.object.transform().position().z, 501.0f);
}

}  // namespace
