/*
 * Checks the settings panel against the sound service objects. A test fills the store if it needs
 * to, builds the panel, runs one frame for start-up, then moves a slider and reads the result
 * back. A slider's change goes through its listener to the panel, and shows up in the store under
 * "volume" or "myMusic", in the master volume, or in the sources below "soundManager". Stored
 * values have to be set before start(), because the sliders take them up during start-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/services/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/settings.h"
#include "game/audio/soundManager.h"

using namespace engine;
using game::settings;
using game::soundManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A settings panel with its two sliders bound to their operations, as the menu scene has it.
settings& buildPanel(Engine& e) {
    Engine::Batch batch(e);
    GameObject& panel = e.createObject("SettingsPanel");
    auto& s = panel.addComponent<settings>();
    auto& vol = e.createObject("Volume", &panel).addComponent<Slider>();
    auto& music = e.createObject("Music", &panel).addComponent<Slider>();
    s.vol = vol;
    s.music = music;
    // The listener drops the new value and calls an operation without arguments, so the panel
    // needs its vol and music handles set before a slider moves.
    vol.onValueChanged.addListener([&s](float) { s.changeVolume(); });
    music.onValueChanged.addListener([&s](float) { s.changeMusic(); });
    return s;
}

class Settings : public ::testing::Test {
  protected:
    Engine engine;

    // Services come first, so the sound manager exists when the panel starts.
    void start() {
        content::ensureServices(engine);
        panel = &buildPanel(engine);
        engine.frame(kFrame);
    }
    // The name must be that of an existing music object, since the lookup is dereferenced
    // unchecked. Objects that are switched off are found too.
    float musicVolume(const std::string& object) {
        return engine.find("soundManager/" + object)->getComponent<AudioSource>()->volume;
    }
    settings* panel = nullptr;
};

TEST_F(Settings, FirstRunStartsAtHalfVolumeWithBothSlidersAtHalf) {
    start();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(panel->vol->value(), 0.5f);
    EXPECT_FLOAT_EQ(panel->music->value(), 0.5f);
    EXPECT_EQ(settings::instance.get(), panel);
}

TEST_F(Settings, SlidersShowTheStoredVolumes) {
    engine.store().setFloat("volume", 0.2f);
    engine.store().setFloat("myMusic", 0.9f);
    start();
    EXPECT_FLOAT_EQ(panel->vol->value(), 0.2f);
    EXPECT_FLOAT_EQ(panel->music->value(), 0.9f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.2f);
}

TEST_F(Settings, TheVolumeSliderSetsTheStoredAndMasterVolume) {
    start();
    panel->vol->setValue(0.7f);
    EXPECT_FLOAT_EQ(engine.store().getFloat("volume"), 0.7f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
    // Moves the master volume off 0.7, so the last check can pass only if setVolume() restores it.
    AudioListener::setVolume(1.0f);
    panel->setVolume();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
}

TEST_F(Settings, TheMusicSliderReachesOnlyTheMenuAndTheTwoModeLoops) {
    start();
    panel->music->setValue(0.3f);
    EXPECT_FLOAT_EQ(engine.store().getFloat("myMusic"), 0.3f);
    for (const char* reached : {"mainMenu", "mainmenuExit", "tecticalMode", "rescueMode"})
        EXPECT_FLOAT_EQ(musicVolume(reached), 0.3f) << reached;
    for (const char* untouched : {"planeSelection", "millatryMode", "passangerMode", "cityMode",
                                  "greenMode", "desertMode", "snowMode"})
        EXPECT_FLOAT_EQ(musicVolume(untouched), 1.0f) << untouched;
}

TEST_F(Settings, WithoutASoundManagerTheMusicVolumeIsOnlyStored) {
    // Skips start() because that would create the sound manager.
    panel = &buildPanel(engine);
    engine.frame(kFrame);
    ASSERT_FALSE(soundManager::instance);
    EXPECT_NO_THROW(panel->music->setValue(0.25f));
    EXPECT_FLOAT_EQ(engine.store().getFloat("myMusic"), 0.25f);
    EXPECT_FALSE(engine.log().contains("exception"));
}

}  // namespace
