#pragma once

#include "engine/core/Engine.h"
#include "game/gameplay/gameManager.h"

namespace content {

// The in-level cut-scenes, built into the gameplay scene after its heads-up display: the story
// mode's openings and closings and the rescue mode's closings. Each shot is an object
// "tecTicalLevels/Level" + index + "/CutScenes/" + its name (mode 2: "rescueLevels/Level" + index +
// ...; names "Opening1", "Opening2", "Closing1", "Closing2"; with the level's own objects, so the
// levels not flown take theirs with them) holding its camera ("Camera": drawn over the follow
// views while the shot shows, flying a path or standing still; an orbiting or shaking shot moves
// its lens "Camera/Lens"; a shot that cuts has its next cameras "Camera2" ... "Camera4") and its
// frame ("Frame": a canvas with the letterbox bars and the typed dialogue panel
// "Frame/Dialogue", whose texts are "Speaker" and "Line"). The shots go into the level records
// (StartCutScene, StartCutScene2, completeCutScene, completeCutScene2); their lengths come from
// the records ("StoryMode/Levels", "CheckPointMode/Levels").
//
// The first opening shot is on screen when the level loads. It shows its skip button and starts
// the opening chain: a one-shot opening "CloseStartCutscene1" (its end logs the first two levels'
// "..._Video_Complete" and hands over through startSkip), a two-shot one "startCutScene2"; both
// start "dummyStart", whose wait follows the stored "CutScene". The first closing shot, shown by
// levelCompleted, shows the closing skip button.
//
// The skip buttons move onto a canvas of their own, "CutSceneControls", drawn above the shots
// (the heads-up display is scaled to nothing during a closing shot): "CutSceneControls/
// SkipCutScene" (skipCutSceneBtn, shown by a two-shot opening, which myStart hides) and
// "CutSceneControls/Skip" (skipBtn, shown by a one-shot opening through SkipCutScene) both log
// the skip and run startSkip; "CutSceneControls/SkipEndCutScene" (skipEndCutSceneBtn) runs
// skipEndCutScene.
void buildCutScenes(engine::Engine& e, game::gameManager& level);

}  // namespace content
