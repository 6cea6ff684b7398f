#pragma once

#include "engine/core/Engine.h"

namespace content {

// The intro scenes. No video files exist: a clip is rendered, a camera path over the first
// levels' scenery cut into shots with titles (content/scenes/ClipTimeline.h), of the length the
// scene sets. Each has a skip button ("IntroControls/Skip", marked `SkipCutscne`; Enter, Esc,
// A or B press it) that shows the loading screen "IntroLoading/LoadingP", whose `LoadScene`
// loads "Gameplay1" (the builder sets `LoadScene::SceneName`).

// "Intro": the intro sequence "Intro" (`Cutscene1`: 16.45 s of real time, then position 4),
// its shots "Intro/Shot1" to "Intro/Shot4".
void buildIntroScene(engine::Engine& e);

// "IntroVideo": `VidCutscene` on "IntroVideo" shows the clip of the level about to be flown,
// "IntroVideo/Level1Clip" at level index 0 or "IntroVideo/Level2Clip" at index 1 (later levels
// have none: the skip button leads on). Each clip is a video player of 12 s with `videocontrol`,
// whose end shows the title card "IntroTitle/Card" and loads "Gameplay1".
void buildIntroVideoScene(engine::Engine& e);

// The menu's backdrop (`MenuCutscene` on "MenuBackdrop"): four shots over the airport,
// "MenuBackdrop/Shot1" to "Shot4" (8, 6, 6 and 8 seconds), the first level's green valley
// around it ("MenuBackdrop/GreenValley", the component's `cityEnv`) for the first three and the
// snow level's mountains ("MenuBackdrop/SnowValley", its `snowEnv`) for the fourth, its buildings
// painted green, then snowy. Every shot is framed on "MenuBackdrop/Stand", a spot on the apron in
// front of the terminal where the menu parks the plane it shows: the caller puts its display under
// the returned stand, and `subject` (metres: the display's length or span, whichever is larger)
// keeps the cameras far enough to see all of it. The shots' cameras are the menu's only cameras,
// drawn behind its interface.
engine::GameObject& buildMenuBackdrop(engine::Engine& e, float subject);

}  // namespace content
