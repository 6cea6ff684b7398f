// Level completion, failure and rewards: the completion sequence with its payout and offers,
// the next-level step and the failure sequence with its consolation. The closing cut-scenes that
// levelCompleted starts live with the other cut-scenes (gameManager_cutscenes.cpp).
#include <fmt/format.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/Payouts.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"
#include "game/state/my_SaveData.h"

namespace game {

using engine::Prefs;

namespace {

// failAnaytics shows this as both the distance score and the total, and pays it at most once per
// set of the failed flag.
constexpr int kFailureCoins = 150;
// The division is on integers, so the remainder is dropped: a distance of 47 scores 9.
constexpr int kDistanceScoreDivisor = 5;
// Shorter than kFailedBannerSeconds, so the plane's body is switched before failedDialogue stops
// time.
constexpr double kKinematicDelay = 1.5;
constexpr double kFailedBannerSeconds = 3.0;
constexpr double kLoadingBannerSeconds = 1.5;
constexpr double kInAirWinSeconds = 5.0;

using engine::setActive;

// An unset text is skipped, so a panel may lack some of its fields.
void show(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// The plane number is part of the key, so plane 6 reads "UnlockedPlayer6". Any value other than
// "Purchased", a missing one included, counts as not owned.
bool owned(int plane) {
    return Prefs::getString("UnlockedPlayer" + std::to_string(plane)) == "Purchased";
}

// Raises the highest open level of a mode when its highest open level was completed.
template <class Get, class Set>
void unlockNext(Get get, Set set, int currentLevel, int playableLevels) {
    // open counts levels from 1 and currentLevel from 0. With open 3, finishing index 2 stores 4,
    // while replaying index 1 changes nothing because 3 is not 1 + 1. With 10 playable levels the
    // stored value can reach 11 and stops there.
    const int open = get();
    if (open == currentLevel + 1 && playableLevels >= open) set(open + 1);
}

// The next-level step without its reload: at the last level the index stays, and the last level
// is played again.
void advanceToNextLevel(int playableLevels) {
    if (soundManager* sounds = soundManager::instance.get())
        sounds->playRandomSound(sounds->nextButtonSound);
    my_SaveData& save = my_SaveData::Instance();
    // With 10 playable levels, index 8 becomes 9 and index 9 stays 9.
    if (save.CurrentLevel < playableLevels - 1) save.CurrentLevel += 1;
    uiManager::instance->disableallpanel();
    // failedDialogue leaves the time scale at 0; without this the next level would start frozen.
    engine::Time::setTimeScale(1.0f);
}

// The next level uses the same scene. What differs is CurrentLevel in the save, so the index has
// to be moved before this runs.
void reloadActiveScene() {
    engine::SceneManager::loadScene(engine::SceneManager::activeScene().name);
}

}  // namespace

// The strings repeat the method names. levelFailed also passes "kineCinematic" to invoke as text,
// so a rename has to cover both places.
void gameManager::inspectCompletion(engine::Inspector<gameManager>& t) {
    using G = gameManager;
    t.op("levelCompleted", &G::levelCompleted)
        .op("completeDialogue", &G::completeDialogue)
        .op("myComplete", &G::myComplete)
        .op("CompleteNow", &G::CompleteNow)
        .op("checkLevelReward", &G::checkLevelReward)
        .op("completeAnalytics", &G::completeAnalytics)
        .op("DoubleScore", &G::DoubleScore)
        .op("DoubleAmountReward", &G::DoubleAmountReward)
        .op("levelFailed", &G::levelFailed)
        .op("failedDialogue", &G::failedDialogue)
        .op("failAnaytics", &G::failAnaytics)
        .op("kineCinematic", &G::kineCinematic)
        .op("runAnalaticComp", &G::runAnalaticComp)
        .op("runAnalaticFail", &G::runAnalaticFail)
        .op("NextBtn", &G::NextBtn)
        .op("NextBtnCutscene", &G::NextBtnCutscene)
        .op("LoadLoadingPanel", &G::LoadLoadingPanel)
        .op("WaitForLoadingBigBanner", &G::WaitForLoadingBigBanner)
        .op("Level4_Reward", &G::Level4_Reward)
        .op("Ok", &G::Ok)
        .op("Get_Craft6", &G::Get_Craft6)
        .op("No_thanks", &G::No_thanks)
        .op("unlockCraft6", &G::unlockCraft6)
        .op("PLaneInAirComp", &G::PLaneInAirComp)
        .op("modechange", &G::modechange)
        .op("panelfalse", &G::panelfalse);
}

// --- completion --------------------------------------------------------------------------------

void gameManager::levelCompleted() {
    endOpening();
    // The camera stops following the plane.
    if (engine::GameObject* pivot = camPos.get()) pivot->setParent(setCamParent.get());
    soundManager* sounds = soundManager::instance.get();
    if (sounds) setActive(sounds->LowEngineSound, false);

    my_SaveData& save = my_SaveData::Instance();
    const int mode = save.ModeID();
    // Each mode keeps its own progress value, while CurrentLevel is shared by both, so the mode
    // decides which value may be raised.
    if (mode == 1)
        unlockNext([&] { return save.Level(); }, [&](int v) { save.Level(v); }, save.CurrentLevel,
                   playableLevels);
    if (mode == 2)
        unlockNext([&] { return save.Mode2Level(); }, [&](int v) { save.Mode2Level(v); },
                   save.CurrentLevel, playableLevels);

    const Level_Data& record = levelRecord();
    if (engine::GameObject* cutScene = record.completeCutScene.get()) {
        showingCutScene = true;
        cutScene->setActive(true);
        if (sounds) {
            setActive(mode == 1 ? sounds->tecticalMode : sounds->rescueMode, false);
            setActive(sounds->turboSound, false);
        }
        setActive(planeCanvas, false);
        if (mode == 1) {
            // With a second shot, completeCutScene2 swaps the shots and starts the routine that
            // closes the second; with a single shot, CloseCompleteCutscene just hides it after its
            // duration.
            startRoutine(record.completeCutScene2 ? completeCutScene2() : CloseCompleteCutscene());
        } else if (mode == 2 && record.completeCutScene2) {
            startRoutine(completeCutScene2());
        }
    }

    setActive(Game_Elements.levelCompleteText, true);
    // Runs beside the cut-scene routine and is timed from the same record, not signalled by it.
    // skipEndCutScene stops both and calls myComplete itself.
    startRoutine(completeDialogue());
}

engine::Routine gameManager::completeDialogue() {
    // Logged ahead of the wait, so skipping the closing cut-scene does not lose the event.
    runAnalaticComp();
    const Level_Data& record = levelRecord();
    // Durations of 4 and 3 seconds bring the completion panel after 7. The sum is waited for even
    // when the record has no cut-scene object, so such a level needs zeros here to finish without
    // a pause.
    co_await engine::wait::seconds(record.CompleteCutSceneDuration +
                                   record.CompleteCutSceneDuration2);
    myComplete();
}

// The level is sent as the index from 0, unlike the number on the panels, which is one higher.
// Other modes send nothing.
void gameManager::runAnalaticComp() {
    const int level = my_SaveData::Instance().CurrentLevel;
    switch (my_SaveData::Instance().ModeID()) {
        case 1:
            engine::EngineAnalytics::customEvent("LevelComplete_m1", {{"GamePlay_m1", level}});
            break;
        case 2:
            engine::EngineAnalytics::customEvent("LevelComplete_m2", {{"GamePlay_m2", level}});
            break;
        default:
            break;
    }
}

// The end of the closing wait, skipEndCutScene and PLaneInAirComp all arrive here. The comp guard
// covers just mode 1, levels 0 and 1, with plane 2 not owned; in other cases every call goes on to
// CompleteNow. CheckMode clears comp.
void gameManager::myComplete() {
    const my_SaveData& save = my_SaveData::Instance();
    const bool firstLevels = save.CurrentLevel == 0 || save.CurrentLevel == 1;
    if (save.ModeID() == 1 && !owned(2) && firstLevels) {
        // The special completion of the first two levels runs once.
        if (comp) return;
        const auto& plane = planePlayers.at(static_cast<std::size_t>(save.CurrentPlayer));
        if (engine::GameObject* go = plane.get())
            for (engine::AudioSource* engineSound : go->getComponents<engine::AudioSource>())
                engineSound->setEnabled(false);
        comp = true;
    }
    CompleteNow();
}

// Besides myComplete, the three offer answers Ok, No_thanks and unlockCraft6 end here, so it can
// run more than once for one level. A uiManager must exist, since it is used without a check,
// while the sounds are optional.
void gameManager::CompleteNow() {
    const my_SaveData& save = my_SaveData::Instance();
    engine::Time::setTimeScale(1.0f);
    setActive(Game_Elements.levelCompleteText, false);
    engine::Log::info("Level Completed " + std::to_string(save.CurrentLevel));

    uiManager& hud = *uiManager::instance;
    // The first-level gift: plane 6. Its panel step runs the completion panel, which then runs
    // again below; the payout inside runs once.
    if (save.ModeID() == 1 && save.CurrentLevel == 0 && !owned(6)) hud.Level1Complete();
    hud.completepanel();

    setActive(skipEndCutSceneBtn, false);
    checkLevelReward();
    if (soundManager* sounds = soundManager::instance.get()) {
        sounds->disableGamePlaySound();
        setActive(sounds->cutSceneSound, false);
    }
}

// Here failed means "not paid yet", not that the level was lost. The first call clears it and
// pays, and later calls return at once. failAnaytics uses the same flag, so one setting of it pays
// either the completion or the failure reward, not both.
void gameManager::completeAnalytics() {
    if (!failed) return;
    failed = false;
    const std::size_t index = static_cast<std::size_t>(my_SaveData::Instance().CurrentLevel);
    const int distance = targetDistance.at(index);
    // With distance 47 and 200 coins the score is 9 and the total 209. The total stays in
    // totalscore because DoubleScore pays from it.
    const int distanceScore = distance / kDistanceScoreDivisor;
    const int coins = levelRecord().coinReward;
    show(levelText, std::to_string(index + 1));
    show(levelScoreText, std::to_string(coins));
    // maxSpeed is the highest speed read-out that frameGauges has recorded.
    show(speedText, fmt::format("{}", maxSpeed));
    show(distanceText, std::to_string(distance));
    show(distanceScoreText, std::to_string(distanceScore));
    totalscore = saturatingAdd(coins, distanceScore);
    show(totalCoinsText, std::to_string(totalscore));
    payCoins(totalscore);
}

void gameManager::checkLevelReward() {
    const Level_Data& record = levelRecord();
    if (!record.isRewardBase) {
        setActive(Game_Elements.gameCompleteRewardCoinsObj, false);
        setActive(Game_Elements.gameCompleteRewardGemsObj, false);
        setActive(Game_Elements.doubleRewardBtn, false);
        return;
    }
    // This affects the display alone; the coins themselves are paid in completeAnalytics.
    if (record.coinReward <= 0) setActive(Game_Elements.gameCompleteRewardCoinsObj, false);
    // Display and payment go together: with no levelCompleteGem text set, no gems are paid.
    if (record.gemReward > 0 && Game_Elements.levelCompleteGem) {
        // Every run of CompleteNow pays the gems again.
        Game_Elements.levelCompleteGem->text = std::to_string(record.gemReward);
        payGems(record.gemReward);
    }
}

// Pays the total a second time and then doubles the figure shown: 209 pays another 209 and shows
// 418. The payment must come before the doubling, or 418 would be added. Hiding the button first
// matters because a further call would pay the doubled total.
void gameManager::DoubleScore() {
    setActive(button2x, false);
    payCoins(totalscore);
    totalscore = saturatingAdd(totalscore, totalscore);
    show(totalCoinsText, std::to_string(totalscore));
}

// Pays the amount the caller passes in, whatever totalscore holds, and leaves totalscore as it is.
// Nothing here limits it to one payment.
void gameManager::DoubleAmountReward(int CoinReward) {
    engine::Log::info("Check Double reward value_" + std::to_string(CoinReward));
    show(totalCoinsText, std::to_string(CoinReward));
    payCoins(CoinReward);
}

// --- offers during completion ------------------------------------------------------------------

void gameManager::Level4_Reward() {
    // Index 1 gives "Play 2 more level"; the count makes sense for indexes 0 to 2.
    setActive(Passenger_Plane_Reward, true);
    show(levelRemainingReward, "Play " + std::to_string(3 - my_SaveData::Instance().CurrentLevel) +
                                   " more level to win this Reward");
}

void gameManager::Ok() {
    setActive(Passenger_Plane_Reward, false);
    engine::Time::setTimeScale(1.0f);
    CompleteNow();
}

void gameManager::Get_Craft6() {
    if (my_SaveData::Instance().ModeID() != 1) return;
    // The plane behind this offer has number 5 in the save. A refusal is stored in the
    // preferences, so it also holds after the scene is reloaded.
    if (!owned(5) && Prefs::getInt("Nothanks") != 1) setActive(craft6_Reward, true);
}

void gameManager::No_thanks() {
    setActive(craft6_Reward, false);
    engine::Time::setTimeScale(1.0f);
    // finalPlayer is the index into planePlayers that kineCinematic uses, so refusing selects
    // plane 1.
    my_SaveData::Instance().finalPlayer(1);
    Prefs::setInt("Nothanks", 1);
    CompleteNow();
}

void gameManager::unlockCraft6() {
    // Must match the key and value that owned(5) tests, or Get_Craft6 would go on offering the
    // plane.
    Prefs::setString("UnlockedPlayer5", "Purchased");
    my_SaveData::Instance().finalPlayer(5);
    setActive(craft6_Reward, false);
    engine::Time::setTimeScale(1.0f);
    CompleteNow();
}

// Goes straight to myComplete, so it passes by the level unlock and the closing cut-scene of
// levelCompleted.
engine::Routine gameManager::PLaneInAirComp() {
    co_await engine::wait::seconds(kInAirWinSeconds);
    myComplete();
}

void gameManager::modechange() {
    setActive(modechangepanel, true);
}

void gameManager::panelfalse() {
    setActive(modechangepanel, false);
}

// --- next level --------------------------------------------------------------------------------

void gameManager::NextBtn() {
    Prefs::setString("move", "down");
    Prefs::setInt("Level1Tutorial", 1);
    advanceToNextLevel(playableLevels);
    reloadActiveScene();
}

// Unlike NextBtn, this moves the saved index without reloading, and leaves "Level1Tutorial"
// untouched.
void gameManager::NextBtnCutscene() {
    Prefs::setString("move", "down");
    advanceToNextLevel(playableLevels);
}

void gameManager::LoadLoadingPanel() {
    startRoutine(WaitForLoadingBigBanner());
}

engine::Routine gameManager::WaitForLoadingBigBanner() {
    setActive(loadingScreen, true);
    // Game time has to be running here: at time scale 0 this wait would not end.
    co_await engine::wait::seconds(kLoadingBannerSeconds);
    NextBtn();
}

// --- failure -----------------------------------------------------------------------------------

void gameManager::levelFailed() {
    endOpening();
    setActive(Game_Elements.levelFailedText, true);
    if (soundManager* sounds = soundManager::instance.get())
        setActive(sounds->LowEngineSound, false);
    fail = true;
    // fixedUpdate shows the low-fuel alert according to this flag, so clearing it takes the alert
    // down.
    fuel = false;
    invoke("kineCinematic", static_cast<float>(kKinematicDelay));
    startRoutine(failedDialogue());
}

engine::Routine gameManager::failedDialogue() {
    runAnalaticFail();
    co_await engine::wait::seconds(kFailedBannerSeconds);
    setActive(Game_Elements.levelFailedText, false);
    uiManager::instance->failedpanel();
    if (soundManager* sounds = soundManager::instance.get()) sounds->disableGamePlaySound();
    // Comes last, after the banner's wait. Time then stands still until something such as
    // advanceToNextLevel sets the scale back to 1.
    engine::Time::setTimeScale(0.0f);
}

void gameManager::runAnalaticFail() {
    const int level = my_SaveData::Instance().CurrentLevel;
    switch (my_SaveData::Instance().ModeID()) {
        case 1:
            engine::EngineAnalytics::customEvent("LevelFail_m1", {{"GamePlay_m1", level}});
            break;
        case 2:
            engine::EngineAnalytics::customEvent("LevelFail_m2", {{"GamePlay_m2", level}});
            break;
        default:
            break;
    }
}

// Picks the plane by finalPlayer, whereas myComplete uses CurrentPlayer. An index outside
// planePlayers throws.
void gameManager::kineCinematic() {
    const auto& plane =
        planePlayers.at(static_cast<std::size_t>(my_SaveData::Instance().finalPlayer()));
    engine::GameObject* go = plane.get();
    if (!go) return;  // not the plane flown: it was removed at the start
    if (auto* body = go->getComponent<engine::Rigidbody>()) {
        body->setIsKinematic(true);
        body->setUseGravity(true);
    }
}

void gameManager::failAnaytics() {
    show(levelFtext, std::to_string(my_SaveData::Instance().CurrentLevel + 1));
    show(levelScoreFtext, "0");
    show(distanceFtext, "10 KM");
    show(distanceScoreFtext, std::to_string(kFailureCoins));
    show(speedFtext, fmt::format("{}", maxSpeed));
    show(totalCoinsFtext, std::to_string(kFailureCoins));
    // The texts are refilled on every call, but the coins are paid just while the flag shared with
    // completeAnalytics is still set.
    if (failed) {
        failed = false;
        payCoins(kFailureCoins);
    }
}

}  // namespace game
