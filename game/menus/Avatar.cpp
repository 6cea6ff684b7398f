/*
 * Runs the profile screen, where the player picks a character picture, a flag and a name.
 * Character and flag picks go straight into the preferences, and update reads the stored indices
 * back to choose the pictures, so the preferences link the clicks to what is drawn. Enabling the
 * screen puts back the ticks and greeting of a finished profile and fills in the name, level bar
 * and rank. Continuing stores the name, marks the profile as finished, has the mainmenu badge
 * check its character and flag, and closes the screen.
 */
#include "game/menus/Avatar.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/soundManager.h"
#include "game/menus/mainmenu.h"
#include "game/services/events_manager.h"

namespace game {

namespace {

using engine::Prefs;

// With 8 entries, 0 to 7 pass while -1 and 8 do not; an empty list accepts nothing.
template <class List>
bool inRange(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

void playSound(engine::ClipRef soundManager::*clip) {
    if (soundManager* sounds = soundManager::instance.get()) sounds->playRandomSound(sounds->*clip);
}

// The picture a stored index names; a stored index past the pictures (a damaged save) keeps
// the picture shown and is reported once.
void showPicture(const engine::Handle<engine::Image>& image, const std::vector<std::string>& list,
                 int index, const char* key, int& warned) {
    if (!image) return;
    if (inRange(list, index)) {
        image->sprite = list[static_cast<std::size_t>(index)];
        return;
    }
    // update calls this over and over, so the last reported index is remembered. With 8 pictures a
    // stored 12 is logged once; a different bad index is logged again, and a good one in between
    // does not reset the memory.
    if (warned == index) return;
    warned = index;
    engine::Log::warning(fmt::format("the stored \"{}\" {} names no picture (there are {})", key,
                                     index, list.size()));
}

}  // namespace

void Avatar::inspect(engine::Inspector<Avatar>& t) {
    t.field("InName", &Avatar::InName)
        .field("InputField", &Avatar::InputField)
        .field("tickcharct", &Avatar::tickcharct)
        .field("CharctIndex", &Avatar::CharctIndex)
        .field("ContinueBtn", &Avatar::ContinueBtn)
        .field("charctersImg", &Avatar::charctersImg)
        .field("CharctImg", &Avatar::CharctImg)
        .field("charactNo", &Avatar::charactNo)
        .field("tickflag", &Avatar::tickflag)
        .field("flagsprit", &Avatar::flagsprit)
        .field("flagimage", &Avatar::flagimage)
        .field("flagno", &Avatar::flagno)
        .field("flagimages", &Avatar::flagimages)
        .field("greetings", &Avatar::greetings)
        .field("falgindex", &Avatar::falgindex)
        .field("greetindex", &Avatar::greetindex)
        .field("slider", &Avatar::slider)
        .field("totalLevels", &Avatar::totalLevels)
        .field("currentlevel", &Avatar::currentlevel)
        .field("rank", &Avatar::rank)
        .op("GetCharct", &Avatar::GetCharct)
        .op("GetFlag", &Avatar::GetFlag)
        .op("CheckState", &Avatar::CheckState)
        .op("GetName", &Avatar::GetName)
        .op("ContinueAvatar", &Avatar::ContinueAvatar)
        .op("PlayClickSFX", &Avatar::PlayClickSFX)
        .op("PlayCloseSFX", &Avatar::PlayCloseSFX);
}

// The first matching limit decides: 5 unlocked levels give "RANK 01", 6 give "RANK 02" and 21 give
// "RANK 05". A mode other than 0 or 1 gets "RANK 05" before the count is looked at. No value, for
// a negative count, makes onEnable leave the label as it is.
std::optional<std::string> Avatar::rankFor(int modeSelected, int levelsUnlocked) {
    if (modeSelected != 0 && modeSelected != 1) return "RANK 05";
    if (levelsUnlocked < 0) return std::nullopt;
    if (levelsUnlocked <= 5) return "RANK 01";
    if (levelsUnlocked <= 10) return "RANK 02";
    if (levelsUnlocked <= 15) return "RANK 03";
    if (levelsUnlocked <= 20) return "RANK 04";
    return "RANK 05";
}

// At most one tick is shown, and an index outside the list clears them all. Empty entries are
// skipped but keep their place in the numbering.
void Avatar::showTick(int index) {
    for (std::size_t i = 0; i < tickcharct.size(); ++i)
        if (engine::GameObject* tick = tickcharct[i].get())
            tick->setActive(static_cast<int>(i) == index);
}

// There is a single flag tick, moved under the chosen flag's object. An index that names no flag
// leaves it where it was, whereas showTick would clear its ticks.
void Avatar::placeFlagTick(int index) {
    if (!tickflag || !inRange(flagimages, index) || !flagimages[static_cast<std::size_t>(index)])
        return;
    tickflag->setParent(&flagimages[static_cast<std::size_t>(index)]->gameObject(), false);
    // Clears the offset from the anchor, so the tick sits in the same place on whichever flag it
    // is moved to.
    if (auto* rt = tickflag->getComponent<engine::RectTransform>())
        rt->anchoredPosition = {0.0f, 0.0f};
}

void Avatar::showGreeting(int index) {
    for (std::size_t i = 0; i < greetings.size(); ++i)
        if (greetings[i]) greetings[i]->gameObject().setActive(static_cast<int>(i) == index);
}

void Avatar::onEnable() {
    currentlevel = Prefs::getInt("LevelNo");
    // "open" is set by ContinueAvatar, so until a profile has been confirmed the ticks and the
    // greeting stay as the scene has them.
    if (Prefs::getInt("open") != 0) {
        CharctIndex = Prefs::getInt("avatar");
        showTick(CharctIndex);
        falgindex = Prefs::getInt("flag");
        placeFlagTick(falgindex);
        greetindex = Prefs::getInt("greetings");
        showGreeting(greetindex);
    }
    if (InName.empty()) InName = "Arlo Kestrin";
    // The cast comes before the division, as whole-number division would give 0 for any unfinished
    // count: level 5 of 20 gives 0.25. A total of 0 shows an empty bar instead of dividing by
    // zero.
    if (slider)
        slider->setValue(totalLevels != 0
                             ? static_cast<float>(currentlevel) / static_cast<float>(totalLevels)
                             : 0.0f);
    if (rank)
        if (auto text = rankFor(Prefs::getInt("ModeSelected"), Prefs::getInt("LevelsUnlocked")))
            rank->text = *text;
    if (InputField) InputField->setText(InName);
}

// Reading the preferences here is what makes a pick appear, since GetCharct and GetFlag do not
// touch the pictures. Each picture has its own warning memory, so one bad index does not silence
// the other.
void Avatar::update() {
    showPicture(CharctImg, charctersImg, Prefs::getInt("avatar"), "avatar", warnedPicture_);
    showPicture(flagimage, flagsprit, Prefs::getInt("flag"), "flag", warnedFlag_);
}

void Avatar::GetCharct(int Index) {
    showTick(Index);
    Prefs::setInt("avatar", Index);
}

// One index drives both the flag and the greeting: choosing 3 stores 3 under both keys. The flag
// and greeting lists must therefore keep the same order.
void Avatar::GetFlag(int index) {
    placeFlagTick(index);
    Prefs::setInt("flag", index);
    showGreeting(index);
    Prefs::setInt("greetings", index);
}

void Avatar::CheckState() {
    // Any edit shows Continue, an emptied field too.
    if (ContinueBtn) ContinueBtn->setActive(true);
}

// Without an input field, the name already held is stored.
void Avatar::GetName() {
    if (InputField) InName = InputField->text();
    Prefs::setString("name", InName);
}

// Calls GetName itself, so the text in the field is stored even if no edit event did so. The
// preferences for the finished profile and the name are written before the badge is told to check.
void Avatar::ContinueAvatar() {
    Prefs::setInt("open", 1);
    GetName();
    if (mainmenu* badge = mainmenu::instance.get()) {
        badge->characterCheck();
        badge->flagcheck();
    }
    Prefs::setInt("avatar1", 1);
    gameObject().setActive(false);
    if (events_manager* events = events_manager::instance.get()) events->Player_Profile();
}

void Avatar::PlayClickSFX() {
    playSound(&soundManager::playButtonSound);
}

void Avatar::PlayCloseSFX() {
    playSound(&soundManager::backButtonSound);
}

}  // namespace game
