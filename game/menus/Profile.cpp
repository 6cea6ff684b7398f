/*
 * Keeps a player name and a chosen avatar index in the key-value store and redraws the panel from
 * them. The store is the shared state: the handlers write to it, and the two update methods read
 * it back, so neither needs an argument. Choosing an avatar refreshes only the selectors; the
 * display pictures follow when the name is confirmed or the panel starts.
 */
#include "game/menus/Profile.h"

#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

using engine::Prefs;

void show(const Profile::ImageRef& image, bool on) {
    if (image) image->gameObject().setActive(on);
}

}  // namespace

void Profile::inspect(engine::Inspector<Profile>& t) {
    t.field("PlayerName", &Profile::PlayerName)
        .field("userName", &Profile::userName)
        .field("SelectAvatarImage", &Profile::SelectAvatarImage)
        .field("DisplayAvatarImage", &Profile::DisplayAvatarImage)
        .field("SelectedGlowAvatarImage", &Profile::SelectedGlowAvatarImage)
        .field("DisplayText", &Profile::DisplayText)
        .field("pre_active", &Profile::pre_active)
        .op("SelectAvater", &Profile::SelectAvater)
        .op("ChooseBtn_pressed", &Profile::ChooseBtn_pressed)
        .op("prev_panel", &Profile::prev_panel)
        .op("UpdateAvater", &Profile::UpdateAvater)
        .op("UpdateAvatarGlow", &Profile::UpdateAvatarGlow);
}

void Profile::start() {
    for (const ImageRef& glow : SelectedGlowAvatarImage) show(glow, false);
    UpdateAvater();
    UpdateAvatarGlow();
}

void Profile::UpdateAvater() {
    if (DisplayText) DisplayText->text = Prefs::getString("username");
    const int chosen = Prefs::getInt("setavater");
    // A stored index outside the list matches no entry, so all display pictures are hidden.
    for (std::size_t i = 0; i < DisplayAvatarImage.size(); ++i)
        show(DisplayAvatarImage[i], static_cast<int>(i) == chosen);
}

void Profile::UpdateAvatarGlow() {
    const int chosen = Prefs::getInt("setavater");
    for (std::size_t i = 0; i < SelectedGlowAvatarImage.size(); ++i) {
        const bool selected = static_cast<int>(i) == chosen;
        // The two lists are paired by index, and the bound check allows fewer plain pictures than
        // glows.
        if (i < SelectAvatarImage.size()) show(SelectAvatarImage[i], !selected);
        show(SelectedGlowAvatarImage[i], selected);
    }
}

void Profile::SelectAvater(int index) {
    Prefs::setInt("setavater", index);
    UpdateAvatarGlow();
}

void Profile::ChooseBtn_pressed() {
    // Cleared first, so a missing holder, or one with neither component, stores an empty name and
    // not the previous one.
    PlayerName.clear();
    if (engine::GameObject* holder = userName.get()) {
        if (auto* field = holder->getComponent<engine::InputField>())
            PlayerName = field->text();
        else if (auto* text = holder->getComponent<engine::Text>())
            PlayerName = text->text;
    }
    Prefs::setString("username", PlayerName);
    // Must follow the write, because the label is filled from the store and not from PlayerName.
    UpdateAvater();
    Prefs::setInt("openusername_Panel", 1);
}

void Profile::prev_panel(engine::Handle<engine::GameObject> panel) {
    pre_active = panel;
}

}  // namespace game
