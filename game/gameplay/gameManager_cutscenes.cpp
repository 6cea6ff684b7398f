// The in-level cut-scenes: the opening chain (up to three shots before the flight), the closing
// chain (up to two shots before the completion panel), their skip operations and the events they
// log. Every wait is in game time; R is the level record of the saved mode.
#include <string>

#include "engine/log/Log.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

using engine::setActive;

// The first two levels log how their opening ended: "level_1_Video_" + what, "level_2_Video_" +
// what; later levels log nothing.
void logOpeningEvent(const std::string& what) {
    const int level = my_SaveData::Instance().CurrentLevel;
    if (level == 0 || level == 1)
        engine::AnalyticsClient::logEvent("level_" + std::to_string(level + 1) + "_Video_" + what);
}

}  // namespace

void gameManager::inspectCutScenes(engine::Inspector<gameManager>& t) {
    using G = gameManager;
    t.op("dummyStart", &G::dummyStart)
        .op("startCutScene2", &G::startCutScene2)
        .op("startCutScene3", &G::startCutScene3)
        .op("CloseStartCutscene1", &G::CloseStartCutscene1)
        .op("CloseStartCutscene2", &G::CloseStartCutscene2)
        .op("completeCutScene2", &G::completeCutScene2)
        .op("CloseCompleteCutscene", &G::CloseCompleteCutscene)
        .op("CloseCompleteCutscene2", &G::CloseCompleteCutscene2)
        .op("SkipCutScene", &G::SkipCutScene)
        .op("SkipNOw", &G::SkipNOw)
        .op("startSkip", &G::startSkip)
        .op("SkipBtnFirebase", &G::SkipBtnFirebase)
        .op("skipEndCutScene", &G::skipEndCutScene);
}

// --- opening -----------------------------------------------------------------------------------

engine::Routine gameManager::dummyStart() {
    const int mode = my_SaveData::Instance().ModeID();
    if (mode == 1 || mode == 2) {
        // "CutScene" 0: the opening is not waited for, but the start still comes a frame later.
        const Level_Data& record = levelRecord();
        const double wait = engine::Prefs::getInt("CutScene") == 1
                                ? double(record.StartCutSceneDuration) +
                                      double(record.StartCutSceneDuration2) +
                                      double(record.StartCutSceneDuration3)
                                : 0.0;
        co_await engine::wait::seconds(wait);
    }
    myStart();
}

engine::Routine gameManager::startCutScene2() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.StartCutSceneDuration);
    setActive(record.StartCutScene, false);
    setActive(record.StartCutScene2, true);
    // By name, so that an opening cut short by the level's end can stop them.
    startRoutine("CloseStartCutscene2");
    startRoutine("startCutScene3");
}

engine::Routine gameManager::startCutScene3() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.StartCutSceneDuration2);
    setActive(record.StartCutScene2, false);
}

engine::Routine gameManager::CloseStartCutscene2() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.StartCutSceneDuration2);
    setActive(record.StartCutScene2, false);
}

engine::Routine gameManager::CloseStartCutscene1() {
    co_await engine::wait::seconds(levelRecord().StartCutSceneDuration);
    logOpeningEvent("Complete");
    startSkip();
}

// The level ended (failed or completed) while its opening was still showing: the opening goes,
// and its pending routines with it, so that neither a frozen shot stays over the result nor a
// late start runs after the level has ended. The level's own routines go on.
void gameManager::endOpening() {
    const Level_Data& record = levelRecord();
    bool showing = false;
    for (const auto* shot : {&record.StartCutScene, &record.StartCutScene2, &record.StartCutScene3})
        if (const engine::GameObject* go = shot->get(); go && go->activeInHierarchy())
            showing = true;
    if (!showing) return;
    for (const char* routine : {"dummyStart", "startCutScene2", "startCutScene3",
                                "CloseStartCutscene1", "CloseStartCutscene2"})
        stopRoutine(routine);
    setActive(record.StartCutScene, false);
    setActive(record.StartCutScene2, false);
    setActive(record.StartCutScene3, false);
    setActive(skipBtn, false);
    setActive(skipCutSceneBtn, false);
}

// --- closing -----------------------------------------------------------------------------------

engine::Routine gameManager::completeCutScene2() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.CompleteCutSceneDuration);
    setActive(record.completeCutScene, false);
    setActive(record.completeCutScene2, true);
    startRoutine(CloseCompleteCutscene2());
}

engine::Routine gameManager::CloseCompleteCutscene2() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.CompleteCutSceneDuration2);
    setActive(record.completeCutScene2, false);
}

engine::Routine gameManager::CloseCompleteCutscene() {
    const Level_Data& record = levelRecord();
    co_await engine::wait::seconds(record.CompleteCutSceneDuration);
    setActive(record.completeCutScene, false);
}

// --- skips -------------------------------------------------------------------------------------

void gameManager::SkipCutScene() {
    setActive(skipBtn, true);
}

void gameManager::SkipNOw() {
    setActive(skipBtn, false);
    stopAllRoutines();
    myStart();
    engine::Log::info("Run Skip Now");
}

void gameManager::startSkip() {
    engine::Log::info("Start Skip");
    setActive(skipBtn, false);
    stopAllRoutines();
    const Level_Data& record = levelRecord();
    setActive(record.StartCutScene, false);
    setActive(record.StartCutScene2, false);
    setActive(record.StartCutScene3, false);
    myStart();
}

void gameManager::SkipBtnFirebase() {
    logOpeningEvent("Skip");
}

void gameManager::skipEndCutScene() {
    // Stopping every routine also ends the completion wait, so myComplete runs from here only.
    stopAllRoutines();
    const Level_Data& record = levelRecord();
    setActive(record.completeCutScene, false);
    setActive(record.completeCutScene2, false);
    myComplete();
}

}  // namespace game
