#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneRig.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"
#include "support/ReachableWidgets.h"

using namespace engine;
using menus_test::MenuScene;

namespace {

// Every button the keyboard and a controller can reach on the menu as it stands (the panel on
// top) is whole on the screen, clear of the others, and is what the mouse hits at its middle.
void checkPanel(MenuScene& s, const std::string& state) {
    SCOPED_TRACE(state);
    s.engine.frame(menus_test::kFrame);
    UiLayout layout;
    layout.build(s.engine, {1920, 1080});
    layout_check::checkReachableWidgets(s.engine, layout, {1920, 1080});
}

TEST(MenuLayout, EveryPanelOfTheMenu) {
    MenuScene s("menu", {});
    checkPanel(s, "the pilot card of a first visit");
    s.find("MenuCanvas/PilotCard/Window/NameField").getComponent<InputField>()->type("Ace");
    s.press("MenuCanvas/PilotCard/Window/ContinueButton");
    checkPanel(s, "the calendar");
    s.press("MenuCanvas/DailyReward/Window/ClaimButton");
    checkPanel(s, "the calendar's result");
    s.press("MenuCanvas/DailyRewardResult/Window/CollectButton");
    checkPanel(s, "the calendar waiting");
    s.press("MenuCanvas/DailyReward/Window/CloseButton");
    checkPanel(s, "the wheel without a spin");
    s.store().setInt("spinavailabe", 1);
    s.find("MenuCanvas/SpinWheel").setActive(false);
    s.find("MenuCanvas/SpinWheel").setActive(true);
    checkPanel(s, "the wheel with a spin");
    s.press("MenuCanvas/SpinWheel/Window/SpinButton");
    s.run(20.0);
    ASSERT_TRUE(s.active("MenuCanvas/SpinWheel/Result"));
    checkPanel(s, "the wheel's result");
    s.press("MenuCanvas/SpinWheel/Result/Window/CollectButton");
    s.run(5.0);
    ASSERT_FALSE(s.active("MenuCanvas/SpinWheel"));
    checkPanel(s, "the menu");

    s.press("MenuCanvas/Menus/LotteryButton");
    checkPanel(s, "the lottery without a ticket");
    s.store().setInt("coins", 5000);
    s.press("MenuCanvas/Lottery/Window/BuyButton");
    checkPanel(s, "the lottery with a ticket");
    s.press("MenuCanvas/Lottery/Window/StartButton");
    s.run(10.0);
    ASSERT_TRUE(s.active("MenuCanvas/Lottery/Result"));
    checkPanel(s, "the lottery's result");
    s.press("MenuCanvas/Lottery/Result/Window/CollectButton");

    s.press("MenuCanvas/Menus/SettingsButton");
    checkPanel(s, "the settings");
    s.press("MenuCanvas/Settings/Window/Keys/Button");
    checkPanel(s, "the controls");
    s.press("MenuCanvas/SettingsControls/Window/BackButton");
    s.press("MenuCanvas/Settings/Window/BackButton");

    s.press("MenuCanvas/Menus/ProfileButton");
    checkPanel(s, "the profile");
    s.press("MenuCanvas/Profile/Window/BackButton");
    s.press("MenuCanvas/Menus/ExitButton");
    checkPanel(s, "the exit question");
}

// A long pilot name on the menu's badge is drawn smaller, on the badge's one line; a short one
// at the badge's own size.
TEST(MenuLayout, ALongPilotNameKeepsToTheBadgesLine) {
    for (const std::string name : {"Ace", "Wolkenbruch-Maximilian W"}) {
        SCOPED_TRACE(name);
        MenuScene s("menu", [&](KeyValueStore& store) {
            store.setInt("avatar1", 1);
            store.setString("name", name);
            store.setString("SavedDate", "1/1/2099 9:00:00 AM");
        });
        GameObject& label = s.find("MenuCanvas/Menus/PilotBadge/Name");
        const Text& text = *label.getComponent<Text>();
        EXPECT_EQ(text.text, name);
        if (name.size() < 10)
            EXPECT_EQ(text.fontSize, 36);
        else
            EXPECT_LT(text.fontSize, 24);  // 36 would wrap it onto the caption
    }
}

}  // namespace
