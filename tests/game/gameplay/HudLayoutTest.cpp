#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"
#include "game/state/my_SaveData.h"
#include "support/ReachableWidgets.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr glm::vec2 kScreen{1920, 1080};

// The first story level's gameplay scene, past its opening and its objective, lessons done.
struct Flight {
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    Engine engine;
    // `level`'s opening plays unless `skipOpening` is false.
    explicit Flight(bool objectiveTaken = true, int level = 0, bool skipOpening = true) {
        content::install(engine);
        // No ad fills: its cards and banners are not the display's to lay out.
        for (AdNetworkId network : {AdNetworkId::Mobile, AdNetworkId::Second})
            AdNetworks::of(engine).behaviour(network).fillRate = 0;
        Pointer::of(engine).setScreenSize(kScreen);
        engine.store().setInt("playMode", 1);
        for (const char* lesson : {"Level2Tutorial", "Level3Tutorial", "Feulguide"})
            engine.store().setInt(lesson, 1);
        game::my_SaveData::Instance().CurrentLevel = level;
        engine.loadScene("Gameplay1");
        engine.frame(kFrame);
        engine.frame(kFrame);
        if (!skipOpening) return;
        game::gameManager::instance->startSkip();
        if (objectiveTaken) game::gameManager::instance->Get_Objective();
        run(objectiveTaken ? 1.0 : 3.0);
    }
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;
    ~Flight() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine.frame(kFrame);
    }
    GameObject& find(const std::string& path) {
        GameObject* go = engine.find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    void press(const std::string& path) {
        find(path).getComponent<Button>()->press();
        run(0.5);
    }
};

using layout_check::hitAt;
using layout_check::middle;
using layout_check::overlap;
using layout_check::within;

// Every widget the keyboard and a controller can reach as the display stands (the panel on
// top) is whole on the screen, clear of the others, and is what the mouse hits at its middle;
// `covered` (the flight's controls under a modal panel) are laid out but the mouse cannot
// reach them.
void checkPanel(Flight& f, const std::string& state, const std::vector<std::string>& covered = {}) {
    SCOPED_TRACE(state);
    f.engine.frame(kFrame);
    UiLayout layout;
    layout.build(f.engine, kScreen);
    const layout_check::Reachable reachable =
        layout_check::checkReachableWidgets(f.engine, layout, kScreen);
    // The texts of the panel on top keep off its buttons (a button's own caption aside).
    const NavigationScope* top = UiNavigator::of(f.engine).topScope();
    ASSERT_NE(top, nullptr);
    for (const UiElement& e : layout.elements()) {
        if (!e.text || e.text->text.empty() || !within(e.object, top->gameObject())) continue;
        const Rect box = e.canvasBounds();
        for (std::size_t j = 0; j < reachable.boxes.size(); ++j)
            EXPECT_FALSE(!within(e.object, *reachable.widgets[j]) &&
                         overlap(box, reachable.boxes[j]))
                << e.object->path() << " runs into " << reachable.widgets[j]->path();
    }
    for (const std::string& path : covered) {
        const GameObject* hit = hitAt(layout, f.find(path));
        EXPECT_FALSE(hit && within(hit, f.find(path))) << path << " still takes the mouse";
    }
}

const std::vector<std::string> kFlightButtons = {
    "HUD/PlaneCanvas/PauseButton", "HUD/PlaneCanvas/ControlsButton", "HUD/PlaneCanvas/CameraButton",
    "HUD/PlaneCanvas/RaceButton", "HUD/PlaneCanvas/BoostButton"};

