/*
 * Drives the PlaneSkins and PlaneShop scenes by pressing buttons and calling their components,
 * then checks what is active on screen and what the key-value store holds. The two fixtures open
 * their scene through MenuScene and take the component from its static instance, so a test that
 * loads the scene again must fetch that pointer again. Values a test seeds through the prepare
 * callback are the ones the screen opens with. The skins screen spends "Coins" while the shop
 * spends "coins", two separate balances in one store.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuSceneRig.h"
#include "engine/render/Components.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/PlaneSelection.h"
#include "game/world/CameraRotate.h"

using namespace engine;
using namespace game;
using menus_test::MenuScene;

namespace {

// --- the skins screen ----------------------------------------------------------------------------

struct Skins : MenuScene {
    PlaneSelection* skins = nullptr;
    // The base class is constructed first, so the scene has been opened by the time the instance
    // is read.
    explicit Skins(const std::function<void(KeyValueStore&)>& prepare = {})
        : MenuScene("PlaneSkins", prepare), skins(PlaneSelection::instance.get()) {}
    // The material of the model's renderer that takes the paint, in its slot.
    MaterialRef worn(int family) {
        // Families count from 1 and Dogs from 0, so family 7 is Dogs[6]. The child and the
        // material slot come from the family's record because they are not the same for all
        // models.
        PlaneSelection::Family f = skins->family(family);
        GameObject& model = *skins->Dogs[static_cast<std::size_t>(family - 1)];
        return model.child(f.rendererChild).getComponent<MeshRenderer>()->materials[f.materialSlot];
    }
};

TEST(SkinsScreen, StartsOnTheFirstModelUnderItsLoadingOverlayWithTheOrbitOn) {
    Skins s;
    ASSERT_NE(s.skins, nullptr);
    ASSERT_EQ(s.skins->Dogs.size(), 7u);
    EXPECT_EQ(s.skins->currentDog, 0);
    EXPECT_TRUE(s.active("Showroom/Turntable/Models/Model1"));
    EXPECT_FALSE(s.active("Showroom/Turntable/Models/Model2"));
    EXPECT_TRUE(s.active("Canvas/Loading"));
    s.run(2.1);
    EXPECT_FALSE(s.active("Canvas/Loading"));
    EXPECT_TRUE(s.find("HangarCamera").getComponent<CameraRotate>()->enabled());
    // Every paint is open: the lock badges of paints 1 on are gone.
    for (const PlaneSelection::SkinShopsItems& paint : s.skins->Dog3) {
        EXPECT_TRUE(paint.Unlock);
        EXPECT_FALSE(paint.Skin->child(2).activeSelf());
    }
}

TEST(SkinsScreen, TheArrowsWrapAsTheScreenDoes) {
    Skins s;
    s.press("Canvas/LeftButton");  // from model 0 to model 5, whatever the count
    EXPECT_EQ(s.skins->currentDog, 5);
    EXPECT_TRUE(s.active("Canvas/Card6"));
    EXPECT_FALSE(s.active("Canvas/Card1"));
    // Model 5 is not the last of the seven: the first press reaches 6 and the second wraps to 0.
    s.press("Canvas/RightButton");
    s.press("Canvas/RightButton");  // past the last model: back to the first
    EXPECT_EQ(s.skins->currentDog, 0);
    EXPECT_TRUE(s.active("Showroom/Turntable/Models/Model1"));
}

// Model index 3 costs 5000 of the screen's own "Coins", one short and exactly enough.
TEST(SkinsScreen, UnlocksAModelOnlyWhenItsOwnBalanceReachesThePrice) {
    for (const int balance : {4999, 5000}) {
        SCOPED_TRACE(balance);
        Skins s([&](KeyValueStore& st) {
            st.setInt("Coins", balance);
            st.setInt("coins", 90000);  // the game's coins are not the screen's
        });
        // BuyChar acts on currentDog, so setting the index directly picks the model without going
        // through the arrows.
        s.skins->currentDog = 3;
        s.skins->BuyChar();
        const bool bought = balance >= 5000;
        EXPECT_EQ(s.store().getInt("Coins"), bought ? 0 : balance);
        EXPECT_EQ(s.store().getInt("UnlockDog3Buybtn"), bought ? 1 : 0);
        EXPECT_EQ(s.skins->BUY3->activeSelf(), !bought);
        EXPECT_EQ(s.active("Canvas/NotEnoughCoins"), !bought);
        EXPECT_EQ(s.store().getInt("coins"), 90000);
        s.run(2.1);
        EXPECT_FALSE(s.active("Canvas/NotEnoughCoins"));
        // With 4999 this repeats the refusal, and the balance must again stay whole.
        s.skins->BuyChar();  // bought once is never charged again
        EXPECT_EQ(s.store().getInt("Coins"), bought ? 0 : balance);
    }
}

TEST(SkinsScreen, APaintOfModelOneIsRememberedAndWornAgainAfterARestart) {
    Skins s;
    s.press("Canvas/Card1/Paints/Paint3");
    // The paint number, the index in Dog1Cloths and the stored value are the same: Paint3 wears
    // Dog1Cloths[3] and stores 3.
    EXPECT_EQ(s.worn(1), s.skins->Dog1Cloths[3]);
    EXPECT_EQ(s.store().getInt("Dog1SelectSkin"), 3);
    EXPECT_EQ(s.store().getInt("Dog1SelectSave"), 1);
    EXPECT_EQ(s.store().getInt("Unlock3one"), 1);
    EXPECT_TRUE(s.active("Canvas/Card1/Chosen/Paint3"));
    EXPECT_FALSE(s.active("Canvas/Card1/Chosen/Paint0"));
    // Model one writes an unlock key when a paint is chosen, but the same choice on model three
    // must leave no such key.
    s.skins->Dog3SkinSelect(3);
    EXPECT_FALSE(s.store().hasKey("Unlock3three"));

    // Loading the scene again plays the part of a restart: the store is kept while the components
    // are made anew. The old s.skins must not be used after this, so it is fetched again below.
    s.engine.loadScene("PlaneSkins");
    s.engine.frame(menus_test::kFrame);
    s.engine.frame(menus_test::kFrame);
    s.skins = PlaneSelection::instance.get();
    EXPECT_EQ(s.worn(1), s.skins->Dog1Cloths[3]);
    EXPECT_TRUE(s.skins->Dog1[3].Skin->child(1).activeSelf());
}

TEST(SkinsScreen, ModelSevensPaintGoesInSlotTwoAndIsNotRestored) {
    Skins s;
    // Six presses take the index from 0 to 6, which is the seventh model.
    for (int i = 0; i < 6; ++i) s.press("Canvas/RightButton");
    s.press("Canvas/Card7/Paints/Paint2");
    EXPECT_EQ(s.store().getInt("Dog7SelectSkin"), 2);
    // worn() looks in the slot named by the family's record, while the check after the next frame
    // looks at the renderer of the visible piece, which carries the paint as its own material 0.
    EXPECT_EQ(s.worn(7), s.skins->Dog7Cloths[2]);
    // What is drawn follows the slot.
    s.engine.frame(menus_test::kFrame);
    EXPECT_EQ(s.find("Showroom/Turntable/Models/Model7/Paintwork/Skin")
                  .getComponent<MeshRenderer>()
                  ->materials[0],
              s.skins->Dog7Cloths[2]);

    s.engine.loadScene("PlaneSkins");
    s.engine.frame(menus_test::kFrame);
    s.engine.frame(menus_test::kFrame);
    s.skins = PlaneSelection::instance.get();
    // Paint 2 was stored above, yet after loading again this model wears its first paint, unlike
    // model one, which gets its stored paint back.
    EXPECT_EQ(s.worn(7), s.skins->Dog7Cloths[0]);
}

TEST(SkinsScreen, PlayLoadsLevelSelectionInTheBackground) {
    Skins s;
    s.press("Canvas/PlayButton");
    // The load is under way as soon as the button is pressed, but the scene changes only during
    // later frames. The assertion stops the test if no load was started.
    ASSERT_TRUE(s.skins->operation);
    s.run(0.5);
    EXPECT_EQ(s.engine.activeScene().name, "LevelSelection");
}

// --- the fixed-price plane shop ------------------------------------------------------------------

struct Shop : MenuScene {
    CharacterSelection* shop = nullptr;
    explicit Shop(const std::function<void(KeyValueStore&)>& prepare = {})
        : MenuScene("PlaneShop", prepare), shop(CharacterSelection::instance.get()) {}
    float slider(const char* name) {
        return find(std::string("Canvas/Figures/") + name).getComponent<Slider>()->value();
    }
};

TEST(PlaneShop, BuysPlaneOneOnlyWithItsWholePrice) {
    // One coin short and exactly enough: 349 leaves the balance and the locks alone and shows the
    // notice, 350 ends at 0 with plane1 set to 1.
    for (const int coins : {349, 350}) {
        SCOPED_TRACE(coins);
        Shop s([&](KeyValueStore& st) { st.setInt("coins", coins); });
        s.press("Canvas/NextButton");
        // The buy button acts on the plane shown, so nothing below would mean much if plane 1 were
        // not reached.
        ASSERT_EQ(s.shop->activePlaneNum, 1);
        EXPECT_TRUE(s.active("Canvas/BuyButton"));
        s.press("Canvas/BuyButton");
        const bool bought = coins >= 350;
        EXPECT_EQ(s.store().getInt("coins"), bought ? 0 : coins);
        EXPECT_EQ(s.store().getInt("plane1"), bought ? 1 : 0);
        EXPECT_EQ(s.active("Canvas/FlyButton"), bought);
        EXPECT_EQ(s.active("Canvas/NotEnoughCoins"), !bought);
        EXPECT_EQ(s.active("Showroom/Turntable/Models/Plane1/Lock"), !bought);
        EXPECT_EQ(s.active("Canvas/Thumbnails/Plane1/Lock"), !bought);
        // The notice shown in the 349 case has to be gone by itself after 2.6 seconds.
        s.run(2.6);
        EXPECT_FALSE(s.active("Canvas/NotEnoughCoins"));
    }
}

TEST(PlaneShop, PlaneSevensFiguresBeyondOneShowAsFullBars) {
    Shop s;
    s.shop->ChangeCharceter(7);
    EXPECT_FLOAT_EQ(s.slider("Speed"), 0.9f);
    EXPECT_FLOAT_EQ(s.slider("Weight"), 1.0f);    // 8.5
    EXPECT_FLOAT_EQ(s.slider("Handling"), 1.0f);  // 9.9
    // Going from plane 7 to plane 2 also shows that a full bar comes down again: Handling drops
    // from 1.0 to 0.64.
    s.shop->ChangeCharceter(2);
    EXPECT_FLOAT_EQ(s.slider("Handling"), 0.64f);
}

TEST(PlaneShop, TheArrowsStopAtTheEndsAndEveryPlaneShownIsTheOneFlown) {
    Shop s;
    EXPECT_FALSE(s.active("Canvas/PrevButton"));
    // Seven presses lead from plane 0 to plane 7, the last one.
    for (int i = 0; i < 7; ++i) s.press("Canvas/NextButton");
    EXPECT_EQ(s.shop->activePlaneNum, 7);
    EXPECT_FALSE(s.active("Canvas/NextButton"));
    // The hidden button can't be pressed by a player, so the method is called directly to show
    // that it keeps the limit itself.
    s.shop->nextButton();
    EXPECT_EQ(s.shop->activePlaneNum, 7);
    EXPECT_EQ(s.store().getInt("selectedPlayer"), 7);  // locked, still stored
    EXPECT_TRUE(s.find("Canvas/Thumbnails/Plane7/Frame").activeSelf());
    EXPECT_FALSE(s.find("Canvas/Thumbnails/Plane6/Frame").activeSelf());
}

TEST(PlaneShop, OpensOnTheStoredPlaneAndMarksEverythingOpenWhenAllAreBought) {
    // Only the seven single flags are seeded. "allplanes" is left out because the shop must work
    // it out from them and store it when it opens.
    Shop s([](KeyValueStore& st) {
        st.setInt("selectedPlayer", 3);
        for (int p = 1; p <= 7; ++p) st.setInt("plane" + std::to_string(p), 1);
    });
    EXPECT_EQ(s.shop->activePlaneNum, 3);
    EXPECT_EQ(s.store().getInt("allplanes"), 1);
    EXPECT_TRUE(s.active("Canvas/FlyButton"));
    for (int p = 1; p <= 7; ++p)
        EXPECT_FALSE(s.find("Canvas/Thumbnails/Plane" + std::to_string(p) + "/Lock").activeSelf());
}

TEST(PlaneShop, AStoredPlaneOfTheMainHangarBeyondItsEightShowsPlaneZero) {
    // The shop's planes run from 0 to 7, so 12 can't be shown here.
    Shop s([](KeyValueStore& st) { st.setInt("selectedPlayer", 12); });
    EXPECT_EQ(s.shop->activePlaneNum, 0);
    EXPECT_TRUE(s.active("Showroom/Turntable/Models/Plane0"));
    // Falling back to plane 0 is also written to the store, so merely opening the shop replaces
    // the 12 chosen elsewhere.
    EXPECT_EQ(s.store().getInt("selectedPlayer"), 0);
}

}  // namespace
