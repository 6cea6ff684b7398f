#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/audio/settings.h"

namespace content {

// The settings panel, for the menu and for the gameplay pause panel. Built hidden under
// `parent` as the modal `name` ("Settings"):
// - Window/SoundEffects/Slider and Window/Music/Slider: the volumes ("volume", "myMusic");
// - Window/Screen/Button (fullscreen or a window), Window/WindowSize/Smaller|Value|Larger,
//   Window/RenderScale/Lower|Value|Higher|Auto, Window/FrameCounter/Button;
// - Window/InvertPitch/Button, Window/Keys/Button (opens the controls page);
// - Window/BackButton and Window/CloseButton (Esc), which close it.
// The controls page, the modal `name` + "Controls" beside it: a row per flight action under
// Window/Table/Rows/<action> with its cells Key1, Key2 and Controller (press one, then the new
// key or button), Window/Message, Window/ResetButton and Window/BackButton.
struct SettingsPanel {
    engine::GameObject* screen = nullptr;    // the modal; shown to open the panel
    engine::Button* back = nullptr;          // closes it (Esc presses it)
    engine::GameObject* controls = nullptr;  // the controls page's modal
    game::settings* sound = nullptr;
};

SettingsPanel buildSettingsPanel(engine::Engine& e, engine::GameObject& parent,
                                 const std::string& name = "Settings");

// The settings reached from the gameplay pause panel: a gear button "SettingsButton" in the
// corner of the pause panel's window `pauseWindow`, and the panel ("Settings" and
// "SettingsControls" on the pause panel's screen, over its window). Leaving the panel keeps the
// pause silent.
engine::Button& addPauseSettings(engine::Engine& e, engine::GameObject& pauseWindow);

}  // namespace content
