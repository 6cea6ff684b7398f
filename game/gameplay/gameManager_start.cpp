// The level start: creation, enabling, the first frame and myStart with its steps.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/GraphicQuality.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/LevelChoice.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/manageHud.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraManager.h"

namespace game {

using engine::Prefs;

namespace {

constexpr float kNormalTime = 1.0f;

// Which plane a level flies: mode 1 has fixed planes on some levels, otherwise the selected one.
int planeFlown(int mode, int level, int selected) {
    // Levels count from zero here, as they index the level tables. In mode 1 on level 5 a selected
    // plane 3 is ignored and 0 comes back; in a mode other than 1 the selected index is returned
    // unchanged.
    if (mode == 1 && level == 1) return 6;
    if (mode == 1 && (level == 5 || level == 12)) return 0;
    return selected;
}

// An empty reference is nothing to destroy: myStart may run twice (a skipped cut-scene), and the
// second run finds the first one's removals gone.
void destroyIfSet(engine::Engine& e, const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* go = object.get()) e.destroy(*go);
}

}  // namespace

// Publishes the handle before checking the level, so other scripts can reach this controller
// through `instance` even when it has disabled itself.
void gameManager::awake() {
    instance = this;
    // A mode or level this scene cannot serve would fail every step that indexes a level table:
    // one error instead, and the controller stays disabled.
    if (const std::string problem = levelStartProblem(); !problem.empty()) {
        engine::Log::error("the level cannot start: " + problem);
        setEnabled(false);
        return;
    }
    if (soundManager* sounds = soundManager::instance.get())
        if (engine::GameObject* exit = sounds->mainmenuExit.get()) exit->setActive(false);
}

// An empty string means there is no problem, which is how awake reads it. The verdict rests on the
// saved mode and level and on the sizes of both level lists.
std::string gameManager::levelStartProblem() const {
    const my_SaveData& save = my_SaveData::Instance();
    return LevelChoice::problem(save.ModeID(), save.CurrentLevel, levels.size(),
                                Mode2Levels.size());
}

// Refills fuel and boost each time the controller is enabled. The fuel comes from the entry of
// totalFeul at the saved level, so that table needs an entry for each level that can be started.
void gameManager::onEnable() {
    // The time scale is global and uiManager::failedpanel leaves it at 0, so a level sets it back
    // itself.
    engine::Time::setTimeScale(kNormalTime);
    currentFuel = totalFeul.at(static_cast<std::size_t>(my_SaveData::Instance().CurrentLevel));
    currentboost = totalboost;
    if (soundManager* sounds = soundManager::instance.get()) sounds->MainmenuExitSound();
}

// Does the work that comes before the level is built: it reports the start, stores the cut-scene
// choice, runs CheckMode and sets the level label. Only modes 1 and 2 go on to myStart from here.
void gameManager::start() {
    my_SaveData& save = my_SaveData::Instance();
    const int level = save.CurrentLevel;
    const int mode = save.ModeID();

    if (events_manager* events = events_manager::instance.get()) events->Level_Started(level, mode);

    // Cut-scenes are dropped only on levels 0 and 1 of a device that is not high-end: level 1
    // there stores 0, level 2 stores 1 on either kind. A missing GraphicQuality counts as not
    // high-end.
    const bool highEnd = GraphicQuality::Instance && GraphicQuality::Instance->highdevice;
    const bool cutScenes = highEnd || (level != 0 && level != 1);
    Prefs::setInt("CutScene", cutScenes ? 1 : 0);
    engine::Log::info(cutScenes ? "COndition CutScene 1" : "COndition CutScene 0");

    failed = true;
    if (Prefs::getInt("Once") != 1) Prefs::setInt("Once", 1);

    CheckMode();

    const std::string number = LevelChoice::number(level);
    // The label keeps its previous text on the last playable level and once progress reaches
    // playableLevels. If that were 20, level 18 would be labelled and level 19 would not. Mode 2
    // below shows the bare number, without the word.
    if (mode == 1 && level < playableLevels - 1 && save.Level() < playableLevels)
        levlNo->text = "Level " + number;
    if (mode == 2 && level < playableLevels - 1 && save.Mode2Level() < playableLevels)
        levlNo->text = number;

    runAnalaticStart();
    if (soundManager* sounds = soundManager::instance.get()) sounds->disableMainMenuSound();
    if (mode == 1 || mode == 2) myStart();
}

// Sends the zero-based level, so the first level is reported as 0. Each mode has its own event and
// parameter name, and a mode other than 1 or 2 sends nothing.
void gameManager::runAnalaticStart() {
    const int level = my_SaveData::Instance().CurrentLevel;
    switch (my_SaveData::Instance().ModeID()) {
        case 1:
            engine::EngineAnalytics::customEvent("LevelStart_m1", {{"GamePlay_m1", level}});
            break;
        case 2:
            engine::EngineAnalytics::customEvent("LevelStart_m2", {{"GamePlay_m2", level}});
            break;
        default:
            break;
    }
}

