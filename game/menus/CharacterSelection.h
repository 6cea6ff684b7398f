#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Widgets.h"

namespace game {

// The fixed-price hangar: planes 0 to 7 at prices and figures fixed here, bought with the
// game's coins and remembered under "plane1" to "plane7" (apart from the main hangar's
// "UnlockedPlayer" keys). Showing a plane also makes it the plane the level flies
// ("selectedPlayer"), owned or not. The sliders run from 0 to 1: plane 7's weight (8.5) and
// handling (9.9) lie beyond and show as full bars.
class CharacterSelection : public engine::Script<CharacterSelection> {
  public:
    static constexpr std::string_view typeName = "CharacterSelection";
    static void inspect(engine::Inspector<CharacterSelection>& t);

    static inline engine::Handle<CharacterSelection> instance;

    static constexpr int kPlanes = 8;
    struct Figures {
        int price;
        float speed;
        float weight;
        float handling;
    };
    static const Figures kFigures[kPlanes];

    // (scene)
    std::vector<engine::Handle<engine::GameObject>> planes;
    int activePlaneNum = 0;
    engine::Handle<engine::GameObject> camParent;
    std::vector<engine::Handle<engine::GameObject>> btns;  // previous, next
    std::vector<engine::Handle<engine::GameObject>> selectionsBtns;
    engine::Handle<engine::GameObject> uiplayBtn;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::GameObject> notEnoiug;
    std::vector<engine::Handle<engine::GameObject>> locks;  // entry k: plane k + 1
    engine::Handle<engine::Slider> speed;
    engine::Handle<engine::Slider> handling;
    engine::Handle<engine::Slider> weight;

    void awake() override;
    void start() override;

    void refresh();
    void ChangeCharceter(int PlaneNum);
    void nextButton();
    void PriviousButton();
    void buyBtnClick();
    void buyplanebyads();
    void checkUnlocked();
    void playBtn();
    void BackBtn();

  private:
    engine::Routine notEnoughCoins();
    void showFigures(int plane);
};

}  // namespace game
