/*
 * Turns the saved mode and progress into a grid of open and locked level buttons, and hands the
 * picked level to the gameplay scene through my_SaveData. Start, NextLevel and FromGameplay all
 * rebuild through LevelsInit, which sets the buttons, and UnlockLevel, which moves the one
 * free-unlock button. playMode has to store the mode before NextLevel, which reads it to choose
 * the grid. Likewise a level must be picked before a play handler runs, because those handlers log
 * CurrentLevel as it stands.
 */
#include "game/menus/LevelSelection.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/menus/MenuSounds.h"
#include "game/scenes/LoadingNew.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

constexpr std::size_t kHighlightChild = 1;
constexpr std::size_t kLockBadgeChild = 3;
// Where the free-unlock button sits on the first locked level's button.
constexpr glm::vec2 kFreeUnlockOffset{0.0f, -12.0f};

using engine::setActive;

// Needs at least four children to reach child 3; a button with fewer is left unchanged.
void setBadge(engine::Button& button, bool shown) {
    if (button.gameObject().childCount() > kLockBadgeChild)
        button.gameObject().child(kLockBadgeChild).setActive(shown);
}

// Returns a reference, so the fallback is a static string that outlives the call. With six titles,
// index 6 or -1 gives an empty text instead of reading outside the list.
const std::string& entry(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : kNone;
}

}  // namespace

void LevelSelection::inspect(engine::Inspector<LevelSelection>& t) {
    using L = LevelSelection;
    t.field("Locked", &L::Locked)
        .field("unlockFreeLevel", &L::unlockFreeLevel)
        .field("startLevelTutorial", &L::startLevelTutorial)
        .field("objectivePannel", &L::objectivePannel)
        .field("ModeSelection", &L::ModeSelection)
        .field("modeOneLevels", &L::modeOneLevels)
        .field("modeTwoLevels", &L::modeTwoLevels)
        .field("LevelButtons", &L::LevelButtons)
        .field("modeTwoLevelButtons", &L::modeTwoLevelButtons)
        .field("mode1Title", &L::mode1Title)
        .field("mode1Obj", &L::mode1Obj)
        .field("mode2Title", &L::mode2Title)
        .field("mode2Obj", &L::mode2Obj)
        .field("objTitleText", &L::objTitleText)
        .field("objText", &L::objText)
        .field("modesGlow", &L::modesGlow)
        .field("Modes", &L::Modes)
        .field("LoadingPenal", &L::LoadingPenal)
        .field("ADcalling", &L::ADcalling)
        .field("PlayableLevels", &L::PlayableLevels)
        .property("unlockLevels", &L::unlockLevels, &L::unlockLevels)
        .op("Start", &L::Start)
        .op("playMode", &L::playMode)
        .op("NextLevel", &L::NextLevel)
        .op("selectLevel", &L::selectLevel)
        .op("modetwolevel", &L::modetwolevel)
        .op("PlayButton", &L::PlayButton)
        .op("PlayButton1", &L::PlayButton1)
        .op("LevelSelectPlaybtn", &L::LevelSelectPlaybtn)
        .op("LoadGamePlay", &L::LoadGamePlay)
        .op("Backad", &L::Backad)
        .op("Modebackad", &L::Modebackad)
        .op("ModetoCharacter", &L::ModetoCharacter)
        .op("backbtn", &L::backbtn)
        .op("BackBtnSound", &L::BackBtnSound)
        .op("closeAdButtonSound", &L::closeAdButtonSound)
        .op("Interads", &L::Interads)
        .op("ShowLoadingScreen", &L::ShowLoadingScreen)
        .op("UnlockthisLevel", &L::UnlockthisLevel)
        .op("UnlockLevel", &L::UnlockLevel)
        .op("LevelsInit", &L::LevelsInit)
        .op("FromGameplay", &L::FromGameplay)
        .op("CheckMode", &L::CheckMode);
}

void LevelSelection::awake() {
    instance = this;
}

void LevelSelection::start() {
    Start();
}

