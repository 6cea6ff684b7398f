#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The pilot card: the player types a name and picks a picture and a flag (with its greeting);
// the card shows a rank and a progress bar. Every choice goes to the store at once ("avatar",
// "flag", "greetings"); Continue stores the name ("name"), marks the card done ("open",
// "avatar1") and refreshes the menu's badge. The card does not read the stored name back: a
// fresh card offers "Arlo Kestrin" until the player types.
//
// The rank comes from "ModeSelected" and "LevelsUnlocked" (see rankFor) and the bar from
// "LevelNo" / `totalLevels`; no part of the game writes those keys yet, so the card reads
// "RANK 01" with an empty bar.
class Avatar : public engine::Script<Avatar> {
  public:
    static constexpr std::string_view typeName = "Avatar";
    static void inspect(engine::Inspector<Avatar>& t);

    using ObjectRef = engine::Handle<engine::GameObject>;

    std::string InName;
    // (scene)
    engine::Handle<engine::InputField> InputField;
    std::vector<ObjectRef> tickcharct;  // one tick per picture
    int CharctIndex = 0;
    ObjectRef ContinueBtn;
    std::vector<std::string> charctersImg;
    engine::Handle<engine::Image> CharctImg;
    int charactNo = 0;
    ObjectRef tickflag;
    std::vector<std::string> flagsprit;
    engine::Handle<engine::Image> flagimage;
    int flagno = 0;
    std::vector<engine::Handle<engine::Button>> flagimages;  // one button per flag
    std::vector<engine::Handle<engine::Image>> greetings;    // one per flag
    int falgindex = 0;
    int greetindex = 0;
    engine::Handle<engine::Slider> slider;
    int totalLevels = 30;
    int currentlevel = 0;
    engine::Handle<engine::Text> rank;

    void onEnable() override;
    // The picture and the flag follow the store.
    void update() override;

    void GetCharct(int Index);
    void GetFlag(int index);
    void CheckState();
    void GetName();
    void ContinueAvatar();
    void PlayClickSFX();
    void PlayCloseSFX();

    // The rank text, first match: "ModeSelected" neither 0 nor 1 gives "RANK 05"; otherwise by
    // levels unlocked, 0 to 5 "RANK 01", 6 to 10 "RANK 02", 11 to 15 "RANK 03", 16 to 20
    // "RANK 04", 21 or more "RANK 05"; a negative count leaves the rank as it is.
    static std::optional<std::string> rankFor(int modeSelected, int levelsUnlocked);

  private:
    void showTick(int index);
    void placeFlagTick(int index);
    void showGreeting(int index);
    int warnedPicture_ = -1;
    int warnedFlag_ = -1;
};

}  // namespace game
