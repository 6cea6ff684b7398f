#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/LoadingNew.h"
#include "game/scenes/ScreenLoading.h"

namespace content {

// The game's loading screens, for any scene that wants one. Each builds on the interface object
// it is given (a canvas, or an object under one) and is drawn in the shared loading look
// (content/scenes/LoadingLook.h); give it a canvas drawn above the scene's other interface.
// Every panel shown takes the pointer and the keyboard, so nothing under it can be pressed
// while it loads.

// A canvas of its own for a loading screen, drawn above every other interface of a scene
// (the heads-up display, the cut-scene controls).
inline constexpr int kLoadingCanvasOrder = 50;
engine::GameObject& loadingCanvas(engine::Engine& e, const std::string& name);

// The timed loading screen: an object "LoadingNew" (always active; its component publishes
// itself in `game::LoadingNew::Instance`, which the level selection's Play uses as
// `LoadingNew.LoadLevel("Gameplay1")`) holding the hidden panel "LoadingNew/LoadingPanel" with
// the bar "LoadingBar", the text "LoadingText" ("0%"), the spinner "Spinner" and a tip line.
game::LoadingNew& buildLoadingNew(engine::Engine& e, engine::GameObject& canvas);

// The progress screen by build position: an object `name` carrying `game::ScreenLoading`, its
// hidden panel `name`/"LoadingP" with the bar "LoadingSlider" and the line "LoadingText".
// `enableLoading` shows the panel (and starts what the caller put on it); `LoadLevel(position)`
// shows it and loads that position.
game::ScreenLoading& buildScreenLoading(engine::Engine& e, engine::GameObject& canvas,
                                        const std::string& name = "ScreenLoading");
// The same on an object of the caller's (its component and "LoadingP" go on `holder`).
game::ScreenLoading& buildScreenLoadingOn(engine::Engine& e, engine::GameObject& holder);

// The held-activation screen: an object `name`, hidden, carrying `game::LoadScene`, with the
// bar "LoadingSlider" and the line "LoadingText". Showing it starts the load of the scene named
// by `game::LoadScene::SceneName`, which the builder of the calling scene sets.
game::LoadScene& buildLoadSceneScreen(engine::Engine& e, engine::GameObject& parent,
                                      const std::string& name = "LoadScene");

}  // namespace content