int LevelSelection::unlockLevels() const {
    return engine::Prefs::getInt("unlockLevels", 0);
}

void LevelSelection::unlockLevels(int value) {
    engine::Prefs::setInt("unlockLevels", value);
}

// Hands out the member list itself, not a copy, so callers change the real buttons. They must test
// for null, which stands for a mode without a grid.
std::vector<engine::Handle<engine::Button>>* LevelSelection::currentButtons() {
    switch (my_SaveData::Instance().ModeID()) {
        case 1:
            return &LevelButtons;
        case 2:
            return &modeTwoLevelButtons;
        default:
            return nullptr;
    }
}

// Any mode other than 2 reads mode 1's progress. LevelsInit and UnlockLevel ask for the buttons
// first, so they never use this number for an unknown mode.
int LevelSelection::currentProgress() const {
    const my_SaveData& save = my_SaveData::Instance();
    return save.ModeID() == 2 ? save.Mode2Level() : save.Level();
}

// Locked has to be settled before LevelsInit, which chooses its rule by it. CheckMode comes last.
// Since UnlockthisLevel runs this again, each step must bear repeating.
void LevelSelection::Start() {
    setActive(ADcalling, false);
    engine::Time::setTimeScale(1.0f);
    if (soundManager* sounds = soundManager::instance.get()) sounds->playMainmenuExitSound();
    if (unlockLevels() == 1) {
        Locked = false;
        setActive(unlockFreeLevel, false);
    }
    LevelsInit();
    if (engine::Prefs::getInt("FromGameplay") == 1) FromGameplay();
    UnlockLevel();
    CheckMode();
}

// With Locked set, a button opens when its index is below both the progress and PlayableLevels:
// progress 3 of 6 playable opens buttons 0, 1 and 2. Without it the progress is ignored, but
// PlayableLevels still applies, so button 6 stays shut. The buttons are dereferenced directly, so
// list entries must be set in the scene.
void LevelSelection::LevelsInit() {
    std::vector<engine::Handle<engine::Button>>* buttons = currentButtons();
    if (buttons) {
        const int progress = currentProgress();
        int i = 0;
        if (Locked) {
            // All buttons are closed first, so one that was open for an earlier, higher progress
            // does not stay open.
            for (engine::Handle<engine::Button>& b : *buttons) {
                b->interactable = false;
                setBadge(*b, true);
            }
            for (engine::Handle<engine::Button>& b : *buttons) {
                if (i < progress && i < PlayableLevels) {
                    b->interactable = true;
                    setBadge(*b, false);
                }
                ++i;
            }
        } else {
            for (engine::Handle<engine::Button>& b : *buttons) {
                const bool open = i < PlayableLevels;
                b->interactable = open;
                setBadge(*b, !open);
                ++i;
            }
        }
    }
    UnlockLevel();
}

// The progress is also the index of the first locked button, because the open ones run from 0 to
// progress - 1. At progress 3 the free-unlock button moves onto button 3. It is hidden once the
// progress reaches PlayableLevels or leaves the grid.
void LevelSelection::UnlockLevel() {
    if (std::vector<engine::Handle<engine::Button>>* buttons = currentButtons()) {
        const int p = currentProgress();
        // A progress outside the grid (a damaged save) has no first locked button to carry it.
        const bool onGrid = p >= 0 && static_cast<std::size_t>(p) < buttons->size();
        if (p < PlayableLevels && onGrid) {
            engine::GameObject& free = *unlockFreeLevel;
            free.setActive(true);
            free.setParent(&(*buttons)[static_cast<std::size_t>(p)]->gameObject(), false);
            // The offset is written after the change of parent, so each move places the button
            // afresh on its new holder.
            if (auto* rt = free.getComponent<engine::RectTransform>())
                rt->anchoredPosition = kFreeUnlockOffset;
        } else {
            setActive(unlockFreeLevel, false);
        }
    }
    // Comes last so that it overrules the placement above: once all levels are unlocked, the
    // button is hidden even if it was just shown.
    if (unlockLevels() == 1) {
        Locked = false;
        setActive(unlockFreeLevel, false);
    }
}

