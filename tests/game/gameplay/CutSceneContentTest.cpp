// The story mode's cut-scenes as the gameplay scene builds them: each of the first levels opens
// with its shots, hands over to the flight when they end or when the shown skip button is
// pressed, and the closing shots fit their records.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/TypedDialogue.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The chosen level lives in a singleton that outlasts the engine, so savedLevel is read before the
// constructor body overwrites it, and the destructor puts it back. Copying is deleted because a
// copy would restore the level a second time.
struct StoryLevel {
    int savedLevel = my_SaveData::Instance().CurrentLevel;
    Engine engine;
    explicit StoryLevel(int level) {
        content::install(engine);
        engine.store().setInt("playMode", 1);
        my_SaveData::Instance().CurrentLevel = level;
        // The time scale is static, so a value left by whatever ran before would carry over into
        // this engine and change how far a frame advances the shots.
        Time::setTimeScale(1.0f);
        engine.loadScene("Gameplay1");
        engine.frame(kFrame);  // creation and enabling
        engine.frame(kFrame);  // the level's first frame
    }
    StoryLevel(const StoryLevel&) = delete;
    StoryLevel& operator=(const StoryLevel&) = delete;
    ~StoryLevel() { my_SaveData::Instance().CurrentLevel = savedLevel; }
    void seconds(double s) {
        // Adding a half before the cast rounds to whole frames: 0.1 s gives 6.5, cut to 6 frames,
        // and 0.0 s gives none.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine.frame(kFrame);
    }
    gameManager& level() { return *gameManager::instance; }
    Level_Data& record() { return level().levelRecord(); }
    bool shotCameraShows() const {
        const Camera* main = Camera::main();
        return main && main->gameObject().getComponent<CutSceneCamera>() != nullptr;
    }
};

// The shot's dialogue is typed in full and its camera flies for as long as the shot lasts.
void expectFits(GameObject& shot, float seconds, const std::string& label) {
    // The true argument includes inactive objects, which the closing shots need because they are
    // still switched off when they are checked. A failed ASSERT leaves only this helper, so the
    // calling test runs on with its own checks.
    auto* dialogue = shot.getComponentInChildren<TypedDialogue>(true);
    auto* camera = shot.getComponentInChildren<CutSceneCamera>(true);
    ASSERT_NE(dialogue, nullptr) << label;
    ASSERT_NE(camera, nullptr) << label;
    EXPECT_FALSE(dialogue->lines.empty()) << label;
    EXPECT_GT(seconds, 0.0f) << label;
    EXPECT_LE(dialogue->typingSeconds(), seconds) << label;
    // The camera has to hold the record's very float, whereas the typing may finish before the
    // shot does.
    EXPECT_EQ(camera->duration, seconds) << label;
    EXPECT_FALSE(camera->path.empty()) << label;
}

TEST(StoryCutScenes, EachOfTheFirstLevelsOpensWithItsShotsAndHandsOverToTheFlight) {
    // Closing shots are optional, so the levels that have one are counted; the check after the
    // loop keeps that branch from being skipped unnoticed on every level.
    int closings = 0;
    for (int index = 0; index < 4; ++index) {
        StoryLevel s(index);
        const std::string label = "level " + std::to_string(index);
        Level_Data& r = s.record();
        ASSERT_TRUE(r.StartCutScene) << label;
        expectFits(*r.StartCutScene, r.StartCutSceneDuration, label);
        if (r.StartCutScene2) expectFits(*r.StartCutScene2, r.StartCutSceneDuration2, label);
        if (r.completeCutScene) {
            ++closings;
            EXPECT_FALSE(r.completeCutScene->activeSelf());
            expectFits(*r.completeCutScene, r.CompleteCutSceneDuration, label);
        }
        if (r.completeCutScene2)
            expectFits(*r.completeCutScene2, r.CompleteCutSceneDuration2, label);
        // Only the flown level's shots are left.
        EXPECT_EQ(s.engine.find("tecTicalLevels/Level" + std::to_string((index + 1) % 4)), nullptr);

        EXPECT_TRUE(r.StartCutScene->activeInHierarchy()) << label;
        EXPECT_TRUE(s.shotCameraShows()) << label;
        // The second duration is added even when a level has no second shot, so the hand-over has
        // to fall at this sum for one shot as well as for two.
        const double opening = double(r.StartCutSceneDuration) + r.StartCutSceneDuration2;
        // Both sides of the hand-over are probed: about 6 frames before the end the shot camera
        // must still be the main one, and 12 frames later it must be gone. The two frames run by
        // the constructor only bring the first probe slightly closer to the end.
        s.seconds(opening - 0.1);
        EXPECT_TRUE(s.shotCameraShows()) << label;
        s.seconds(0.2);
        EXPECT_FALSE(s.shotCameraShows()) << label;
        EXPECT_FALSE(r.StartCutScene->activeSelf());
        if (r.StartCutScene2) {
            EXPECT_FALSE(r.StartCutScene2->activeSelf());
        }
        EXPECT_FALSE(s.level().skipBtn->activeSelf()) << label;
        EXPECT_FALSE(s.level().skipCutSceneBtn->activeSelf()) << label;
        EXPECT_TRUE(s.level().planeCanvas->activeSelf()) << label;
    }
    EXPECT_GE(closings, 2);
}

TEST(StoryCutScenes, TheShownSkipButtonEndsTheOpeningAtAnyMoment) {
    for (int index = 0; index < 4; ++index) {
        for (double after : {0.0, 1.0, 4.5}) {
            StoryLevel s(index);
            Level_Data& r = s.record();
            // A level shows one of two skip buttons, so the active one is picked; the assertion
            // below catches a level that shows neither.
            GameObject* skip = s.level().skipBtn->activeSelf() ? s.level().skipBtn.get()
                                                               : s.level().skipCutSceneBtn.get();
            ASSERT_TRUE(skip->activeSelf()) << index;
            s.seconds(after);
            ASSERT_TRUE(skip->getComponent<Button>()->press()) << index << "@" << after;
            EXPECT_FALSE(r.StartCutScene->activeSelf());
            if (r.StartCutScene2) {
                EXPECT_FALSE(r.StartCutScene2->activeSelf());
            }
            EXPECT_FALSE(skip->activeSelf());
            // The shots switch off within the press itself, but the main camera is checked only
            // after 6 more frames.
            s.seconds(0.1);
            EXPECT_FALSE(s.shotCameraShows()) << index << "@" << after;
        }
    }
}

TEST(StoryCutScenes, TheClosingSkipButtonShowsWithTheFirstClosingShot) {
    StoryLevel s(2);
    s.engine.store().setString("UnlockedPlayer2", "Purchased");
    // The opening is ended first, so that the shot camera seen below belongs to the closing shots.
    s.level().startSkip();
    s.level().levelCompleted();
    s.seconds(0.1);
    EXPECT_TRUE(s.shotCameraShows());
    ASSERT_TRUE(s.level().skipEndCutSceneBtn->activeSelf());
    const int before = s.engine.store().getInt("coins");
    ASSERT_TRUE(s.level().skipEndCutSceneBtn->getComponent<Button>()->press());
    const int paid = s.engine.store().getInt("coins");
    EXPECT_GT(paid, before);
    // The coins are paid inside the press. Running on for 300 frames shows that nothing scheduled
    // by the closing sequence pays them again.
    s.seconds(5.0);
    EXPECT_EQ(s.engine.store().getInt("coins"), paid);
    EXPECT_FALSE(s.shotCameraShows());
}

}  // namespace
