/*
 * Plays the selection menus by input alone: one test with mouse clicks pushed into SDL's event
 * queue, the other with scripted pad and key presses. The outcome is judged by the active scene,
 * the focused element and the values the menus leave in the store. Within a scene the steps build
 * on the focus and choices left by the step before, so their order matters.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"
#include "game/menus/LevelSelection.h"

using windowtest::OffscreenWindow;

namespace {

class SelectionWindow : public OffscreenWindow {
  protected:
    // A left click of the mouse in the middle of an element, through the window's event queue.
    void clickOn(const std::string& path) {
        // A failed ASSERT leaves clickOn only; the calling test goes on with its next step.
        engine::GameObject* go = engine().find(path);
        ASSERT_NE(go, nullptr) << path;
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        // The layout is built afresh for each click, as the scene may have changed since the last
        // one.
        engine::UiLayout layout;
        layout.build(engine(), {static_cast<float>(width), static_cast<float>(height)});
        const int index = layout.indexOf(go);
        ASSERT_GE(index, 0) << path << " is not on screen";
        const engine::UiElement& e = layout.elements()[static_cast<std::size_t>(index)];
        const engine::Rect box = e.canvasBounds();
        const float scale = layout.canvases()[static_cast<std::size_t>(e.canvas)].scale.scale;
        const int x = static_cast<int>((box.x + box.width * 0.5f) * scale);
        // The layout counts y up from the bottom, the mouse counts it down from the top. With a
        // scale of 1/3 in a window 360 high, a centre at (960, 520) becomes x 320 and y 360 - 173
        // = 187.
        const int y = height - static_cast<int>((box.y + box.height * 0.5f) * scale);
        // The pointer moves first and a frame runs after each event, so hover, press and release
        // reach the interface in separate frames.
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = x;
                event.motion.y = y;
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = x;
                event.button.y = y;
            }
            SDL_PushEvent(&event);
            run("frames 1\n");
        }
        run("frames 1\n");
    }
    std::string scene() { return engine().activeScene().name; }
};

TEST_F(SelectionWindow, TheMouseAloneChoosesAPlaneAndALevelAndFlies) {
    run("setkey coins int 700\nload CharSelection\n");
    clickOn("Canvas/NextButton");
    clickOn("Canvas/Shop/BuyButton");
    // The purchase takes 600 of the 700 coins.
    EXPECT_EQ(engine().store().getInt("coins"), 100);
    clickOn("Canvas/FlyButton");
    // The scene changes some frames after the click; the extra frame lets the new scene run before
    // its layout is read.
    run("until scene LevelSelection\nframes 1\n");
    clickOn("Canvas/ModeSelection/RescueMode");
    clickOn("Canvas/ModeSelection/NextButton");
    clickOn("Canvas/ModeTwoLevels/Levels/Level1");
    clickOn("Canvas/ModeTwoLevels/ObjectivePanel/PlayButton");
    run("until scene Gameplay1\n");
    EXPECT_EQ(engine().store().getInt("playMode"), 2);
    EXPECT_EQ(engine().store().getInt("selectedPlayer"), 1);
}

TEST_F(SelectionWindow, AControllerAndTheKeysWorkEveryStep) {
    run("load LevelSelection\n"
        "pad a down\nframes 2\npad a up\nframes 2\n"            // the technical mode
        "pad dpdown down\nframes 2\npad dpdown up\nframes 2\n"  // to the hangar button
        "pad a down\nframes 2\npad a up\nframes 2\n"
        "until scene CharSelection\nframes 1\n"
        "pad dpright down\nframes 2\npad dpright up\nframes 2\n"  // the next arrow
        "key Return down\nframes 2\nkey Return up\nframes 2\n");
    EXPECT_EQ(engine().store().getInt("playMode"), 1);
    EXPECT_EQ(scene(), "CharSelection");
    // The pad moved to the arrow and the Return key pressed it, so both devices must share one
    // focus.
    EXPECT_TRUE(engine().find("Showroom/Turntable/Models/Plane1")->activeInHierarchy());
    run("pad b down\nframes 2\npad b up\nframes 2\n");  // back to the menu
    EXPECT_EQ(scene(), "menu");
    EXPECT_EQ(engine().store().getInt("hangerback"), 1);
    run("load PlaneShop\n"
        "pad lefty -1\nframes 2\npad lefty 0\nframes 2\n");  // the stick up: to the thumbnails
    engine::Selectable* focused = engine::UiNavigator::of(engine()).focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().parent()->name(), "Thumbnails");
    run("key Escape down\nframes 2\nkey Escape up\nframes 2\n");
    EXPECT_EQ(scene(), "CharSelection");
}

}  // namespace