// Switches off all Modes objects and their glows, whichever mode is stored. The glow list may be
// shorter than Modes, hence the inner check.
void LevelSelection::CheckMode() {
    for (std::size_t i = 0; i < Modes.size(); ++i) {
        setActive(Modes[i], false);
        if (i < modesGlow.size()) setActive(modesGlow[i], false);
    }
}

// Only stores and reports the choice; the grid opens when NextLevel reads the mode back.
void LevelSelection::playMode(int modeID) {
    my_SaveData::Instance().ModeID(modeID);
    if (events_manager* events = events_manager::instance.get()) events->Mode_selecion(modeID);
    playMenuSound(&soundManager::buttonClickSound);
    CheckMode();
}

// Copies the mode into the "Mode" key as it opens the page. It does not hide the other mode's
// grid; Backad does that by closing both. For any other mode the pages stay as they are.
void LevelSelection::openStoredModeGrid() {
    switch (my_SaveData::Instance().ModeID()) {
        case 1:
            setActive(ModeSelection, false);
            setActive(modeOneLevels, true);
            engine::Prefs::setInt("Mode", 1);
            break;
        case 2:
            setActive(ModeSelection, false);
            setActive(modeTwoLevels, true);
            engine::Prefs::setInt("Mode", 2);
            break;
        default:
            break;
    }
}

void LevelSelection::levelPointer() {
    // The first-run pointer is only for a player who has never started a level. Mode 1's
    // progress decides for both modes.
    if (unlockLevels() == 1 || my_SaveData::Instance().Level() == 15) return;
    setActive(startLevelTutorial, engine::Prefs::getInt("MenuTutorial") != 1);
}

// The event carries the mode saved by playMode, not an argument, so the two calls must come in
// that order.
void LevelSelection::NextLevel() {
    openStoredModeGrid();
    LevelsInit();
    levelPointer();
    UnlockLevel();
    engine::AnalyticsClient::logEvent("Mode_Selection", "Mode_NO",
                                      my_SaveData::Instance().ModeID());
}

void LevelSelection::FromGameplay() {
    playMenuSound(&soundManager::buttonClickSound);
    openStoredModeGrid();
    LevelsInit();
    // LevelsInit has already placed or hidden the free-unlock button by now, so leaving early
    // skips just the pointer and a repeated placement.
    if (unlockLevels() == 1 || my_SaveData::Instance().Level() == 15) return;
    levelPointer();
    UnlockLevel();
}

// The texts are looked up by CurrentLevel but the highlight by `level`, so callers must store the
// level before calling.
void LevelSelection::chooseLevel(int level, const std::vector<std::string>& titles,
                                 const std::vector<std::string>& objectives,
                                 std::vector<engine::Handle<engine::Button>>& buttons) {
    my_SaveData& save = my_SaveData::Instance();
    setActive(objectivePannel, true);
    if (engine::Text* title = objTitleText.get()) title->text = entry(titles, save.CurrentLevel);
    if (engine::Text* text = objText.get()) text->text = entry(objectives, save.CurrentLevel);
    // Clearing all highlights before setting one leaves at most one lit. A level outside the list
    // leaves none.
    for (engine::Handle<engine::Button>& b : buttons)
        if (b->gameObject().childCount() > kHighlightChild)
            b->gameObject().child(kHighlightChild).setActive(false);
    if (level >= 0 && static_cast<std::size_t>(level) < buttons.size()) {
        engine::GameObject& chosen = buttons[static_cast<std::size_t>(level)]->gameObject();
        if (chosen.childCount() > kHighlightChild) chosen.child(kHighlightChild).setActive(true);
    }
    playMenuSound(&soundManager::buttonClickSound);
}

