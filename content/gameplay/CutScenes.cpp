#include "content/gameplay/CutScenes.h"

#include <string>

#include "content/Wiring.h"
#include "content/gameplay/CutScenesStory.h"
#include "content/gameplay/CutScenesTimeline.h"
#include "content/gameplay/HudStyle.h"
#include "engine/audio/Audio.h"
#include "engine/render/Components.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/CutSceneCue.h"
#include "game/gameplay/TypedDialogue.h"
#include "game/state/my_SaveData.h"
#include "game/world/Camenable.h"
#include "game/world/CameraRotate.h"
#include "game/world/coolingFireCamHandle.h"
#include "game/world/perachuteCam.h"
#include "game/world/shakeTest.h"

namespace content {

using engine::GameObject;

namespace {

// Above the heads-up display (10); the skip buttons above the shots.
constexpr int kShotCanvasOrder = 20;
constexpr int kControlsCanvasOrder = 30;
// Drawn instead of the follow views, which have depth 0.
constexpr float kShotCameraDepth = 5.0f;
constexpr float kFarClip = 6000.0f;
const glm::vec4 kLetterbox{0.0f, 0.0f, 0.0f, 0.85f};

// A full-screen canvas under `parent`.
GameObject& canvas(engine::Engine& e, GameObject& parent, const std::string& name, int order) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::Canvas>().sortingOrder = order;
    go.addComponent<engine::RectTransform>().stretch();
    return go;
}

// A shot camera `name` under `shot`: it flies `path` (or stands still at its one point), looking at
// the plane or at `lookAt`; the points are offsets from the spawn (an opening), from the plane as
// it finished (a closing), or world positions.
GameObject& addCamera(engine::Engine& e, GameObject& shot, const std::string& name,
                      const std::vector<glm::vec3>& path, bool lookAtPlane, glm::vec3 lookAt,
                      glm::vec3 spawn, float seconds, bool closing, bool world) {
    GameObject& go = e.createObject(name, &shot);
    auto& flight = go.addComponent<game::CutSceneCamera>();
    flight.duration = seconds;
    flight.lookAtPlane = lookAtPlane;
    flight.pathFromPlane = closing && !world;
    const glm::vec3 origin = closing || world ? glm::vec3(0.0f) : spawn;
    flight.lookAt = origin + lookAt;
    for (const glm::vec3& p : path) flight.path.push_back(origin + p);
    return go;
}

engine::Camera& addLens(GameObject& go) {
    auto& camera = go.addComponent<engine::Camera>();
    camera.depth = kShotCameraDepth;
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = kFarClip;
    return camera;
}

// The shot's camera and its lens. A plain shot's camera is its own lens; an orbiting or shaking
// one moves a lens of its own, child "Lens", about the place the camera holds.
void addCameras(engine::Engine& e, game::gameManager& level, GameObject& shot,
                const CutSceneShot& data, const game::Level_Data& record, float seconds,
                bool closing, const engine::Handle<GameObject>& plane) {
    const glm::vec3 spawn = record.SpawnPoint->transform().position();
    GameObject& camera = addCamera(e, shot, "Camera", data.path, data.lookAtPlane, data.lookAt,
                                   spawn, seconds, closing, data.world);
    switch (data.lens) {
        case ShotLens::Path:
            addLens(camera);
            break;
        case ShotLens::Orbit: {
            GameObject& lens = e.createObject("Lens", &camera);
            addLens(lens);
            // Facing the plane's nose from its left, a little above it; the mouse turns it.
            lens.transform().setEulerAngles({18.0f, 150.0f, 0.0f});
            auto& orbit = lens.addComponent<game::CameraRotate>();
            orbit.targetObject = plane ? plane : record.SpawnPoint;
            orbit.targetOffset = {0.0f, -1.5f, 0.0f};
            orbit.averageDistance = 16.0f;
            orbit.minDistance = 8.0f;
            orbit.maxDistance = 40.0f;
            orbit.yMinLimit = 2;
            orbit.yMaxLimit = 60;
            break;
        }
        case ShotLens::Shake: {
            GameObject& lens = e.createObject("Lens", &camera);
            addLens(lens);
            lens.addComponent<game::shakeTest>();
            break;
        }
        case ShotLens::Balloon: {
            addLens(camera);
            auto& swap = shot.addComponent<game::Camenable>();
            swap.mainCam = level.mainCam;
            swap.baloonCam = camera;
            break;
        }
    }
    if (data.cuts.empty()) return;

    // The cameras it cuts to, each shown by the step of its sequence component.
    std::vector<GameObject*> cameras;
    for (std::size_t i = 0; i < data.cuts.size(); ++i) {
        const ShotCut& cut = data.cuts[i];
        GameObject& next =
            addCamera(e, shot, "Camera" + std::to_string(i + 2), cut.path, cut.lookAtPlane,
                      cut.lookAt, spawn, seconds - cut.at, closing, data.world || cut.world);
        addLens(next);
        next.setActive(false);
        cameras.push_back(&next);
    }
    auto& timeline = shot.addComponent<ShotTimeline>();
    timeline.target = camera;
    if (cameras.size() == 1) {
        camera.addComponent<game::coolingFireCamHandle>().cam2 = *cameras[0];
        timeline.times = {data.cuts[0].at};
        timeline.operations = {"coolingFireCamHandle.myAction1"};
    } else if (cameras.size() == 3) {
        auto& chain = camera.addComponent<game::perachuteCam>();
        chain.came2 = *cameras[0];
        chain.came3 = *cameras[1];
        chain.came4 = *cameras[2];
        timeline.times = {data.cuts[0].at, data.cuts[1].at, data.cuts[2].at};
        timeline.operations = {"perachuteCam.myAction", "perachuteCam.myAction2",
                               "perachuteCam.myAction3"};
    } else {
        throw engine::EngineError("a cut-scene shot cuts once or three times");
    }
}

// The letterbox and the dialogue panel, typed while the shot shows.
void addFrame(engine::Engine& e, GameObject& shot, const CutSceneShot& data) {
    GameObject& frame = canvas(e, shot, "Frame", kShotCanvasOrder);
    for (auto [name, anchor] : {std::pair{"TopBar", glm::vec2{0.5f, 1.0f}},
                                std::pair{"BottomBar", glm::vec2{0.5f, 0.0f}}}) {
        // Across the whole width, however wide the window.
        engine::Image& bar = hud::image(e, frame, name, anchor, {0, 0}, {0, 110}, "", kLetterbox);
        bar.raycastTarget = false;
        auto* rt = bar.gameObject().getComponent<engine::RectTransform>();
        rt->anchorMin.x = 0.0f;
        rt->anchorMax.x = 1.0f;
    }

    GameObject& panel = hud::panel(e, frame, "Dialogue", {0.5f, 0.0f}, {0, 230}, {1300, 210});
    panel.getComponent<engine::Image>()->raycastTarget = false;
    engine::Text& speaker = hud::label(e, panel, "Speaker", {0.0f, 1.0f}, {40, -12}, {600, 50}, "",
                                       30, true, hud::colors::kAmber);
    speaker.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& line = hud::label(e, panel, "Line", {0.5f, 0.5f}, {0, -20}, {1220, 130}, "", 38);
    line.alignment = engine::TextAnchor::UpperLeft;

    auto& typing = panel.addComponent<engine::AudioSource>();
    typing.clip = engine::makeClip("typing", 0.5f);
    typing.loop = true;
    typing.setEnabled(false);
    auto& dialogue = panel.addComponent<game::TypedDialogue>();
    dialogue.speakerText = speaker;
    dialogue.lineText = line;
    dialogue.letterPause = kDialogueLetterPause;
    dialogue.linePause = kDialogueLinePause;
    for (const CutSceneLine& l : data.lines) {
        dialogue.speakers.push_back(l.speaker);
        dialogue.lines.push_back(l.text);
    }
}

// The plane a level flies (the level start keeps it): mode 1's fixed planes on its second, sixth
// and thirteenth levels, the selected plane otherwise.
engine::Handle<GameObject> flownPlane(const game::gameManager& level, int mode, int index) {
    int plane = game::my_SaveData::Instance().finalPlayer();
    if (mode == 1 && index == 1) plane = 6;
    if (mode == 1 && (index == 5 || index == 12)) plane = 0;
    if (plane < 0 || plane >= static_cast<int>(level.planePlayers.size())) return {};
    return level.planePlayers[static_cast<std::size_t>(plane)];
}

GameObject& buildShot(engine::Engine& e, game::gameManager& level, GameObject& parent,
                      const char* name, const CutSceneShot& data, const game::Level_Data& record,
                      float seconds, bool closing, const engine::Handle<GameObject>& plane) {
    GameObject& shot = e.createObject(name, &parent);
    addCameras(e, level, shot, data, record, seconds, closing, plane);
    addFrame(e, shot, data);
    return shot;
}

// A level's shots under "CutScenes", with the level's own objects: the levels not flown take
// their shots with them. Openings are the story mode's only.
void buildLevelShots(engine::Engine& e, game::gameManager& level, const LevelCutScenes& scenes,
                     game::Level_Data& record, const engine::Handle<GameObject>& plane) {
    GameObject& holder = e.createObject("CutScenes", record.LevelObject.get());
    if (!scenes.opening.empty()) {
        GameObject& first = buildShot(e, level, holder, "Opening1", scenes.opening[0], record,
                                      record.StartCutSceneDuration, false, plane);
        record.StartCutScene = first;
        auto& cue = first.addComponent<game::CutSceneCue>();
        if (scenes.opening.size() > 1) {
            GameObject& second = buildShot(e, level, holder, "Opening2", scenes.opening[1], record,
                                           record.StartCutSceneDuration2, false, plane);
            second.setActive(false);
            record.StartCutScene2 = second;
            // Ended by dummyStart's myStart, which hides this button.
            cue.show = {level.skipCutSceneBtn};
            cue.calls = {"startCutScene2", "dummyStart"};
        } else {
            // Ended by CloseStartCutscene1's startSkip, which hides skipBtn; it runs before
            // dummyStart when both are due and stops it.
            cue.calls = {"SkipCutScene", "CloseStartCutscene1", "dummyStart"};
        }
    }
    const char* closingNames[] = {"Closing1", "Closing2"};
    const float closingSeconds[] = {record.CompleteCutSceneDuration,
                                    record.CompleteCutSceneDuration2};
    engine::Handle<engine::GameObject>* closingFields[] = {&record.completeCutScene,
                                                           &record.completeCutScene2};
    for (std::size_t k = 0; k < scenes.closing.size() && k < 2; ++k) {
        GameObject& shot = buildShot(e, level, holder, closingNames[k], scenes.closing[k], record,
                                     closingSeconds[k], true, plane);
        shot.setActive(false);
        *closingFields[k] = shot;
        if (k == 0) shot.addComponent<game::CutSceneCue>().show = {level.skipEndCutSceneBtn};
    }
}

}  // namespace

