#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The profile panel: a user name and an avatar of its own ("username", "setavater"), kept apart
// from the pilot card's. Of the display pictures only the chosen one shows; of the selectors the
// chosen one shows its glow instead of its plain picture.
class Profile : public engine::Script<Profile> {
  public:
    static constexpr std::string_view typeName = "Profile";
    static void inspect(engine::Inspector<Profile>& t);

    using ImageRef = engine::Handle<engine::Image>;

    std::string PlayerName;
    // (scene)
    engine::Handle<engine::GameObject> userName;  // carries the typed name
    std::vector<ImageRef> SelectAvatarImage;
    std::vector<ImageRef> DisplayAvatarImage;
    std::vector<ImageRef> SelectedGlowAvatarImage;
    engine::Handle<engine::Text> DisplayText;
    engine::Handle<engine::GameObject> pre_active;  // the panel to go back to

    void start() override;

    void SelectAvater(int index);
    void ChooseBtn_pressed();
    void prev_panel(engine::Handle<engine::GameObject> panel);
    void UpdateAvater();
    void UpdateAvatarGlow();
};

}  // namespace game
