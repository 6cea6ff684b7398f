/*
 * Loads the plane-selection scene on a prepared key-value store, drives it through its buttons and
 * handlers, and compares labels, button visibility, stored values and logged events. The store
 * carries state both ways: a test seeds coins, ownership strings or a paint scheme before the
 * scene loads, then reads back what the screen wrote. The later tests cover the component that
 * paints gameplay planes, first on a bare object with three textures and then on the planes of the
 * real gameplay scene. The stored scheme number "TextureGameplay" links the two halves, since the
 * hangar writes it and the component reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneRig.h"
#include "engine/render/Components.h"
#include "game/menus/ChangeMaterialProp.h"
#include "game/menus/Plane_Selction.h"

using namespace engine;
using namespace game;
using menus_test::MenuScene;

namespace {

// The base class is constructed first, so the store is prepared and the scene loaded before the
// static instance is read. The pointer is borrowed from that instance and must not be used after
// the scene is gone.
struct Hangar : MenuScene {
    Plane_Selction* hangar = nullptr;
    explicit Hangar(const std::function<void(KeyValueStore&)>& prepare = {})
        : MenuScene("CharSelection", prepare), hangar(Plane_Selction::instance.get()) {}
    // Steps forward one press at a time, so a plane below the current one leaves the screen as it
    // is. The index must not exceed the last plane: the arrow stops there, and the loop would wait
    // for a number that is not reached.
    void show(int plane) {
        while (hangar->current < plane) press("Canvas/NextButton");
    }
    std::string price() { return hangar->Selection_UI.planePrice->text; }
    // Reads the button's own active flag, so a hidden parent does not make this false.
    bool shown(const Handle<Button>& b) { return b->gameObject().activeSelf(); }
    bool fly() { return shown(hangar->Selection_UI.PlayBtn); }
    bool buy() { return shown(hangar->Selection_UI.BuyButton); }
    bool video() { return shown(hangar->Selection_UI.unlockFree); }
    bool offer() { return hangar->Selection_UI.Planrewardpenal->activeSelf(); }
};

TEST(HangarStart, AFreshInstallShowsTheFreeStarterPlaneReadyToFlyInSchemeZero) {
    // Both values start non-zero so that the zeros expected below prove the start-up reset them,
    // not merely that the keys were absent.
    Hangar h([](KeyValueStore& s) {
        s.setInt("FromGameplay", 1);
        s.setInt("TextureGameplay", 2);
    });
    // The checks below dereference this pointer, so a null has to end the test here.
    ASSERT_NE(h.hangar, nullptr);
    EXPECT_EQ(h.hangar->planeCount(), 15);
    EXPECT_EQ(h.hangar->current, 0);
    EXPECT_EQ(h.price(), "Free");
    EXPECT_TRUE(h.fly());
    EXPECT_FALSE(h.buy());
    EXPECT_EQ(h.store().getString("UnlockedPlayer0"), "Purchased");
    EXPECT_EQ(h.store().getInt("FromGameplay"), 0);
    EXPECT_EQ(h.store().getInt("TextureGameplay"), 0);
    EXPECT_TRUE(h.active("Canvas/FlyPointer"));  // never started a level
    EXPECT_TRUE(h.active("Showroom/Turntable/Models/Plane0"));
    EXPECT_FALSE(h.active("Showroom/Turntable/Models/Plane1"));
    EXPECT_EQ(h.events().back(), "planeselection");
    // The bars glide to the plane's figures; the name follows the plane on show.
    h.run(2.0);
    // The fill is the figure divided by 100, so a Speed of 40 would expect 0.40. The tolerance
    // allows for a glide that has almost arrived.
    EXPECT_NEAR(h.hangar->Selection_UI.Speedbar->getFillAmount(),
                h.hangar->Planes[0].Speed / 100.0f, 0.01f);
    EXPECT_EQ(h.hangar->Selection_UI.plane_Name->text, "Piper Cub");
    EXPECT_EQ(h.store().getInt("maxSpeed"), h.hangar->Planes[0].Speed);
}

// A plane priced 600 (plane 1) bought with one coin short and with exactly enough.
TEST(HangarBuy, ChargesThePriceOnlyWhenTheCoinsReachIt) {
    struct Case {
        int coins;
        int balanceAfter;
        bool unlocked;
    };
    // With 599 coins the press is refused and 599 remain; with 600 the price is met exactly and
    // 600 - 600 leaves 0. The pair pins the comparison as "at least the price".
    for (const Case c : {Case{599, 599, false}, Case{600, 0, true}}) {
        SCOPED_TRACE(c.coins);
        Hangar h([&](KeyValueStore& s) { s.setInt("coins", c.coins); });
        h.show(1);
        // Guards the premise of both cases: if the content changes this price, the coin amounts
        // above no longer sit on the boundary.
        ASSERT_EQ(h.hangar->Planes[1].CoinsPrice, 600);
        EXPECT_EQ(h.price(), "$ 600");
        EXPECT_TRUE(h.buy() && h.video() && !h.fly());
        h.press("Canvas/Shop/BuyButton");
        EXPECT_EQ(h.store().getInt("coins"), c.balanceAfter);
        EXPECT_EQ(h.store().getString("UnlockedPlayer1") == "Purchased", c.unlocked);
        EXPECT_EQ(h.offer(), !c.unlocked);  // short: the offer to unlock by video
        EXPECT_EQ(h.fly(), c.unlocked);
        EXPECT_EQ(h.buy(), !c.unlocked);
        EXPECT_EQ(h.video(), !c.unlocked);
        EXPECT_EQ(h.price(), "$ 600");  // an owned plane still shows its price
        // The event is expected in both cases, so it counts presses of the buy button and not
        // completed purchases. Its number is the plane's index from zero.
        EXPECT_EQ(h.events().back(), "Aeroplane_Buy_Num_1");
    }
}

TEST(HangarBuy, NeverChargesForAPlaneAlreadyOwned) {
    Hangar h([](KeyValueStore& s) {
        s.setInt("coins", 5000);
        s.setString("UnlockedPlayer1", "Purchased");
    });
    h.show(1);
    // The buy button is hidden for an owned plane, so the handler is called directly to show that
    // it refuses the charge by itself, even with plenty of coins.
    h.hangar->buyPlayer({});
    EXPECT_EQ(h.store().getInt("coins"), 5000);
    EXPECT_FALSE(h.offer());
}

TEST(HangarPlanes, APlaneNotSoldForCoinsWaitsForItsRewardThenFlies) {
    {
        // The inner block destroys this scene before the second one is loaded, so the static
        // instance read later belongs to the new scene.
        Hangar h;
        h.show(6);  // the first level's gift
        ASSERT_FALSE(h.hangar->Planes[6].UnlockThroughCoins);
        // The label says "Purchased" while the plane is still locked, so the text cannot serve as
        // a test of ownership. The buttons and the Locked flag are checked for that.
        EXPECT_EQ(h.price(), "Purchased");
        EXPECT_FALSE(h.buy() || h.video() || h.fly());
        h.hangar->buyPlayer({});
        EXPECT_TRUE(h.hangar->Planes[6].Locked);
    }
    Hangar h([](KeyValueStore& s) { s.setString("UnlockedPlayer6", "Purchased"); });
    h.show(6);
    EXPECT_TRUE(h.fly());
    EXPECT_FALSE(h.hangar->currentLocked());
}

TEST(HangarPlanes, TheArrowsStopAtBothEnds) {
    Hangar h;
    EXPECT_FALSE(h.active("Canvas/PrevButton"));
    EXPECT_TRUE(h.active("Canvas/NextButton"));
    // The left arrow is hidden at plane 0, so the handler is called directly to test its own lower
    // bound.
    h.hangar->Previous();
    EXPECT_EQ(h.hangar->current, 0);
    // Index 14 is the last of the 15 planes.
    h.show(14);
    EXPECT_TRUE(h.active("Canvas/PrevButton"));
    EXPECT_FALSE(h.active("Canvas/NextButton"));
    // Counted after the presses that led here, so any sound made by the refused step would raise
    // the number.
    const std::size_t sounds = h.oneShots().size();
    h.hangar->Next();  // past the last plane: it stays, silently
    EXPECT_EQ(h.hangar->current, 14);
    EXPECT_TRUE(h.active("Showroom/Turntable/Models/Plane14"));
    EXPECT_EQ(h.oneShots().size(), sounds);
}

TEST(HangarFly, HandsThePlaneOnShowToTheLevelAndLogsItFromOne) {
    Hangar h([](KeyValueStore& s) { s.setString("UnlockedPlayer4", "Purchased"); });
    h.show(4);
    h.press("Canvas/FlyButton");
    EXPECT_EQ(h.store().getInt("selectedPlayer"), 4);
    EXPECT_EQ(h.store().getInt("myplayer"), 4);
    const std::vector<std::string> events = h.events();
    EXPECT_EQ(events[events.size() - 3], "Aeroplane_selected");
    // This event counts planes from one, so index 4 is logged as 5, while the event after it and
    // both stored values keep the index 4.
    EXPECT_EQ(events[events.size() - 2], "Plane_selecion Plane_NO=5");
    EXPECT_EQ(events.back(), "Aeroplane_selecion_Num_4");
    // The scene change requested by the press is visible after the next frame, so one has to run
    // before the active scene is checked.
    h.engine.frame(menus_test::kFrame);
    EXPECT_EQ(h.engine.activeScene().name, "LevelSelection");
}

TEST(HangarPaint, ASchemePaintsTheModelMarksItsButtonAndGoesToTheLevel) {
    Hangar h;
    const PlaneAttributes& cub = h.hangar->Planes[0];
    h.press("Canvas/Shop/Paints/Plane0/Paint2");
    EXPECT_EQ(h.store().getInt("TextureGameplay"), 2);
    EXPECT_EQ(h.store().getInt("selectedSkin"), 2);
    EXPECT_EQ(h.hangar->test, 2);
    // Scheme 2 counts from zero, which is why it is matched with the third texture set.
    EXPECT_EQ(cub.planeSkinsMaterial[0]->mainTexture(), cub.planeSkins3Texture[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(h.find("Canvas/Shop/Paints/Plane0/Paint" + std::to_string(k) + "/Selected")
                      .getComponent<Image>()
                      ->enabled(),
                  k == 2);
    // The next plane wears the same scheme, and its button says so.
    h.press("Canvas/NextButton");
    const PlaneAttributes& trainer = h.hangar->Planes[1];
    EXPECT_EQ(trainer.planeSkinsMaterial[0]->mainTexture(), trainer.planeSkins3Texture[0]);
    EXPECT_TRUE(
        h.find("Canvas/Shop/Paints/Plane1/Paint2/Selected").getComponent<Image>()->enabled());
}

TEST(HangarVideo, TheOfferClosesAndTheVideoSaysItIsNotThereYet) {
    Hangar h([](KeyValueStore& s) { s.setInt("coins", 10); });
    h.show(1);
    h.press("Canvas/Shop/BuyButton");
    ASSERT_TRUE(h.offer());
    h.press("Canvas/UnlockOffer/Window/WatchButton");
    EXPECT_TRUE(h.active("Canvas/VideoNotice"));
    // Pressing the watch button grants nothing by itself; the unlock comes from the separate call
    // further down.
    EXPECT_NE(h.store().getString("UnlockedPlayer1"), "Purchased");
    h.press("Canvas/UnlockOffer/Window/CloseButton");
    EXPECT_FALSE(h.offer());
    // What the reward dispatcher does once a video has paid out.
    h.hangar->Unlockwithvideo();
    // The call takes no plane number and unlocks the one on show, here plane 1. The 10 coins stay
    // untouched because this path has no price.
    EXPECT_EQ(h.store().getString("UnlockedPlayer1"), "Purchased");
    EXPECT_TRUE(h.fly());
    EXPECT_EQ(h.store().getInt("coins"), 10);
}

TEST(HangarBack, CountsThePressAndGoesToTheMenu) {
    Hangar h;
    h.press("Canvas/BackButton");
    EXPECT_EQ(h.store().getInt("hangerback"), 1);
    h.engine.frame(menus_test::kFrame);
    EXPECT_EQ(h.engine.activeScene().name, "menu");
}

// --- the gameplay plane's paint ------------------------------------------------------------------

struct PaintedPlane {
    // The engine owns the object that carries the component, so it has to live as long as the raw
    // pointer below is used.
    Engine e;
    ChangeMaterialProp* paint = nullptr;
    std::vector<TextureRef> schemes;
    PaintedPlane() {
        for (int i = 0; i < 3; ++i) {
            auto t = std::make_shared<Texture>();
            t->name = "Scheme" + std::to_string(i);
            schemes.push_back(t);
        }
        GameObject& plane = e.createObject("Plane");
        paint = &plane.addComponent<ChangeMaterialProp>();
        // Materials and textures are filled in before any frame runs, because the component works
        // from them during the frame.
        paint->planeGameplayMaterial = {std::make_shared<Material>("Paint")};
        paint->planeDetailMap1 = schemes;
    }
    Material& material() { return *paint->planeGameplayMaterial[0]; }
};

TEST(ChangeMaterialProp, WearsTheStoredSchemeEveryFrame) {
    PaintedPlane p;
    p.e.store().setInt("TextureGameplay", 1);
    p.e.frame(menus_test::kFrame);
    EXPECT_EQ(p.material().getTexture("_DetailAlbedoMap"), p.schemes[1]);
    EXPECT_EQ(p.material().getTexture("_EmissionMap"), p.schemes[1]);
    // Changing the store between frames is enough to change the paint; the component does not have
    // to be rebuilt.
    p.e.store().setInt("TextureGameplay", 2);
    p.e.frame(menus_test::kFrame);
    EXPECT_EQ(p.paint->wornScheme(), 2);
}

TEST(ChangeMaterialProp, ADamagedSchemeIsReportedOnceAndKeepsThePaint) {
    PaintedPlane p;
    // One frame with nothing stored puts on scheme 0, which gives the bad value below a known
    // paint to leave in place.
    p.e.frame(menus_test::kFrame);
    p.e.store().setInt("TextureGameplay", 7);
    // Five frames on the same bad value would produce five errors if the report were repeated on
    // each frame.
    for (int i = 0; i < 5; ++i) p.e.frame(menus_test::kFrame);
    EXPECT_EQ(p.paint->wornScheme(), 0);
    int errors = 0;
    for (const LogLine& line : p.e.log().lines())
        if (line.level == LogLevel::Error &&
            line.text.find("TextureGameplay 7 names no paint scheme") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace

namespace {

TEST(GameplayPlanes, EveryOneWearsTheSchemePickedInTheHangar) {
    Engine e;
    content::install(e);
    e.store().setInt("TextureGameplay", 2);
    e.store().setInt("playMode", 1);
    // The save data is one instance shared by the whole process, so the level is remembered here
    // and put back on the test's last line.
    const int saved = my_SaveData::Instance().CurrentLevel;
    my_SaveData::Instance().CurrentLevel = 0;
    e.loadScene("Gameplay1");
    e.frame(menus_test::kFrame);  // built, not started: every plane is still there
    GameObject* planes = e.find("Planes");
    ASSERT_NE(planes, nullptr);
    ASSERT_EQ(planes->childCount(), 15u);
    for (std::size_t i = 0; i < planes->childCount(); ++i) {
        auto* paint = planes->child(i).getComponent<ChangeMaterialProp>();
        ASSERT_NE(paint, nullptr) << planes->child(i).name();
        EXPECT_EQ(paint->planeDetailMap1.size(), 3u);
        // Compares addresses, not contents: the body's renderer must hold the very material the
        // component paints, since painting a separate copy would not show on the model.
        EXPECT_EQ(paint->planeGameplayMaterial.front().get(), planes->child(i)
                                                                  .child(1)
                                                                  .findChild("Body")
                                                                  ->getComponent<MeshRenderer>()
                                                                  ->material()
                                                                  .get());
        EXPECT_EQ(paint->wornScheme(), 2) << planes->child(i).name();  // built in it
    }
    my_SaveData::Instance().CurrentLevel = saved;
}

}  // namespace