// CurrentLevel is written first because chooseLevel reads the title and objective through it.
// Level 2 shows entry 2 of both mode 1 lists and lights button 2.
void LevelSelection::selectLevel(int level) {
    my_SaveData& save = my_SaveData::Instance();
    save.CurrentLevel = level;
    if (events_manager* events = events_manager::instance.get())
        events->Level_selecion(level, save.ModeID());
    chooseLevel(level, mode1Title, mode1Obj, LevelButtons);
}

// Uses the mode 2 lists and leaves the stored mode alone, so it relies on playMode having set it.
// Unlike selectLevel, it sends no level event.
void LevelSelection::modetwolevel(int level) {
    my_SaveData::Instance().CurrentLevel = level;
    chooseLevel(level, mode2Title, mode2Obj, modeTwoLevelButtons);
}

// Logs the index just as stored, without adding one for display.
void LevelSelection::logLevelPlay() {
    engine::AnalyticsClient::logEvent("Level_Selection", "Level_NO",
                                      my_SaveData::Instance().CurrentLevel);
}

// Differs from PlayButton1 only in storing "move". Neither loads the scene; LevelSelectPlaybtn and
// LoadGamePlay do.
void LevelSelection::PlayButton() {
    engine::Prefs::setString("move", "down");
    playMenuSound(&soundManager::levelNext);
    logLevelPlay();
}

void LevelSelection::PlayButton1() {
    playMenuSound(&soundManager::levelNext);
    logLevelPlay();
}

void LevelSelection::LevelSelectPlaybtn() {
    // Both panels are switched on before the load is requested. The logging after it reads only
    // my_SaveData and none of this screen's objects.
    setActive(ADcalling, true);
    setActive(LoadingPenal, true);
    engine::Prefs::setString("move", "down");
    playMenuSound(&soundManager::levelNext);
    engine::SceneManager::loadScene("Gameplay1");
    logLevelPlay();
}

void LevelSelection::LoadGamePlay() {
    engine::SceneManager::loadScene("Gameplay1");
}

// Closes both grids, so it need not know which one was open, and adds one to a saved count of back
// presses.
void LevelSelection::Backad() {
    playMenuSound(&soundManager::backButtonSound);
    setActive(modeOneLevels, false);
    setActive(modeTwoLevels, false);
    setActive(ModeSelection, true);
    my_SaveData& save = my_SaveData::Instance();
    save.Levelbackad(save.Levelbackad() + 1);
}

// Only counts the press; sound and page changes are not done here.
void LevelSelection::Modebackad() {
    my_SaveData& save = my_SaveData::Instance();
    save.Modebackad(save.Modebackad() + 1);
}

void LevelSelection::ModetoCharacter() {
    engine::SceneManager::loadScene("CharSelection");
}

void LevelSelection::backbtn() {
    playMenuSound(&soundManager::backButtonSound);
}

void LevelSelection::BackBtnSound() {
    playMenuSound(&soundManager::backButtonSound);
}

void LevelSelection::closeAdButtonSound() {
    playMenuSound(&soundManager::closeAdButtonSound);
}

void LevelSelection::Interads() {
    partners::showInterstitial();
}

// Suspends for five seconds and then sets the time scale to 1, whatever it was before.
engine::Routine LevelSelection::ShowLoadingScreen() {
    // The panel of the scene's timed loading screen, when the scene carries one.
    if (LoadingNew* loading = LoadingNew::Instance.get()) setActive(loading->loadingPanel, true);
    co_await engine::wait::realSeconds(5);
    engine::Time::setTimeScale(1.0f);
}

// Raising the progress by one opens the button that carried the free unlock: from 3 to 4, button 3
// opens and the free-unlock button moves to 4. Start must follow the save, since it rebuilds the
// grid from the stored value. Any mode other than 1 raises mode 2's progress.
void LevelSelection::UnlockthisLevel() {
    my_SaveData& save = my_SaveData::Instance();
    if (save.ModeID() == 1)
        save.Level(save.Level() + 1);
    else
        save.Mode2Level(save.Mode2Level() + 1);
    Start();
    UnlockLevel();
}

}  // namespace game