void buildCutScenes(engine::Engine& e, game::gameManager& level) {
    // The skip buttons that the heads-up display made go onto a canvas above the shots.
    GameObject& controls = e.createObject("CutSceneControls");
    controls.addComponent<engine::Canvas>().sortingOrder = kControlsCanvasOrder;
    controls.addComponent<engine::RectTransform>().stretch();
    for (GameObject* button :
         {level.skipCutSceneBtn.get(), level.skipBtn.get(), level.skipEndCutSceneBtn.get()})
        button->setParent(&controls, false);
    for (GameObject* opening : {level.skipCutSceneBtn.get(), level.skipBtn.get()}) {
        auto& skip = *opening->getComponent<engine::Button>();
        bindClick(skip, level, "SkipBtnFirebase");
        bindClick(skip, level, "startSkip");
    }
    bindClick(*level.skipEndCutSceneBtn->getComponent<engine::Button>(), level, "skipEndCutScene");

    const std::vector<LevelCutScenes>& story = storyCutScenes();
    for (std::size_t i = 0; i < story.size() && i < level.levels.size(); ++i)
        buildLevelShots(e, level, story[i], level.levels[i],
                        flownPlane(level, 1, static_cast<int>(i)));
    const std::vector<LevelCutScenes>& rescue = rescueCutScenes();
    for (std::size_t i = 0; i < rescue.size() && i < level.Mode2Levels.size(); ++i)
        buildLevelShots(e, level, rescue[i], level.Mode2Levels[i],
                        flownPlane(level, 2, static_cast<int>(i)));
}

}  // namespace content