TEST(HudLayout, EveryPanelOverTheFlight) {
    Flight f;
    f.press("HUD/PlaneCanvas/PauseButton");
    checkPanel(f, "the pause panel", kFlightButtons);
    f.press("HUD/PausePanel/Window/SettingsButton");
    checkPanel(f, "the settings over the pause panel", kFlightButtons);
    f.press("HUD/PausePanel/Settings/Window/BackButton");
    f.press("HUD/PausePanel/Window/ControlsButton");
    checkPanel(f, "the controls panel", kFlightButtons);
    f.press("HUD/ControlChoicePanel/Window/BackButton");
    checkPanel(f, "back on the pause panel", kFlightButtons);
    f.press("HUD/PausePanel/Window/ResumeButton");
    ASSERT_FALSE(f.find("HUD/PausePanel").activeInHierarchy());
    // The flight's controls take the mouse again.
    f.engine.frame(kFrame);
    UiLayout layout;
    layout.build(f.engine, kScreen);
    for (const std::string& path : kFlightButtons) {
        const GameObject* hit = hitAt(layout, f.find(path));
        EXPECT_TRUE(hit && within(hit, f.find(path))) << path;
    }
}

TEST(HudLayout, TheObjectivePanel) {
    Flight f(false);
    ASSERT_TRUE(f.find("HUD/ObjectivePanel").activeInHierarchy());
    f.run(4.0);  // typed out whole
    checkPanel(f, "the objective", kFlightButtons);
}

TEST(HudLayout, TheResultPanels) {
    {
        Flight f;
        game::uiManager::instance->completepanel();
        f.run(1.0);
        checkPanel(f, "the completion panel", kFlightButtons);
    }
    {
        Flight f;
        game::uiManager::instance->failedpanel();
        f.run(1.0);
        checkPanel(f, "the failure panel", kFlightButtons);
    }
    {
        Flight f;
        game::gameManager::instance->Level4_Reward();
        f.run(1.0);
        checkPanel(f, "the passenger offer", kFlightButtons);
    }
    {
        Flight f;
        game::gameManager::instance->Get_Craft6();
        f.run(1.0);
        checkPanel(f, "the craft offer", kFlightButtons);
    }
}

