#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"

namespace game {

// The skins screen: a carousel of up to seven models ("dogs"), each with its own paints, and
// fixed-price unlocks of models 1 to 6 paid from the screen's own balance "Coins" (a key apart
// from the game's "coins"). Every paint is open; choosing one puts it on the model at once and
// remembers it under "Dog" + N + "SelectSkin" (N the model's family number, 1 to 7). Play
// leaves for level selection.
//
// The model's renderer that takes the paint is a child of the model: child 3 for family 1, 8
// for 2, 2 for 3, 3 for 4, 0 for 5, 1 for 6 and 7 (family 7 takes it in material slot 2).
// Each paint's button (`Skin`) has child 1, its selection marker, and child 2, its lock badge.
class PlaneSelection : public engine::Script<PlaneSelection> {
  public:
    static constexpr std::string_view typeName = "PlaneSelection";
    static void inspect(engine::Inspector<PlaneSelection>& t);

    // One paint of a model, as the scene sets it.
    struct SkinShopsItems {
        std::string Name;
        int Price = 0;
        int ItemIndex = 0;
        engine::Handle<engine::GameObject> Skin;
        bool Unlock = false;
    };

    // Marks the selection image of a hangar paint-scheme button.
    class SelectedTag : public engine::Script<SelectedTag> {
      public:
        static constexpr std::string_view typeName = "PlaneSelection.SelectedTag";
    };

    static inline engine::Handle<PlaneSelection> instance;

    // (scene)
    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> CameraSet;
    std::shared_ptr<engine::AsyncOperation> operation;
    std::vector<engine::Handle<engine::GameObject>> Dogs;
    std::vector<engine::Handle<engine::GameObject>> Specification;
    std::vector<SkinShopsItems> Dog1, Dog2, Dog3, Dog4, Dog5, Dog6, Dog7;
    std::vector<engine::Handle<engine::GameObject>> Dog1Skins, Dog2Skins, Dog3Skins, Dog4Skins,
        Dog5Skins, Dog6Skins, Dog7Skins;
    std::vector<engine::MaterialRef> Dog1Cloths, Dog2Cloths, Dog3Cloths, Dog4Cloths, Dog5Cloths,
        Dog6Cloths, Dog7Cloths;
    engine::Handle<engine::GameObject> play;
    engine::Handle<engine::GameObject> BUY1, BUY2, BUY3, BUY4, BUY5, BUY6;
    engine::Handle<engine::GameObject> coins;
    int currentDog = 0;

    void start() override;     // dummyStart
    void onEnable() override;  // dummyEnable
    void dummyStart();
    void dummyEnable();

    void OnLeftClick();
    void OnRightClick();
    void Dog1SkinSelect(int index);
    void Dog2SkinSelect(int index);
    void Dog3SkinSelect(int index);
    void Dog4SkinSelect(int index);
    void Dog5SkinSelect(int index);
    void Dog6SkinSelect(int index);
    void Dog7SkinSelect(int index);
    void buydog1();
    void buydog2();
    void BuyChar();
    void destory();
    void SelectDog();
    engine::Routine LoadDogSelection(int unused);

    // The model `family` (1 to 7) as the per-model table names it.
    struct Family {
        std::vector<SkinShopsItems>& paints;
        std::vector<engine::Handle<engine::GameObject>>& previews;
        std::vector<engine::MaterialRef>& cloths;
        std::size_t rendererChild;
        std::size_t materialSlot;
        const char* word;
    };
    Family family(int n);

  private:
    void skinSelect(int n, int index);
    void buyModel(int model, int price);
    void showModel();
    engine::Routine showLoading();
};

}  // namespace game
