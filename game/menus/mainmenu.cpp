/*
 * Shows the stored pilot name, picture and flag by copying them from the store into the fields and
 * from there into the widgets. Neither awake nor start draws the badge: that waits for calls to
 * characterCheck and flagcheck, which can run in either order.
 */
#include "game/menus/mainmenu.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

using engine::Prefs;

// The picture a stored index names; one past the list (a damaged save) keeps the picture.
void showPicture(const engine::Handle<engine::Image>& image, const std::vector<std::string>& list,
                 int index) {
    // The sign test has to come before the cast, which would turn -1 into a huge index. With 5
    // pictures, 0 to 4 are drawn and 5 changes nothing.
    if (image && index >= 0 && index < static_cast<int>(list.size()))
        image->sprite = list[static_cast<std::size_t>(index)];
}

}  // namespace

void mainmenu::inspect(engine::Inspector<mainmenu>& t) {
    t.field("charctersImg", &mainmenu::charctersImg)
        .field("CharctImg", &mainmenu::CharctImg)
        .field("charactNo", &mainmenu::charactNo)
        .field("charctName", &mainmenu::charctName)
        .field("nameText", &mainmenu::nameText)
        .field("flagimages", &mainmenu::flagimages)
        .field("flagimage", &mainmenu::flagimage)
        .field("flagno", &mainmenu::flagno)
        .field("AwatarSelect", &mainmenu::AwatarSelect)
        .op("characterCheck", &mainmenu::characterCheck)
        .op("flagcheck", &mainmenu::flagcheck);
}

void mainmenu::awake() {
    instance = this;
}

void mainmenu::start() {
    // Works both ways: a non-zero value also hides a card that the scene left active.
    if (AwatarSelect) AwatarSelect->setActive(Prefs::getInt("avatar1") == 0);
}

void mainmenu::characterCheck() {
    charactNo = Prefs::getInt("avatar");
    charctName = Prefs::getString("name");
    if (nameText) nameText->text = charctName;
    showPicture(CharctImg, charctersImg, charactNo);
    engine::Log::info("kkk;" + charctName);
}

void mainmenu::flagcheck() {
    flagno = Prefs::getInt("flag");
    showPicture(flagimage, flagimages, flagno);
}

}  // namespace game
