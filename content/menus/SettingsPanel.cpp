/*
 * Builds two modals side by side under one parent, the settings and the key bindings page, and
 * wires their widgets to behaviours placed on the modals' own screens. A click or slider change
 * calls a method of a behaviour, and the behaviours hold the texts in which the current state is
 * shown. The two pages take turns: opening the bindings hides the settings, and that page's Back
 * brings them back. The pause panel reuses the same builder and adds its own action to Back. Both
 * modals start hidden.
 */
#include "content/menus/SettingsPanel.h"

#include "content/Wiring.h"
#include "content/menus/MenuStyle.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/ControlOptions.h"
#include "game/audio/DisplayOptions.h"
#include "game/audio/KeyBindingSlot.h"

namespace content {

using engine::GameObject;
using namespace menus;

namespace {

constexpr float kColumn = 660.0f;  // one column's width
// The distance from one row to the next. Rows of the panel are 12 lower than this and rows of the
// bindings table 8 lower, which makes the gaps.
constexpr float kRow = 78.0f;

// A row of a column: its caption on the left; the controls go on the returned object, whose
// rect spans the right part of the row.
GameObject& row(engine::Engine& e, GameObject& win, const std::string& name, float x, float y,
                const std::string& caption) {
    // With x as the column's left edge, the caption takes the first 280 and the controls start at
    // 290, leaving 370 of the column's 660. The caption is a child of the window, not of the
    // returned object, so hiding the row leaves its caption visible.
    GameObject& go = e.createObject(name, &win);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.anchorAt({0.5f, 1.0f});
    // The pivot on the left edge makes the x position mean where the rect starts, not its middle.
    // The caption gets the same pivot below so that both follow one rule.
    rt.pivot = {0.0f, 0.5f};
    rt.anchoredPosition = {x + 290.0f, y};
    rt.sizeDelta = {kColumn - 290.0f, kRow - 12.0f};
    engine::Text& text = hud::label(e, win, name + "Caption", {0.5f, 1.0f}, {x, y},
                                    {280, kRow - 12.0f}, caption, 30);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.gameObject().getComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    return go;
}

// Fills the row but for 6 of its height: 370 x 66 gives a button of 370 x 60. It reads sizeDelta
// as the real size, which holds because rows are anchored to a point and not stretched.
engine::Button& fullButton(engine::Engine& e, GameObject& in, const std::string& name,
                           const std::string& text, glm::vec4 color) {
    auto* rt = in.getComponent<engine::RectTransform>();
    return hud::button(e, in, name, {0.0f, 0.5f}, {0, 0}, rt->sizeDelta - glm::vec2(0, 6), text,
                       color);
}

// Relies on the caption being the button's first child and on its being there even when created
// empty. Neither step is checked.
engine::Text& buttonText(engine::Button& b) {
    return *b.gameObject().child(0).getComponent<engine::Text>();
}

// [<] value [>] within a row; returns the value's text.
engine::Text& stepper(engine::Engine& e, GameObject& in, engine::Behaviour& target,
                      const char* lower, const char* lowerOp, const char* higher,
                      const char* higherOp, float width) {
    // Square buttons at both ends and the value between them, with gaps of 8. For a row 66 high
    // and a width of 370, h is 60, the right button starts at 310 and the value runs from 68 to
    // 302. The width must exceed 2 * h + 16 for the value to have room.
    const float h = in.getComponent<engine::RectTransform>()->sizeDelta.y - 6;
    engine::Button& down =
        hud::button(e, in, lower, {0.0f, 0.5f}, {0, 0}, {h, h}, "", colors::kNeutral, "arrow_left");
    engine::Button& up = hud::button(e, in, higher, {0.0f, 0.5f}, {width - h, 0}, {h, h}, "",
                                     colors::kNeutral, "arrow_right");
    // With no caption beside it, the icon belongs in the middle of the button.
    for (engine::Button* b : {&down, &up})
        if (GameObject* icon = b->gameObject().findChild("Icon")) {
            auto* rt = icon->getComponent<engine::RectTransform>();
            rt->anchorAt(kCentre);
            rt->anchoredPosition = {0, 0};
        }
    bindClick(down, target, lowerOp);
    bindClick(up, target, higherOp);
    // Created empty: the caller hands this text to the behaviour that also receives the two
    // clicks, and that one writes the value.
    engine::Text& value = hud::label(e, in, "Value", {0.0f, 0.5f}, {h + 8, 0},
                                     {width - 2 * h - 16, h}, "", 32, true, colors::kAmber);
    return value;
}

// Takes its width from the row, so the row must already have its size. The height is fixed at 44,
// less than the row's 66.
engine::Slider& slider(engine::Engine& e, GameObject& in) {
    GameObject& go = e.createObject("Slider", &in);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.anchorAt({0.0f, 0.5f});
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = {in.getComponent<engine::RectTransform>()->sizeDelta.x, 44};
    return go.addComponent<engine::Slider>();
}

// Creates the bindings page, hidden, and stores its screen in panel.controls. The caller finds the
// ControlOptions through that pointer, so this has to run before anything that uses it.
void buildControlsPage(engine::Engine& e, GameObject& parent, SettingsPanel& panel,
                       const std::string& name) {
    GameObject& win =
        modal(e, parent, name + "Controls", "CONTROLS", {1500, 960}, colors::kNeutral);
    GameObject& screen = *win.parent();
    auto& options = screen.addComponent<game::ControlOptions>();
    panel.controls = &screen;

    // The headings and the cells share these centres, which keeps the columns aligned. The key
    // columns are 290 apart and their cells 260 wide, so 30 stays free between cells.
    const float columns[] = {-430.0f, -40.0f, 250.0f, 540.0f};  // centres: action, keys, button
    const char* heads[] = {"ACTION", "KEY 1", "KEY 2", "CONTROLLER"};
    for (int i = 0; i < 4; ++i)
        hud::label(e, win, std::string("Head") + std::to_string(i), {0.5f, 1.0f},
                   {columns[i], -150}, {i == 0 ? 460.0f : 270.0f, 50}, heads[i], 28, true,
                   colors::kMuted);

    // The table scrolls: fifteen rows do not fit.
    GameObject& table =
        makePanel(e, win, "Table", {0.5f, 1.0f}, {0, -205}, {1400, 500}, {0.0f, 0.0f, 0.0f, 0.18f});
    table.getComponent<engine::Image>()->sprite = "panel";
    auto& scroll = table.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Collected before any row is built because their number sets the height of the scrolled
    // content. The pointers refer to entries of the input bindings and are used only while this
    // function runs.
    std::vector<const engine::ActionBinding*> rows;
    for (const engine::ActionBinding& b : engine::InputBindings::of(e).actions())
        if (b.rebindable) rows.push_back(&b);
    GameObject& content = e.createObject("Rows", &table);
    auto& contentRect = content.addComponent<engine::RectTransform>();
    contentRect.anchorAt({0.5f, 1.0f});
    // Fifteen rows give 78 * 15 + 20 = 1190 against a table 500 high, so 690 is reached by
    // scrolling.
    contentRect.sizeDelta = {1400, kRow * static_cast<float>(rows.size()) + 20};
    scroll.content = content;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::ActionBinding& b = *rows[i];
        // The first row lies 10 below the top and each further one 78 lower: -10, -88, -166.
        const float y = -10.0f - kRow * static_cast<float>(i);
        // Named after the action, not the visible label, so the path to a row does not change with
        // its wording. Even rows are a little brighter than odd ones, which makes the stripes.
        GameObject& line = makePanel(e, content, b.action, {0.5f, 1.0f}, {0, y}, {1380, kRow - 8},
                                     {1.0f, 1.0f, 1.0f, i % 2 ? 0.03f : 0.07f});
        line.getComponent<engine::Image>()->sprite = "bar";
        line.getComponent<engine::Image>()->raycastTarget = false;
        // The label spans -630 to -190 and the first cell starts at -170, so a long label has 440
        // before it meets the cell.
        engine::Text& label = hud::label(e, line, "Label", {0.5f, 0.5f}, {columns[0] + 20, 0},
                                         {440, kRow - 12}, b.label, 30);
        label.alignment = engine::TextAnchor::MiddleLeft;
        const char* cells[] = {"Key1", "Key2", "Controller"};
        // Slots 0 and 1 are the two keys and slot 2 the controller button. Column 0 belongs to the
        // label, hence slot + 1.
        for (int slot = 0; slot < 3; ++slot) {
            engine::Button& cell =
                hud::button(e, line, cells[slot], {0.5f, 0.5f}, {columns[slot + 1], 0},
                            {260, kRow - 16}, "", colors::kGlassLight);
            buttonText(cell).fontSize = 28;
            // Each cell has its own slot object, which knows its action, its slot number and the
            // text to write. All of them share the page's one ControlOptions.
            auto& binding = cell.gameObject().addComponent<game::KeyBindingSlot>();
            binding.action = b.action;
            binding.slot = slot;
            binding.label = buttonText(cell);
            binding.options = options;
            bindClick(cell, binding, "listen");
        }
    }

