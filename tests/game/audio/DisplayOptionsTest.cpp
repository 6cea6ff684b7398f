/*
 * Drives the display options panel through its button methods and compares three things after each
 * press: the text of the rows, the state of the platform or graphics settings, and the value in
 * the store. The fixture builds the panel with five labels, and each of its tests runs one frame
 * before reading them. A last test, without the fixture, covers how the sound panel treats the
 * volume during a pause.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/ui/Widgets.h"
#include "game/audio/DisplayOptions.h"
#include "game/audio/settings.h"

using namespace engine;
using game::DisplayOptions;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 1920 x 1080 device with a settings panel whose five labels are kept as plain pointers, so that
// the tests can read the text directly.
class Display : public ::testing::Test {
  protected:
    Engine engine;
    DisplayOptions* options = nullptr;
    Text *screen = nullptr, *size = nullptr, *scale = nullptr, *automatic = nullptr, *fps = nullptr;

    void SetUp() override {
        engine.device().screenWidth = 1920;
        engine.device().screenHeight = 1080;
        // The batch lasts until SetUp returns, so the labels below are assigned to the component
        // before it closes.
        Engine::Batch batch(engine);
        GameObject& panel = engine.createObject("Settings");
        options = &panel.addComponent<DisplayOptions>();
        // Only the first entry names std::tuple: the element type of the list is deduced from it,
        // and the braces of the other entries convert to that type.
        for (auto [text, field, name] : {std::tuple{&screen, &DisplayOptions::screenText, "Screen"},
                                         {&size, &DisplayOptions::windowSizeText, "Size"},
                                         {&scale, &DisplayOptions::renderScaleText, "Scale"},
                                         {&automatic, &DisplayOptions::autoScaleText, "Auto"},
                                         {&fps, &DisplayOptions::frameCounterText, "Fps"}}) {
            *text = &engine.createObject(name, &panel).addComponent<Text>();
            options->*field = **text;
        }
    }
};

TEST_F(Display, TheWindowRowsAskForTheModeAndKeepItInTheSave) {
    engine.frame(kFrame);
    EXPECT_EQ(screen->text, "WINDOW");
    EXPECT_EQ(size->text, "1280 x 720");
    options->largerWindow();
    EXPECT_EQ(engine.platform().windowMode(), (WindowMode{false, 1600, 900}));
    EXPECT_EQ(size->text, "1600 x 900");
    options->toggleFullscreen();
    // Going fullscreen keeps the window size chosen before, both here and in the store.
    EXPECT_EQ(engine.platform().windowMode(), (WindowMode{true, 1600, 900}));
    EXPECT_EQ(screen->text, "FULLSCREEN");
    EXPECT_EQ(engine.store().getInt("windowFullscreen"), 1);
    EXPECT_EQ(engine.store().getInt("windowWidth"), 1600);
    EXPECT_EQ(engine.store().getInt("windowHeight"), 900);
    // The app carries the request out once, and its report is what the rows show.
    EXPECT_TRUE(engine.platform().takeWindowRequest());
    EXPECT_FALSE(engine.platform().takeWindowRequest());
    engine.platform().reportWindowMode({false, 1500, 800});  // the player dragged the edge
    // The row picks up the reported size on the next frame, whereas the buttons update it at once.
    engine.frame(kFrame);
    EXPECT_EQ(size->text, "1500 x 800");
    // 1500 x 800 is not one of the steps, so the button goes to the next offered size below it,
    // 1280 x 720.
    options->smallerWindow();
    EXPECT_EQ(size->text, "1280 x 720");
    for (int i = 0; i < 10; ++i) options->largerWindow();
    EXPECT_EQ(size->text, "2560 x 1440");  // the largest offered
    for (int i = 0; i < 10; ++i) options->smallerWindow();
    EXPECT_EQ(size->text, "800 x 450");
}

TEST_F(Display, TheRenderScaleStepsFromTheScaleShownAndTheDeviceDefaultComesBack) {
    engine.frame(kFrame);
    auto& graphics = GraphicsSettings::of(engine);
    // The default is asked from the settings instead of written here as a number, and rounded to a
    // whole percent like the label.
    const int automaticPercent =
        static_cast<int>(std::lround(graphics.defaultRenderScale({1920, 1080}) * 100));
    EXPECT_EQ(scale->text, std::to_string(automaticPercent) + "%");
    EXPECT_EQ(automatic->text, "ON");
    options->fasterScene();
    EXPECT_TRUE(graphics.hasChosenRenderScale());
    EXPECT_EQ(automatic->text, "OFF");
    // A step is five points and the store holds a fraction, so a label of 80% would be stored as
    // 0.8.
    EXPECT_NEAR(engine.store().getFloat("renderScale"), (automaticPercent - 5) / 100.0f, 1e-4f);
    // Thirty steps cover 150 points, twice the distance between the limits of 25% and 100%, so the
    // surplus presses check that the value stays at the limit.
    for (int i = 0; i < 30; ++i) options->fasterScene();
    EXPECT_EQ(scale->text, "25%");
    for (int i = 0; i < 30; ++i) options->sharperScene();
    EXPECT_EQ(scale->text, "100%");
    options->toggleAutomaticScale();
    EXPECT_FALSE(graphics.hasChosenRenderScale());
    EXPECT_EQ(scale->text, std::to_string(automaticPercent) + "%");
    // The label reads the same before and after, so only hasChosenRenderScale tells a chosen scale
    // from the automatic one.
    options->toggleAutomaticScale();  // the scale shown becomes the player's
    EXPECT_TRUE(graphics.hasChosenRenderScale());
    EXPECT_EQ(scale->text, std::to_string(automaticPercent) + "%");
}

TEST_F(Display, TheFrameCounterIsKeptInTheSave) {
    engine.frame(kFrame);
    EXPECT_EQ(fps->text, "OFF");
    options->toggleFrameCounter();
    // No frame runs between the press and these checks: label, store and graphics settings must
    // change within the call.
    EXPECT_EQ(fps->text, "ON");
    EXPECT_EQ(engine.store().getInt("showFps"), 1);
    EXPECT_TRUE(GraphicsSettings::of(engine).showFps());
}

TEST(SettingsOverThePause, LeavingThePanelKeepsThePauseSilent) {
    Engine engine;
    auto& panel = engine.createObject("Settings").addComponent<game::settings>();
    engine.store().setFloat("volume", 0.8f);
    // A time scale of zero is what the panel takes for a pause; it then mutes the listener
    // although the stored volume is 0.8.
    engine.clock().setTimeScale(0.0);
    AudioListener::setVolume(0.8f);  // heard while the slider moved
    panel.keepPauseSilence();
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    engine.clock().setTimeScale(1.0);
    AudioListener::setVolume(0.8f);
    panel.keepPauseSilence();  // not paused (the menu): nothing changes
    EXPECT_EQ(AudioListener::volume(), 0.8f);
}

}  // namespace
