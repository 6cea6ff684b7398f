#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"

using windowtest::OffscreenWindow;

namespace {

std::string pad(const std::string& button) {
    return "pad " + button + " down\nframes 2\npad " + button + " up\nframes 2\n";
}
std::string key(const std::string& name) {
    return "key " + name + " down\nframes 2\nkey " + name + " up\nframes 2\n";
}

bool active(engine::Engine& e, const std::string& path) {
    engine::GameObject* go = e.find(path);
    return go && go->activeInHierarchy();
}

// The menu in its window with a game controller alone: the pilot card, the day's reward, out
// of the calendar and the wheel with B.
TEST_F(OffscreenWindow, TheMenuWorksWithAGameControllerAlone) {
    run("load menu\nframes 2\n" + pad("dpdown") + pad("dpdown") + pad("dpdown") + pad("a"));
    EXPECT_FALSE(active(engine(), "MenuCanvas/PilotCard"));
    ASSERT_TRUE(active(engine(), "MenuCanvas/DailyReward"));
    run(pad("a") + pad("a"));  // claim, collect
    EXPECT_EQ(engine().store().getInt("coins"), 500);
    run(pad("b"));
    EXPECT_FALSE(active(engine(), "MenuCanvas/DailyReward"));
    EXPECT_TRUE(active(engine(), "MenuCanvas/SpinWheel"));
    run(pad("b"));
    EXPECT_FALSE(active(engine(), "MenuCanvas/SpinWheel"));
    run(pad("b"));  // the menu's back: the exit question, then No
    EXPECT_TRUE(active(engine(), "MenuCanvas/ExitPanel"));
    run(pad("a"));
    EXPECT_FALSE(active(engine(), "MenuCanvas/ExitPanel"));
    EXPECT_FALSE(engine().platform().quitRequested());
}

// Rebinding through the window's own key events: Enter on a cell listens, the next key is the
// binding, and Enter works again at once afterwards.
TEST_F(OffscreenWindow, AKeyIsReboundWithTheKeyboardAlone) {
    const std::string controls = "MenuCanvas/SettingsControls/Window/Table/Rows/Boost/";
    run("setkey avatar1 int 1\nsetkey SavedDate string \"1/1/2099 9:00:00 AM\"\nload menu\n"
        "click MenuCanvas/Menus/SettingsButton\nclick MenuCanvas/Settings/Window/Keys/Button\n"
        "frames 2\n");
    // Down the table to Boost, which scrolls into view on the way.
    for (int i = 0; i < 8; ++i) run(key("Down"));
    engine::Selectable* focused = engine::UiNavigator::of(engine()).focused();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->gameObject().path(), controls + "Key1");
    run(key("Return"));
    EXPECT_TRUE(engine::InputBindings::of(engine()).capturing());
    run(key("J"));
    EXPECT_EQ(engine().store().getString("binding.Boost.1"), "J");
    EXPECT_FALSE(engine::InputBindings::of(engine()).capturing());
    // Enter again: listening again (the Enter that started the last one was let go).
    run(key("Return"));
    EXPECT_TRUE(engine::InputBindings::of(engine()).capturing());
    run(key("Escape"));
    EXPECT_FALSE(engine::InputBindings::of(engine()).capturing());
    EXPECT_TRUE(active(engine(), "MenuCanvas/SettingsControls"));  // Esc only stopped listening
    EXPECT_EQ(engine().store().getString("binding.Boost.1"), "J");
}

// The window's size and fullscreen from the settings panel: carried out by the window, kept in
// the save.
TEST_F(OffscreenWindow, TheSettingsPanelResizesTheWindow) {
    run("setkey avatar1 int 1\nsetkey SavedDate string \"1/1/2099 9:00:00 AM\"\nload menu\n"
        "click MenuCanvas/Menus/SettingsButton\nframes 2\n"
        "click MenuCanvas/Settings/Window/WindowSize/Larger\nframes 3\n");
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(800, 450));
    run("click MenuCanvas/Settings/Window/WindowSize/Larger\nframes 3\n");
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(1024, 576));
    EXPECT_EQ(engine().store().getInt("windowWidth"), 1024);
    EXPECT_EQ(engine().store().getInt("windowHeight"), 576);
    engine::Text* size =
        engine().find("MenuCanvas/Settings/Window/WindowSize/Value")->getComponent<engine::Text>();
    EXPECT_EQ(size->text, "1024 x 576");
    run("click MenuCanvas/Settings/Window/WindowSize/Smaller\nframes 3\n");
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(800, 450));
}

