#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/menus/PlaneAttributes.h"
#include "game/menus/Selection_Elements.h"

namespace game {

// The hangar: the planes one at a time on a turntable, with their name, four stat bars that
// glide to the plane's figures, the price, the coin and video unlocks, the three paint schemes
// and Fly. A plane is owned when "UnlockedPlayer" + its id holds "Purchased" (plane 0 always
// is); Fly hands the plane to the gameplay scene ("selectedPlayer") and the chosen scheme goes
// to "TextureGameplay". Every visit starts on plane 0 in scheme 0.
//
// The arrows stop at the ends: past the last plane (or before the first) nothing changes.
// Buy never charges for a plane already owned.
class Plane_Selction : public engine::Script<Plane_Selction> {
  public:
    static constexpr std::string_view typeName = "Plane_Selction";
    static void inspect(engine::Inspector<Plane_Selction>& t);

    static inline engine::Handle<Plane_Selction> instance;

    // (scene)
    Selection_Elements Selection_UI;
    std::vector<PlaneAttributes> Planes;
    int current = 0;  // the plane on show
    int test = 0;     // the paint scheme chosen last, marked on its button

    void awake() override;
    void start() override;
    void update() override;

    void GetPlayerInfo();
    void Change_Skin();
    void Next();
    void Previous();
    void buyPlayer(engine::Handle<engine::GameObject> notEnoughCoinsTempelate);
    void Unlockwithvideo();
    void Selected_Skin(int num);
    void EnableSelected(engine::Handle<engine::GameObject> parent);
    void SelectSkin(int num);
    void PlayLevel();
    void HangerNextBtn();
    void HangerBackBtn();
    void Hangerbackad();
    void ClosePlaneUnlockpanel();
    void my_ad();
    void InterAds();
    void playbtnsound();
    void closeAdButtonSound();
    void BackBtnSound();

    // The plane on show's figures, for the driver and tests.
    bool currentLocked() const;
    int planeCount() const { return static_cast<int>(Planes.size()); }

  private:
    PlaneAttributes& shown();
    void applyScheme(int scheme);
};

}  // namespace game