    // One line for the whole page, empty at first and written through the options object.
    options.message = hud::label(e, win, "Message", {0.5f, 0.0f}, {0, 180}, {1400, 56}, "", 30,
                                 false, colors::kAmber);
    engine::Button& reset = hud::button(e, win, "ResetButton", {0.5f, 0.0f}, {-250, 80}, {440, 96},
                                        "RESET TO DEFAULTS", colors::kNeutral);
    buttonText(reset).fontSize = 32;
    bindClick(reset, options, "resetToDefaults");
    engine::Button& back = hud::button(e, win, "BackButton", {0.5f, 0.0f}, {250, 80}, {440, 96},
                                       "BACK", colors::kGo, "arrow_left");
    // Back only hides this page. The caller adds the step that shows the settings again, and the
    // close button and Esc are tied to this button instead of getting actions of their own.
    setActiveOnClick(back, screen, false);
    closesLikeBack(closeButton(e, win), back);
    backOnEscape(win, back);
}

}  // namespace

// The returned pointers refer to objects that live in the scene under the parent. The struct does
// not own them and serves for further wiring right after the call.
SettingsPanel buildSettingsPanel(engine::Engine& e, GameObject& parent, const std::string& name) {
    SettingsPanel panel;
    GameObject& win = modal(e, parent, name, "SETTINGS", {1500, 760}, colors::kNeutral);
    GameObject& screen = *win.parent();
    panel.screen = &screen;
    auto& sound = screen.addComponent<game::settings>();
    auto& display = screen.addComponent<game::DisplayOptions>();
    panel.sound = &sound;

    // Gives -700 and 40. The columns run from -700 to -40 and from 40 to 700, so 80 lies between
    // them and 50 on each side within the window's 1500.
    const float left = -kColumn - 40.0f, right = 40.0f;
    sectionTitle(e, win, "SoundTitle", {0.5f, 1.0f}, {left + kColumn * 0.5f, -140}, kColumn,
                 "SOUND");
    engine::Slider& vol = slider(e, row(e, win, "SoundEffects", left, -230, "SOUND EFFECTS"));
    engine::Slider& music = slider(e, row(e, win, "Music", left, -230 - kRow, "MUSIC"));
    // The sliders are handed over before the listeners are attached, because the listeners drop
    // the new value and call methods that take no argument.
    sound.vol = vol;
    sound.music = music;
    // Captured as a handle so that a slider event does nothing once the behaviour is gone.
    engine::Handle<game::settings> soundHandle(sound);
    vol.onValueChanged.addListener([soundHandle](float) {
        if (game::settings* s = soundHandle.get()) s->changeVolume();
    });
    music.onValueChanged.addListener([soundHandle](float) {
        if (game::settings* s = soundHandle.get()) s->changeMusic();
    });

    sectionTitle(e, win, "FlightTitle", {0.5f, 1.0f}, {left + kColumn * 0.5f, -370}, kColumn,
                 "FLIGHT");
    GameObject& invertRow = row(e, win, "InvertPitch", left, -460, "INVERT PITCH");
    // Built in the middle of this page because the next rows need it: the invert button calls its
    // ControlOptions and the CONTROLS button opens its screen.
    buildControlsPage(e, parent, panel, name);
    auto& controls = *panel.controls->getComponent<game::ControlOptions>();
    engine::Button& invert = fullButton(e, invertRow, "Button", "", colors::kGlassLight);
    bindClick(invert, controls, "toggleInvertPitch");
    controls.invertPitchText = buttonText(invert);
    // The panel's own copy of the state shows before the controls page was ever opened.
    buttonText(invert).text = engine::InputBindings::of(e).invertPitch() ? "ON" : "OFF";
    GameObject& keysRow = row(e, win, "Keys", left, -460 - kRow, "CONTROLS");
    engine::Button& keys = fullButton(e, keysRow, "Button", "CHANGE", colors::kNeutral);
    // The controls page takes the settings' place until its Back.
    setActiveOnClick(keys, *panel.controls, true);
    setActiveOnClick(keys, screen, false);
    engine::Handle<GameObject> settingsScreen(screen);
    // A second action on the bindings page's Back: the first hides that page, this one shows the
    // settings. The path starts at the page's screen and its result is not checked, so the names
    // Window and BackButton must stay as buildControlsPage sets them.
    controls.gameObject()
        .findChild("Window/BackButton")
        ->getComponent<engine::Button>()
        ->onClick.addListener([settingsScreen] {
            if (GameObject* s = settingsScreen.get()) s->setActive(true);
        });

    sectionTitle(e, win, "DisplayTitle", {0.5f, 1.0f}, {right + kColumn * 0.5f, -140}, kColumn,
                 "DISPLAY");
    GameObject& screenRow = row(e, win, "Screen", right, -230, "SCREEN");
    // The on/off buttons of this column start without text. Each caption is handed to the display
    // options, which also get the click, so state and wording stay in one place.
    engine::Button& fullscreen = fullButton(e, screenRow, "Button", "", colors::kGlassLight);
    bindClick(fullscreen, display, "toggleFullscreen");
    display.screenText = buttonText(fullscreen);
    GameObject& sizeRow = row(e, win, "WindowSize", right, -230 - kRow, "WINDOW SIZE");
    // The width is the part of the row right of the caption, 660 - 290 = 370, the same as the
    // row's own.
    display.windowSizeText = stepper(e, sizeRow, display, "Smaller", "smallerWindow", "Larger",
                                     "largerWindow", kColumn - 290.0f);
    GameObject& scaleRow = row(e, win, "RenderScale", right, -230 - kRow * 2, "RENDER SCALE");
    display.renderScaleText = stepper(e, scaleRow, display, "Lower", "fasterScene", "Higher",
                                      "sharperScene", kColumn - 290.0f);
    GameObject& autoRow = row(e, win, "AutoScale", right, -230 - kRow * 3, "SCALE BY DEVICE");
    engine::Button& automatic = fullButton(e, autoRow, "Button", "", colors::kGlassLight);
    bindClick(automatic, display, "toggleAutomaticScale");
    display.autoScaleText = buttonText(automatic);
    GameObject& fpsRow = row(e, win, "FrameCounter", right, -230 - kRow * 4, "FRAME COUNTER");
    engine::Button& fps = fullButton(e, fpsRow, "Button", "", colors::kGlassLight);
    bindClick(fps, display, "toggleFrameCounter");
    display.frameCounterText = buttonText(fps);

    engine::Button& back = hud::button(e, win, "BackButton", {0.5f, 0.0f}, {0, 40}, {440, 96},
                                       "BACK", colors::kGo, "arrow_left");
    setActiveOnClick(back, screen, false);
    closesLikeBack(closeButton(e, win), back);
    backOnEscape(win, back);
    // Handed out so that a caller can add to what leaving the panel does, as addPauseSettings
    // does.
    panel.back = &back;
    return panel;
}

// Takes the pause window but builds the settings under its parent, as a sibling of the window, so
// the window must already have a parent.
engine::Button& addPauseSettings(engine::Engine& e, GameObject& pauseWindow) {
    GameObject& screen = *pauseWindow.parent();
    SettingsPanel panel = buildSettingsPanel(e, screen);
    engine::Button& gear = hud::button(e, pauseWindow, "SettingsButton", {1.0f, 1.0f}, {-30, -24},
                                       {76, 76}, "", colors::kNeutral, "gear");
    if (GameObject* icon = gear.gameObject().findChild("Icon")) {
        auto* rt = icon->getComponent<engine::RectTransform>();
        rt->anchorAt(kCentre);
        rt->anchoredPosition = {0, 0};
    }
    // The pause window is not hidden here: the settings open over it, and closing them uncovers it
    // again.
    setActiveOnClick(gear, *panel.screen, true);
    // Added to the panel's Back beside the action that hides the panel. The close button and Esc
    // are tied to Back, so it is the one place to hook into leaving.
    bindClick(*panel.back, *panel.sound, "keepPauseSilence");
    return gear;
}

}  // namespace content