// The other way round: F11 in the window shows in the panel and in the save; a size chosen
// while fullscreen is the size the window comes back at, also when F11 takes it back.
TEST_F(OffscreenWindow, TheSettingsPanelFollowsTheWindowAndFullscreen) {
    const std::string rows = "MenuCanvas/Settings/Window/";
    run("setkey avatar1 int 1\nsetkey SavedDate string \"1/1/2099 9:00:00 AM\"\nload menu\n"
        "click MenuCanvas/Menus/SettingsButton\nframes 2\n" +
        key("F11"));
    auto text = [&](const std::string& path) {
        return engine().find(rows + path)->getComponent<engine::Text>()->text;
    };
    ASSERT_TRUE(game->window().fullscreen());
    EXPECT_EQ(text("Screen/Button/Label"), "FULLSCREEN");
    EXPECT_EQ(text("WindowSize/Value"), "640 x 360");  // the size it comes back to
    EXPECT_EQ(engine().platform().windowMode(), (engine::WindowMode{true, 640, 360}));

    run("click " + rows + "WindowSize/Larger\nframes 3\n");
    EXPECT_TRUE(game->window().fullscreen());
    EXPECT_EQ(text("WindowSize/Value"), "800 x 450");
    EXPECT_EQ(engine().store().getInt("windowWidth"), 800);
    run(key("F11"));
    EXPECT_FALSE(game->window().fullscreen());
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(800, 450));
    EXPECT_EQ(text("Screen/Button/Label"), "WINDOW");
    EXPECT_EQ(text("WindowSize/Value"), "800 x 450");

    // Fullscreen from the panel and back: the window does it at once and the save keeps it.
    run("click " + rows + "Screen/Button\nframes 3\n");
    EXPECT_TRUE(game->window().fullscreen());
    EXPECT_EQ(engine().store().getInt("windowFullscreen"), 1);
    run("click " + rows + "Screen/Button\nframes 3\n");
    EXPECT_FALSE(game->window().fullscreen());
    EXPECT_EQ(engine().store().getInt("windowFullscreen"), 0);
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(800, 450));
}

// A game that opens fullscreen (as it was left) names the window size it will come back to.
TEST_F(OffscreenWindow, OpenedFullscreenThePanelNamesTheWindowItComesBackTo) {
    game.reset();
    game = std::make_unique<app::window::WindowApp>(
        *session, app::window::WindowSettings{1024, 576, false, true});
    std::string why;
    ASSERT_TRUE(game->open(&why)) << why;
    run("setkey avatar1 int 1\nsetkey SavedDate string \"1/1/2099 9:00:00 AM\"\nload menu\n"
        "click MenuCanvas/Menus/SettingsButton\nframes 2\n");
    EXPECT_EQ(engine().platform().windowMode(), (engine::WindowMode{true, 1024, 576}));
    EXPECT_EQ(engine()
                  .find("MenuCanvas/Settings/Window/WindowSize/Value")
                  ->getComponent<engine::Text>()
                  ->text,
              "1024 x 576");
    run("click MenuCanvas/Settings/Window/Screen/Button\nframes 3\n");
    EXPECT_FALSE(game->window().fullscreen());
    EXPECT_EQ(game->window().windowSize(), glm::ivec2(1024, 576));
}

// The menu with the mouse alone, each press a click of the window at the middle of what the
// player sees: the card, the day's reward, the wheel, the lottery, the settings, then Play.
TEST_F(OffscreenWindow, TheMenuWorksWithTheMouseAlone) {
    auto clickOn = [&](const std::string& path) {
        engine::GameObject* go = engine().find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        engine::UiLayout layout;
        layout.build(engine(), {1920, 1080});
        const int index = layout.indexOf(go);
        ASSERT_GE(index, 0) << path;
        const engine::Rect box = layout.elements()[static_cast<std::size_t>(index)].canvasBounds();
        // Canvas units from the bottom left to the window's points from the top left.
        const glm::vec2 point((box.x + box.width * 0.5f) / 3.0f,
                              (1080.0f - (box.y + box.height * 0.5f)) / 3.0f);
        game->pushMouseButton(point, true);
        game->pushMouseButton(point, false);
        run("frames 3\n");
    };
    run("setkey spinavailabe int 1\nsetkey lotteryavailabe int 1\nload menu\nframes 2\n");
    clickOn("MenuCanvas/PilotCard/Window/ContinueButton");
    EXPECT_EQ(engine().store().getInt("avatar1"), 1);
    clickOn("MenuCanvas/DailyReward/Window/ClaimButton");
    clickOn("MenuCanvas/DailyRewardResult/Window/CollectButton");
    EXPECT_EQ(engine().store().getInt("coins"), 500);
    clickOn("MenuCanvas/DailyReward/Window/CloseButton");  // the wheel follows
    clickOn("MenuCanvas/SpinWheel/Window/SpinButton");
    run("until active MenuCanvas/SpinWheel/Result within 30\nframes 2\n");
    clickOn("MenuCanvas/SpinWheel/Result/Window/CollectButton");
    run("until inactive MenuCanvas/SpinWheel within 10\n");
    EXPECT_EQ(engine().store().getInt("SpinTutorial"), 1);
    clickOn("MenuCanvas/Menus/LotteryButton");
    clickOn("MenuCanvas/Lottery/Window/StartButton");
    run("until active MenuCanvas/Lottery/Result within 30\nseconds 3\n");
    clickOn("MenuCanvas/Lottery/Result/Window/CollectButton");
    EXPECT_EQ(engine().store().getInt("lotteryavailabe"), 0);
    EXPECT_FALSE(active(engine(), "MenuCanvas/Lottery"));
    clickOn("MenuCanvas/Menus/SettingsButton");
    clickOn("MenuCanvas/Settings/Window/InvertPitch/Button");
    EXPECT_TRUE(engine::InputBindings::of(engine()).invertPitch());
    clickOn("MenuCanvas/Settings/Window/BackButton");
    clickOn("MenuCanvas/Menus/PlayButton");
    run("until scene LevelSelection within 10\n");
}

}  // namespace