// Builds the level in an order that matters: ActiveLevel sets isTimerEnabled, which is tested
// further down, and the plane is then placed at the level's spawn point. Because this can run
// twice, a step added here must cope with objects that the first run has already destroyed.
void gameManager::myStart() {
    const my_SaveData& save = my_SaveData::Instance();
    const int level = save.CurrentLevel;
    const int mode = save.ModeID();

    // manageHud::update sets this scale again from showingCutScene, so the HUD would be hidden
    // once more if the last line of this method did not clear that flag.
    if (manageHud* hud = manageHud::instance.get()) hud->transform().setLocalScale(glm::vec3(1.0f));
    Prefs::setInt("MenuTutorial", 1);
    skipCutSceneBtn->setActive(false);
    mainCam->setActive(true);
    checkjoystick();

    Level_Data& record = levelRecord();
    if (soundManager* sounds = soundManager::instance.get()) {
        // The first flag that is set wins: a record with both cityLevels and snowLevel plays the
        // city sound. A record with none of them falls through to the tectical one.
        if (record.millaterySounds) {
            sounds->millatryModePlay();
        } else if (record.cityLevels) {
            sounds->cityModePlay();
        } else if (record.desertLevel) {
            sounds->desertModePlay();
        } else if (record.snowLevel) {
            sounds->snowModePlay();
        } else if (record.greenLevel) {
            sounds->greenModePlay();
        } else if (record.passengerSounds) {
            sounds->passengerModePlay();
        } else {
            sounds->tecticalModePlay();
        }
    }
    if (mode == 1) camChange->setActive(level != 1);

    if (engine::GameObject* third = record.StartCutScene3.get()) third->setActive(false);
    leveltext->text = "Level " + LevelChoice::number(level);
    planeCanvas->setActive(true);

    modeCheck();
    ActiveLevel();
    ActivePlayer();
    activeLevelObjective();
    setEnvironment();

    // This has to follow ActiveLevel, which copies isTimeBased into isTimerEnabled. GameTimer is
    // then asked for with no initial delay and a one-second interval.
    if (isTimerEnabled) invokeRepeating("GameTimer", 0.0f, 1.0f);

    // Child 0 of a camera is a weather effect, switched on for snow levels and explicitly off for
    // the rest. Cam needs at least three entries, each with a child; uiManager turns the effects
    // off again with the result panels.
    if (CameraManager* cameras = CameraManager::Instance.get())
        for (std::size_t i = 0; i < 3; ++i)
            cameras->Cam.at(i)->child(0).setActive(record.snowLevel);

    targetText->text = std::to_string(targetDistance.at(static_cast<std::size_t>(level))) + "KM";
    showingCutScene = false;
}

// Destroys the levels object of the mode that is not being played: rescueLevels in mode 1,
// tecTicalLevels in mode 2. Another mode keeps both.
void gameManager::modeCheck() {
    const int mode = my_SaveData::Instance().ModeID();
    if (mode == 1) destroyIfSet(engine(), rescueLevels);
    if (mode == 2) destroyIfSet(engine(), tecTicalLevels);
}

// Keeps one level and destroys the others instead of hiding them, so changing to another level
// takes a fresh load of the scene. The chosen entry must have its LevelObject; the others may be
// empty.
void gameManager::ActiveLevel() {
    LevelLoader::Instance->CurrentLevel->setActive(true);
    const std::size_t current = static_cast<std::size_t>(my_SaveData::Instance().CurrentLevel);
    std::vector<Level_Data>& list = levelList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i == current) {
            list[i].LevelObject->setActive(true);
        } else {
            destroyIfSet(engine(), list[i].LevelObject);
        }
    }
    const Level_Data& record = levelRecord();
    isTimerEnabled = record.isTimeBased;
    // The limit is held in seconds: 2 minutes and 30 seconds become 150.
    LevelTime = static_cast<float>(record.Minutes * 60 + record.Seconds);
    engine::Time::setTimeScale(kNormalTime);
    engine::AudioListener::setPause(false);
}

// Keeps the plane whose position in planePlayers equals `kept` and destroys the rest, so the value
// must be an index into that list. In mode 1 on level 1, plane 6 stays even when plane 2 is
// selected.
void gameManager::ActivePlayer() {
    const my_SaveData& save = my_SaveData::Instance();
    const int kept = planeFlown(save.ModeID(), save.CurrentLevel, save.finalPlayer());
    const Level_Data& record = levelRecord();
    for (std::size_t i = 0; i < planePlayers.size(); ++i) {
        if (static_cast<int>(i) == kept) {
            planePlayers[i]->setActive(true);
            SetPlayerPosition(planePlayers[i], record.SpawnPoint);
        } else {
            destroyIfSet(engine(), planePlayers[i]);
        }
    }
    raceSlider->setValue(record.race);
}

// Copies position and rotation once. The plane is not attached to the start point, and its scale
// is left alone.
void gameManager::SetPlayerPosition(engine::Handle<engine::GameObject> Player,
                                    engine::Handle<engine::GameObject> startPoint) {
    const engine::Transform& spawn = startPoint->transform();
    Player->transform().setPosition(spawn.position());
    Player->transform().setRotation(spawn.rotation());
}

// A level without objective text returns early and leaves the panel as it was, so myStart can call
// this for every level.
void gameManager::activeLevelObjective() {
    const Level_Data& record = levelRecord();
    if (record.Objectives.empty()) return;
    Game_Elements.objectivePanel->setActive(true);
    Game_Elements.objectiveText->text = record.Objectives;
}

void gameManager::Get_Objective() {
    objectivePanel->setActive(false);
    fuel = true;
}

}  // namespace game
