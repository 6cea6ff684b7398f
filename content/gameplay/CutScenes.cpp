#include "content/gameplay/CutScenes.h"

#include <string>

#include "content/Wiring.h"
#include "content/gameplay/CutScenesStory.h"
#include "content/gameplay/HudStyle.h"
#include "engine/audio/Audio.h"
#include "engine/render/Components.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/CutSceneCamera.h"
#include "game/gameplay/CutSceneCue.h"
#include "game/gameplay/TypedDialogue.h"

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

void addCamera(engine::Engine& e, GameObject& shot, const CutSceneShot& data, glm::vec3 spawn,
               float seconds, bool closing) {
    GameObject& go = e.createObject("Camera", &shot);
    auto& camera = go.addComponent<engine::Camera>();
    camera.depth = kShotCameraDepth;
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = kFarClip;
    auto& flight = go.addComponent<game::CutSceneCamera>();
    flight.duration = seconds;
    flight.lookAtPlane = data.lookAtPlane;
    flight.lookAt = spawn + data.lookAt;
    flight.pathFromPlane = closing;
    for (const glm::vec3& p : data.path) flight.path.push_back(closing ? p : spawn + p);
}

// The letterbox and the dialogue panel, typed while the shot shows.
void addFrame(engine::Engine& e, GameObject& shot, const CutSceneShot& data) {
    GameObject& frame = canvas(e, shot, "Frame", kShotCanvasOrder);
    for (auto [name, anchor] : {std::pair{"TopBar", glm::vec2{0.5f, 1.0f}},
                                std::pair{"BottomBar", glm::vec2{0.5f, 0.0f}}})
        hud::image(e, frame, name, anchor, {0, 0}, {1920, 110}, "", kLetterbox).raycastTarget =
            false;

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

GameObject& buildShot(engine::Engine& e, GameObject& parent, const char* name,
                      const CutSceneShot& data, glm::vec3 spawn, float seconds, bool closing) {
    GameObject& shot = e.createObject(name, &parent);
    addCamera(e, shot, data, spawn, seconds, closing);
    addFrame(e, shot, data);
    return shot;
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
    for (std::size_t i = 0; i < story.size() && i < level.levels.size(); ++i) {
        const LevelCutScenes& scenes = story[i];
        game::Level_Data& record = level.levels[i];
        const glm::vec3 spawn = record.SpawnPoint->transform().position();
        // With the level's own objects: the levels not flown take their shots with them.
        GameObject& holder = e.createObject("CutScenes", record.LevelObject.get());

        if (!scenes.opening.empty()) {
            GameObject& first = buildShot(e, holder, "Opening1", scenes.opening[0], spawn,
                                          record.StartCutSceneDuration, false);
            record.StartCutScene = first;
            auto& cue = first.addComponent<game::CutSceneCue>();
            if (scenes.opening.size() > 1) {
                GameObject& second = buildShot(e, holder, "Opening2", scenes.opening[1], spawn,
                                               record.StartCutSceneDuration2, false);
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
            GameObject& shot = buildShot(e, holder, closingNames[k], scenes.closing[k], spawn,
                                         closingSeconds[k], true);
            shot.setActive(false);
            *closingFields[k] = shot;
            if (k == 0) shot.addComponent<game::CutSceneCue>().show = {level.skipEndCutSceneBtn};
        }
    }
}

}  // namespace content