// The figures, gauges, controls and messages of the flight interface keep apart, all of them
// up at once: none is drawn over another; and the race slider's knob is the one knob it shows.
TEST(HudLayout, TheFlightsReadOutsKeepApart) {
    Flight f;
    const std::vector<std::string> popups = {"RouteMarker/Pointer",
                                             "HUD/PlaneCanvas/BonusCoins",
                                             "HUD/PlaneCanvas/CheckpointHint",
                                             "HUD/PlaneCanvas/EngineFail",
                                             "HUD/PlaneCanvas/FuelLow",
                                             "HUD/PlaneCanvas/FuelAlert",
                                             "HUD/PlaneCanvas/SecurityCaution",
                                             "HUD/PlaneCanvas/Warning"};
    // Laid out as they stand, before the level's own checks take the alerts away again.
    for (const std::string& path : popups) f.find(path).setActive(true);
    f.find("HUD/PlaneCanvas/NitroButton").setActive(true);
    UiLayout layout;
    layout.build(f.engine, kScreen);
    std::vector<std::string> parts = {
        "HUD/PlaneCanvas/LevelNo",        "HUD/PlaneCanvas/LevelText",
        "HUD/PlaneCanvas/Timer",          "HUD/PlaneCanvas/Readouts",
        "HUD/PlaneCanvas/FuelGauge",      "HUD/PlaneCanvas/BoostGauge",
        "HUD/PlaneCanvas/DamageGauge",    "HUD/PlaneCanvas/FuelCaption",
        "HUD/PlaneCanvas/BoostCaption",   "HUD/PlaneCanvas/DamageCaption",
        "HUD/PlaneCanvas/CameraButton",   "HUD/PlaneCanvas/RaceButton",
        "HUD/PlaneCanvas/RaceSlider",     "HUD/PlaneCanvas/PauseButton",
        "HUD/PlaneCanvas/ControlsButton", "HUD/PlaneCanvas/BoostButton",
        "HUD/PlaneCanvas/CruiseButton",   "HUD/PlaneCanvas/NitroButton",
        "HUD/PlaneCanvas/SpeedUpButton",  "HUD/PlaneCanvas/SpeedDownButton",
        "HUD/PlaneCanvas/BrakeButton"};
    parts.insert(parts.end(), popups.begin(), popups.end());
    // Whichever set of steering controls the player chose.
    for (const char* steering :
         {"HUD/PlaneCanvas/JoystickControls/Joystick", "HUD/PlaneCanvas/ArrowButtons/Up",
          "HUD/PlaneCanvas/ArrowButtons/Down", "HUD/PlaneCanvas/ArrowButtons/Left",
          "HUD/PlaneCanvas/ArrowButtons/Right"})
        if (f.find(steering).activeInHierarchy()) parts.push_back(steering);
    std::vector<Rect> boxes;
    for (const std::string& path : parts) {
        const int index = layout.indexOf(&f.find(path));
        ASSERT_GE(index, 0) << path;
        boxes.push_back(layout.elements()[static_cast<std::size_t>(index)].canvasBounds());
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                << parts[i] << " overlaps " << parts[j] << " at x " << boxes[j].x << ".."
                << boxes[j].x + boxes[j].width << ", y " << boxes[j].y << ".."
                << boxes[j].y + boxes[j].height;
    // The read-outs stay inside their plate.
    const int plate = layout.indexOf(&f.find("HUD/PlaneCanvas/Readouts"));
    const Rect p = layout.elements()[static_cast<std::size_t>(plate)].canvasBounds();
    for (const char* name : {"Target", "Speed", "Altitude"}) {
        const int i = layout.indexOf(&f.find(std::string("HUD/PlaneCanvas/") + name));
        const Rect r = layout.elements()[static_cast<std::size_t>(i)].canvasBounds();
        EXPECT_TRUE(r.x >= p.x && r.y >= p.y && r.x + r.width <= p.x + p.width &&
                    r.y + r.height <= p.y + p.height)
            << name << " leaves its plate";
    }
    // The slider draws its knob at its value: its handle rides there and shows no picture.
    GameObject& handle = f.find("HUD/PlaneCanvas/RaceSlider/Handle");
    auto& slider = *f.find("HUD/PlaneCanvas/RaceSlider").getComponent<Slider>();
    EXPECT_FALSE(handle.getComponent<Image>()->enabled());
    for (const float value : {0.0f, 15.0f}) {
        slider.setValue(value);
        f.engine.frame(kFrame);
        layout.build(f.engine, kScreen);
        const Rect track =
            layout.elements()[static_cast<std::size_t>(layout.indexOf(&slider.gameObject()))]
                .canvasBounds();
        const Rect knob =
            layout.elements()[static_cast<std::size_t>(layout.indexOf(&handle))].canvasBounds();
        EXPECT_NEAR(middle(knob).y, track.y + track.height * slider.normalizedValue(), 1.0f)
            << value;
    }
}

// In an opening shot the skip button sits wholly on the letterbox's bottom bar, clear of the
// dialogue, and takes the mouse.
TEST(HudLayout, TheCutScenesSkipButtonSitsOnTheLetterbox) {
    Flight f(false, 3, false);
    f.run(3.0);
    UiLayout layout;
    layout.build(f.engine, kScreen);
    const UiElement* bar = nullptr;
    const UiElement* dialogue = nullptr;
    for (const UiElement& e : layout.elements()) {
        if (e.object->name() == "BottomBar") bar = &e;
        if (e.object->name() == "Dialogue") dialogue = &e;
    }
    ASSERT_TRUE(bar && dialogue);
    GameObject& skip = f.find("CutSceneControls/SkipCutScene");
    ASSERT_TRUE(skip.activeInHierarchy());
    const Rect b =
        layout.elements()[static_cast<std::size_t>(layout.indexOf(&skip))].canvasBounds();
    const Rect r = bar->canvasBounds();
    EXPECT_TRUE(b.x >= r.x && b.y >= r.y && b.x + b.width <= r.x + r.width &&
                b.y + b.height <= r.y + r.height);
    EXPECT_FALSE(overlap(b, dialogue->canvasBounds()));
    EXPECT_NEAR(r.width, kScreen.x, 1.0f);
    const GameObject* hit = hitAt(layout, skip);
    EXPECT_TRUE(hit && within(hit, skip));
}

}  // namespace
