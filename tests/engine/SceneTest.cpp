#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class Scenes : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    Engine engine;

    void SetUp() override {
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
    EXPECT_EQ(SceneManager::activeScene().buildIndex, -1);
    EXPECT_TRUE(looseHandle);
    journal.clear();
    engine.frame(kFrame);
    EXPECT_EQ(SceneManager::activeScene().name, "second");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);
    EXPECT_FALSE(looseHandle);
    EXPECT_NE(engine.find("Keeper"), nullptr);
    EXPECT_NE(engine.find("Two"), nullptr);
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_THAT(tail,
                ElementsAre("loose.onDisable", "loose.onDestroy", "two.awake", "two.onEnable"));

    SceneManager::loadScene(0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.find("Two"), nullptr);
    EXPECT_NE(engine.find("One"), nullptr);
    EXPECT_NE(engine.find("Keeper"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnError) {
    EXPECT_THROW(SceneManager::loadScene("nowhere"), EngineError);
    EXPECT_THROW(SceneManager::loadScene(7), EngineError);
    EXPECT_THROW(SceneManager::loadSceneAsync("nowhere"), EngineError);
}

TEST_F(Scenes, AsyncProgressRisesToPointNineAndWaitsForActivation) {
    auto op = SceneManager::loadSceneAsync("second");
    op->setAllowSceneActivation(false);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        engine.frame(kFrame);
        seen.push_back(op->progress());
    }
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 0.9f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.find("Two"), nullptr);

    op->setAllowSceneActivation(true);
    engine.frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name, "second");
    EXPECT_NE(engine.find("Two"), nullptr);
}

TEST_F(Scenes, BuilderErrorIsLoggedWithTheSceneName) {
    engine.setBuildList({{"broken", [](Engine&) { throw AssetError("asset 'X': missing"); }}});
    SceneManager::loadScene("broken");
    engine.frame(kFrame);
    EXPECT_TRUE(engine.log().contains("scene 'broken' could not be built: asset 'X': missing"));
}

}  // namespace
