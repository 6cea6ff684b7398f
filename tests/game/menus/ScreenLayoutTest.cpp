/*
 * Loads the level, hangar, skins and plane shop scenes and walks each through its states, checking
 * the layout of the reachable widgets at every stop. Screens are moved on mostly by pressing their
 * real buttons, so a button that refuses a press is reported too. The level test also checks that
 * the loading screen takes over both mouse and keyboard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuSceneRig.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/PlaneSelection.h"
#include "game/menus/Plane_Selction.h"
#include "support/ReachableWidgets.h"

using namespace engine;
using menus_test::MenuScene;

namespace {

// Every button the keyboard can reach on the screen as it stands is whole on the screen, clear
// of every other such button, and is what the mouse hits at its middle: nothing covers it.
void checkScreen(MenuScene& s, const std::string& state) {
    SCOPED_TRACE(state);
    // The frame lets the last press take effect before the layout is measured.
    s.engine.frame(menus_test::kFrame);
    UiLayout layout;
    layout.build(s.engine, {1920, 1080});
    layout_check::checkReachableWidgets(s.engine, layout, {1920, 1080});
}

TEST(ScreenLayout, LevelSelectionsPages) {
    MenuScene s("LevelSelection", [](KeyValueStore& st) { st.setInt("Level", 3); });
    checkScreen(s, "the mode page");
    // The static instance is set by the scene just loaded, so the reference holds only while s
    // lives.
    game::LevelSelection& screen = *game::LevelSelection::instance;
    screen.playMode(1);
    screen.NextLevel();
    s.press("Canvas/ModeOneLevels/Levels/Level2");
    checkScreen(s, "mode 1's grid with a level chosen");
    s.press("Canvas/ModeOneLevels/BackButton");
    screen.playMode(2);
    screen.NextLevel();
    checkScreen(s, "mode 2's grid");

    // Play: the loading screen covers the whole screen, for the mouse and the keyboard alike.
    s.press("Canvas/ModeTwoLevels/Levels/Level1");
    s.press("Canvas/ModeTwoLevels/ObjectivePanel/PlayButton");
    s.engine.frame(menus_test::kFrame);
    UiLayout layout;
    layout.build(s.engine, {1920, 1080});
    const GameObject& loading = s.find("LoadingCanvas/LoadingNew/LoadingPanel");
    // The middle and two opposite corners, each 20 pixels in from the edges.
    for (const glm::vec2 point : {glm::vec2{960, 540}, glm::vec2{20, 20}, glm::vec2{1900, 1060}}) {
        const int hit = layout.hit(point);
        // The hit is used as an index below, so a negative result has to stop the test here.
        ASSERT_GE(hit, 0);
        EXPECT_TRUE(
            layout_check::within(layout.elements()[static_cast<std::size_t>(hit)].object, loading))
            << point.x << ", " << point.y;
    }
    // A button still reachable beneath the loading screen would turn up among these candidates.
    for (Selectable* widget : UiNavigator::of(s.engine).candidates())
        EXPECT_TRUE(layout_check::within(&widget->gameObject(), loading))
            << widget->gameObject().path();
}

TEST(ScreenLayout, TheHangar) {
    // Ten coins do not pay for the next plane, so Buy leads to the video offer.
    MenuScene s("CharSelection", [](KeyValueStore& st) { st.setInt("coins", 10); });
    checkScreen(s, "the starter plane");
    s.press("Canvas/NextButton");
    checkScreen(s, "a plane for sale");
    s.press("Canvas/Shop/BuyButton");
    checkScreen(s, "the offer to unlock by video");
}

TEST(ScreenLayout, TheSkinsScreenAndThePlaneShop) {
    MenuScene skins("PlaneSkins", {});
    // 2.1 seconds is 126 frames at this step.
    skins.run(2.1);
    checkScreen(skins, "the first model");
    skins.press("Canvas/RightButton");
    checkScreen(skins, "a model for sale");
    // Both scenes are alive from here on. They are destroyed in reverse order, so the skins scene,
    // loaded first, is the last to put its saved level back.
    MenuScene shop("PlaneShop", {});
    checkScreen(shop, "the free plane");
    shop.press("Canvas/NextButton");
    checkScreen(shop, "a plane for sale");
}

}  // namespace
