/*
 * Tests the small display and result-panel components one at a time in a bare engine, without the
 * full gameplay scene. Each test creates the objects a component needs, wires its fields, then
 * runs frames and reads the text, fill or active state that results. Components that read their
 * fields as soon as they start are wired inside an Engine::Batch or on an inactive object, so that
 * nothing runs half wired. State outside the engine, such as the time scale, the current level and
 * the list of sent analytics events, is shared between tests, which set or restore it where it
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/services/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/GameplayHudHider.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/LevelFail.h"
#include "game/gameplay/LevelTextSound.h"
#include "game/gameplay/ModeProgress.h"
#include "game/gameplay/ObjectiveText.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/manageHud.h"
#include "game/gameplay/timer.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using namespace game;

namespace {

std::vector<std::string> analyticsNames() {
    std::vector<std::string> out;
    // The names keep the order of sending. The list is static and the tests compare it whole, so
    // events from an earlier engine must not linger in it.
    for (const AnalyticsEvent& e : AnalyticsClient::sent()) out.push_back(e.name);
    return out;
}

// Restores the in-memory level choice that a test changes.
struct KeepCurrentLevel {
    int saved = my_SaveData::Instance().CurrentLevel;
    ~KeepCurrentLevel() { my_SaveData::Instance().CurrentLevel = saved; }
};

void run(Engine& e, double seconds, double frame) {
    // The small margin absorbs rounding in the running sum: 0.15 s in frames of 0.01 s is meant to
    // be 15 frames, and a sum that ended a hair short would add a sixteenth.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) e.frame(frame);
}

// --- the typed objective ------------------------------------------------------------------------

struct TypedObjective {
    Engine e;
    Text* text = nullptr;
    AudioSource* typing = nullptr;
    ObjectiveText* typer = nullptr;
    explicit TypedObjective(const std::string& message, float letterPause = 0.05f) {
        GameObject& go = e.createObject("Objective");
        text = &go.addComponent<Text>();
        // The typer takes its message from the text component and then types it from the first
        // letter, so the text must be in place before the first frame.
        text->text = message;
        typing = &go.addComponent<AudioSource>();
        typer = &go.addComponent<ObjectiveText>();
        typer->objText = go;
        typer->letterPause = letterPause;
    }
};

TEST(ObjectiveTextTypewriter, TypesOneLetterPerPauseAndStopsTheSoundAtTheLast) {
    TypedObjective o("Hello");
    o.e.frame(0.01);
    EXPECT_EQ(o.text->text, "H");
    EXPECT_EQ(o.typer->message, "Hello");
    // The first letter comes with the first frame at 0.01 s and one more every 0.05 s after it, at
    // 0.06, 0.11 and 0.16 s, so the fifth is still due.
    run(o.e, 0.15, 0.01);  // 0.16 s: four letters
    EXPECT_EQ(o.text->text, "Hell");
    EXPECT_TRUE(o.typing->enabled());
    run(o.e, 0.05, 0.01);
    EXPECT_EQ(o.text->text, "Hello");
    EXPECT_EQ(o.typer->k, 5);
    EXPECT_FALSE(o.typing->enabled());
}

TEST(ObjectiveTextTypewriter, StandsStillWhileTimeStands) {
    TypedObjective o("Hello");
    o.e.frame(0.01);
    Time::setTimeScale(0.0f);
    run(o.e, 1.0, 0.01);
    EXPECT_EQ(o.text->text, "H");
    Time::setTimeScale(1.0f);
    // The second spent at time scale 0 earns no letters. The remaining four need 0.2 s, so 0.3 s
    // is enough to finish.
    run(o.e, 0.3, 0.01);
    EXPECT_EQ(o.text->text, "Hello");
}

TEST(ObjectiveTextTypewriter, ShowObjectiveAppendsTheMessageAgainAndNoLongerStopsTheSound) {
    TypedObjective o("Fly");
    run(o.e, 0.3, 0.01);
    ASSERT_EQ(o.text->text, "Fly");
    o.typing->setEnabled(true);
    // The message is typed again behind the text that is already there, and k carries on from 3 to
    // 6 instead of starting over. The sound was switched on again by hand and now stays on.
    o.typer->ShowObjective();
    run(o.e, 0.3, 0.01);
    EXPECT_EQ(o.text->text, "FlyFly");
    EXPECT_EQ(o.typer->k, 6);
    EXPECT_TRUE(o.typing->enabled());
}

TEST(ObjectiveTextTypewriter, TypesAMultiByteCharacterWhole) {
    // The first letter takes more than one byte in UTF-8, so adding single bytes would show a
    // broken character. With a pause of 0 there is still only one letter per frame, which makes
    // the first one visible by itself.
    TypedObjective o("Ça va", 0.0f);
    o.e.frame(0.01);
    EXPECT_EQ(o.text->text, "Ç");
    run(o.e, 0.1, 0.01);
    EXPECT_EQ(o.text->text, "Ça va");
    EXPECT_FALSE(o.typing->enabled());
}

// --- the delayed sound and the countdown --------------------------------------------------------

TEST(LevelTextSoundDelay, EnablesTheSoundAfterItsTimeOfGameTime) {
    Engine e;
    AudioSource* source = nullptr;
    {
        // The batch ends only after soundTime is set, so the component starts with 2 seconds and
        // not with its default.
        Engine::Batch batch(e);
        GameObject& go = e.createObject("Banner");
        source = &go.addComponent<AudioSource>();
        source->setEnabled(false);
        go.addComponent<LevelTextSound>().soundTime = 2.0f;
    }
    AudioSource& sound = *source;
    run(e, 1.9, 0.02);
    EXPECT_FALSE(sound.enabled());
    Time::setTimeScale(0.0f);
    // These 3 seconds of frames at scale 0 do not count toward the delay: 1.9 s have passed before
    // them, and only the 0.2 s after them cross the 2 s mark.
    run(e, 3.0, 0.02);
    EXPECT_FALSE(sound.enabled());
    Time::setTimeScale(1.0f);
    run(e, 0.2, 0.02);
    EXPECT_TRUE(sound.enabled());
}

TEST(CountdownTimer, ShowsWholeSecondsLeftAndKeepsCountingBelowZero) {
    Engine e;
    GameObject& go = e.createObject("Countdown");
    auto& text = go.addComponent<Text>();
    auto& countdown = go.addComponent<timer>();
    e.frame(1.0 / 60.0);
    EXPECT_EQ(text.text, "7  Sec");  // 7.5 - 0.017
    run(e, 7.0, 1.0 / 60.0);
    EXPECT_EQ(text.text, "0  Sec");
    // The time left is now about -1.02 and shows as -1, so the fraction is cut off toward zero and
    // not rounded down, which would give -2.
    run(e, 1.5, 1.0 / 60.0);
    EXPECT_LT(countdown.starterTime, -1.0f);
    EXPECT_EQ(text.text, "-1  Sec");
    // Enabling the object again resets the count to 7.5 at once, without a frame in between.
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(countdown.starterTime, 7.5f);
}

// --- the HUD's visibility by scene
// ----------------------------------------------------------------

TEST(HudVisibility, TheHiderShowsItsHudOnlyInTheGameplayScene) {
    Engine e;
    GameObject* hud = nullptr;
    // Each load builds a new HUD object, so the builder writes the outer pointer again and the
    // check never reads the one from the scene before.
    auto scene = [&hud](Engine& engine) {
        GameObject& holder = engine.createObject("Hider");
        hud = &engine.createObject("HudFrame");
        holder.addComponent<GameplayHudHider>().hud = *hud;
    };
    // Gameplay1 sits at position 1 here and its display still shows, unlike manageHud, which is
    // tested with the gameplay scene at position 4.
    e.setBuildList({{"menu", scene}, {"Gameplay1", scene}});
    for (const auto& [name, shown] : {std::pair{"Gameplay1", true}, std::pair{"menu", false}}) {
        e.loadScene(name);
        e.frame(0.02);
        e.frame(0.02);
        EXPECT_EQ(hud->activeSelf(), shown) << name;
    }
}

TEST(HudVisibility, TheHudScalesToNothingWhileAClosingCutSceneShowsAndStaysActive) {
    Engine e;
    manageHud* scaler = nullptr;
    gameManager* level = nullptr;
    auto scene = [&](Engine& engine) {
        Engine::Batch batch(engine);
        scaler = &engine.createObject("HUD").addComponent<manageHud>();
        level = &engine.createObject("gameManager").addComponent<gameManager>();
        // The level controller is switched off so that its own level logic does not run; manageHud
        // only needs its showingCutScene flag.
        level->setEnabled(false);
    };
    // Four entries come first so that Gameplay1 gets build position 4, where manageHud shows its
    // display.
    e.setBuildList({{"a", scene}, {"b", scene}, {"c", scene}, {"d", scene}, {"Gameplay1", scene}});
    e.loadScene("Gameplay1");
    e.frame(0.02);
    e.frame(0.02);
    EXPECT_EQ(scaler->transform().localScale(), glm::vec3(1.0f));
    level->showingCutScene = true;
    e.frame(0.02);
    EXPECT_EQ(scaler->transform().localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(scaler->gameObject().activeInHierarchy());
    level->showingCutScene = false;
    e.frame(0.02);
    EXPECT_EQ(scaler->transform().localScale(), glm::vec3(1.0f));
}

// --- the level-selection progress read-out ------------------------------------------------------

struct ProgressReadout {
    Engine e;
    ModeProgress* progress = nullptr;
    GameObject* text = nullptr;
    GameObject* mark = nullptr;
    ProgressReadout(int mode, int level, int mode2Level) {
        e.store().setInt("playMode", mode);
        e.store().setInt("Level", level);
        e.store().setInt("Mode2Level", mode2Level);
        // The tests read the percentage as soon as this constructor returns, before any frame, so
        // the store keys and the component's fields must all be set by the time the batch ends.
        Engine::Batch batch(e);
        GameObject& go = e.createObject("ModeProgress");
        progress = &go.addComponent<ModeProgress>();
        auto& bar = e.createObject("Bar").addComponent<Image>();
        // The bar starts empty, so the first frame's easing can be checked as a share of the
        // target.
        bar.fillAmount = 0.0f;
        progress->modeProgress = bar;
        progress->ModeProgressText = e.createObject("Percent").addComponent<Text>();
        text = &e.createObject("CompleteText");
        mark = &e.createObject("CompletedMark");
        progress->completeText = *text;
        progress->completedMark = *mark;
    }
};

TEST(ModeProgressReadout, RoundsHalvesToEvenReadsTheFirstLevelAsNoneAndMarksTheWholeMode) {
    struct Case {
        int mode, level, mode2Level;
        const char* shown;
        bool complete;
        float bar;
    };
    // A mode has 16 levels, so the share is the level divided by 16, and level 1 counts as nothing
    // done. The key that the mode does not use holds a different number, so reading the wrong one
    // would show: row one would give 56% from the 9.
    const Case cases[] = {
        {1, 1, 9, "0%", false, 0.0f},      // 6.25 -> 6 -> 0
        {1, 2, 9, "12%", false, 0.125f},   // 12.5 -> 12
        {1, 6, 9, "38%", false, 0.375f},   // 37.5 -> 38
        {1, 10, 1, "62%", false, 0.625f},  // 62.5 -> 62
        {1, 16, 1, "100%", true, 1.0f},    //
        {2, 16, 2, "12%", false, 0.125f},  // mode 2 reads "Mode2Level"
        {2, 1, 16, "100%", true, 1.0f},    //
        {2, 9, 1, "0%", false, 0.0f},      //
    };
    for (const Case& c : cases) {
        ProgressReadout r(c.mode, c.level, c.mode2Level);
        EXPECT_EQ(r.progress->ModeProgressText->text, c.shown) << c.mode << "/" << c.level;
        EXPECT_EQ(r.text->activeSelf(), c.complete);
        EXPECT_EQ(r.mark->activeSelf(), c.complete);
        // The bar eases a tenth of the way each frame.
        r.e.frame(0.02);
        EXPECT_NEAR(r.progress->modeProgress->getFillAmount(), c.bar * 0.1f, 1e-6f);
        // After 250 more frames, each leaving nine tenths of the distance, the bar stands at its
        // target well within the tolerance.
        run(r.e, 5.0, 0.02);
        EXPECT_NEAR(r.progress->modeProgress->getFillAmount(), c.bar, 1e-4f);
    }
}

// --- the result panels' own components ----------------------------------------------------------

TEST(ResultPanelComponents, TheCompletionPanelLogsItsEventsEachTimeItOpens) {
    KeepCurrentLevel keep;
    Engine e;
    content::ensureServices(e);
    e.store().setInt("playMode", 2);
    my_SaveData::Instance().CurrentLevel = 3;
    Time::setTimeScale(0.0f);
    GameObject& panel = e.createObject("CompletePanel");
    // The component is added while the panel is off, so its opening work runs at setActive(true)
    // with the mode and level already chosen.
    panel.setActive(false);
    panel.addComponent<LevelComp>();
    panel.setActive(true);
    // Time was stopped before the panel opened, so it is the panel that starts it again.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The first name ends in the level counted from one, 3 + 1 = 4, and not in the mode; the last
    // name uses the level as stored, 3, followed by the mode.
    EXPECT_EQ(analyticsNames(),
              (std::vector<std::string>{"level_completed_checkpoint_mode4", "level_completed",
                                        "Level_Complted_3_Mode_2"}));
    EXPECT_EQ(LevelComp::instance.get(), panel.getComponent<LevelComp>());
}

TEST(ResultPanelComponents, CountingTheCoinsShowsNextAndRetryAndTheHintUntilNextWasUsed) {
    for (const int tutorialDone : {0, 1}) {
        Engine e;
        e.store().setInt("Level1Tutorial", tutorialDone);
        GameObject& panel = e.createObject("CompletePanel");
        auto& comp = panel.addComponent<LevelComp>();
        GameObject& coins = e.createObject("CoinCollect", &panel);
        e.createObject("Label", &coins);
        auto& effect = e.createObject("Effect", &coins).addComponent<ParticleSystem>();
        effect.playOnAwake = false;
        coins.setActive(false);
        comp.coinCollect = coins;
        // The loop goes over pointers to members, so each of the three fields gets its own hidden
        // object and the checks below show which of them were switched on.
        for (auto [name, field] :
             {std::pair{"Next", &LevelComp::next}, std::pair{"Retry", &LevelComp::retry},
              std::pair{"NextHint", &LevelComp::nextTut}}) {
            GameObject& go = e.createObject(name, &panel);
            go.setActive(false);
            comp.*field = go;
        }
        comp.coinCollecting();
        EXPECT_TRUE(comp.next->activeSelf());
        EXPECT_TRUE(comp.retry->activeSelf());
        // The hint depends on the stored value alone: it shows for 0 and stays hidden once
        // Level1Tutorial is 1.
        EXPECT_EQ(comp.nextTut->activeSelf(), tutorialDone != 1);
        EXPECT_FALSE(coins.activeSelf());
    }
}

TEST(ResultPanelComponents, TheFailurePanelLogsItsEventsByMode) {
    struct Case {
        int mode;
        std::vector<std::string> events;
    };
    // Modes 1 and 2 send a name of their own, ending in the stored level plus one, before the
    // general event; mode 3 sends the general event alone.
    const Case cases[] = {
        {1, {"level_failed_story_mode2", "level_failed"}},
        {2, {"level_failed_checkpoint_mode2", "level_failed"}},
        {3, {"level_failed"}},
    };
    for (const Case& c : cases) {
        KeepCurrentLevel keep;
        Engine e;
        e.store().setInt("playMode", c.mode);
        my_SaveData::Instance().CurrentLevel = 1;
        // The object is active when the component is added, so the events are sent at once and no
        // frame is needed before reading them.
        e.createObject("FailedPanel").addComponent<LevelFail>();
        EXPECT_EQ(analyticsNames(), c.events) << c.mode;
    }
}

}  // namespace
