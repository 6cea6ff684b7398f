/*
 * Gives a test an engine of its own holding a hand-wired gameplay scene, so that a level's start
 * can run without real level assets. The constructor stores the choices and registers builders for
 * the level and environment assets, `build()` creates and wires the objects inside one batch, and
 * frames then drive the level controller. What creation reads, such as `levelCount` and the stored
 * keys, has to be set before `build()`; the level records exist only after it and can be changed
 * until the first frame. The current level lives in a shared save object, which the rig restores
 * when it ends.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/services/Services.h"
#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraClip.h"
#include "game/world/CameraManager.h"

namespace gameplaytest {

// A fixed step, so 60 frames are one second of game time however long they take to run.
constexpr double kFrame = 1.0 / 60.0;

// A small gameplay scene for the level start: the level controller with `levelCount` records
// per mode and every object its start reaches, fifteen stand-in planes, three cameras (each with
// its snow, rain and dust children), the control groups of the heads-up display and the level
// loader. Level and environment assets build empty objects and are recorded by path.
//
// Set the choices (mode, level, plane) and the records, then `build()` (creation and enabling)
// and `start()` (the first frame).
struct LevelStartRig {
    // Read before the constructor body overwrites the shared value; the destructor puts it back,
    // so one test's level does not leak into the next.
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    // Owns the objects that the raw pointers below refer to; those pointers are null until
    // `build()`.
    engine::Engine engine;
    // Holds level and environment paths together, so a test after one kind has to filter by
    // prefix.
    std::vector<std::string> instantiated;  // asset paths, in order
    // Read once by `build()` for the records, tanks and distances of both modes; changing it later
    // has no effect on them.
    int levelCount = 4;
    game::gameManager* level = nullptr;
    game::CameraManager* cameras = nullptr;
    engine::Camera* clipCamera = nullptr;
    game::uiManager* hud = nullptr;
    // Called at the end of `build()`, when the fields set there are already wired, so it can add
    // to them or replace them.
    std::function<void(game::gameManager&)> prepare;  // runs before creation ends

    explicit LevelStartRig(int mode = 1, int currentLevel = 0) {
        content::ensureServices(engine);
        engine.store().setInt("playMode", mode);
        game::my_SaveData::Instance().CurrentLevel = currentLevel;
        // Captures the rig's address for as long as the engine keeps the builders, which is why
        // the rig cannot be copied.
        auto record = [this](std::string_view path) -> engine::GameObject& {
            instantiated.emplace_back(path);
            // "Environment/DesEnv" names the object "DesEnv". Without a slash `rfind` gives npos,
            // and npos + 1 wraps to 0, so the whole path is the name.
            const std::size_t slash = path.rfind('/');
            return engine.createObject(std::string(path.substr(slash + 1)));
        };
        // The key is the beginning of a path: "StoryMode/Level" also answers for
        // "StoryMode/Level2", and the builder receives the full path.
        engine.assets().registerPrefab(
            "StoryMode/Level",
            [record](engine::Engine&, std::string_view p) -> engine::GameObject& {
                return record(p);
            });
        engine.assets().registerPrefab(
            "CheckPointMode/Level",
            [record](engine::Engine&, std::string_view p) -> engine::GameObject& {
                return record(p);
            });
        engine.assets().registerPrefab(
            "Environment/", [record](engine::Engine&, std::string_view p) -> engine::GameObject& {
                return record(p);
            });
    }
    LevelStartRig(const LevelStartRig&) = delete;
    LevelStartRig& operator=(const LevelStartRig&) = delete;
    ~LevelStartRig() { game::my_SaveData::Instance().CurrentLevel = savedLevel; }

    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr,
                               bool active = true) {
        engine::GameObject& go = engine.createObject(name, parent);
        go.setActive(active);
        return go;
    }
    engine::Text& text(const std::string& name, const std::string& initial) {
        auto& t = object(name).addComponent<engine::Text>();
        t.text = initial;
        return t;
    }
    // A control button whose first child is its pointing hint.
    engine::GameObject& button(const std::string& name) {
        engine::GameObject& go = object(name, nullptr, false);
        object("Hint", &go, false);
        return go;
    }

    void build() {
        // Stays open until `build()` returns, so the wiring below and `prepare` come before
        // creation ends.
        engine::Engine::Batch batch(engine);
        engine::GameObject& cams = object("Cameras");
        cameras = &object("CameraManager").addComponent<game::CameraManager>();
        cameras->pivotPos = object("Pivot");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cam = object("Cam" + std::to_string(i), &cams);
            // The order fixes the child indices 0, 1 and 2, by which `effects()` reads them back.
            for (const char* effect : {"Snow", "Rain", "Dust"}) object(effect, &cam, false);
            auto& camera = cam.addComponent<engine::Camera>();
            if (i == 0) {
                clipCamera = &camera;
                cam.addComponent<game::CameraClip>().camera1 = camera;
            }
            cameras->Cam.emplace_back(cam);
        }

        level = &object("gameManager").addComponent<game::gameManager>();
        game::gameManager& g = *level;
        g.playableLevels = levelCount;
        g.mainCam = cams;
        g.tecTicalLevels = object("tecTicalLevels");
        g.rescueLevels = object("rescueLevels");
        // Both modes get equal records: `levels` under the first root serves mode 1, `Mode2Levels`
        // under the second serves mode 2.
        for (auto [root, list] : {std::pair{g.tecTicalLevels.get(), &g.levels},
                                  std::pair{g.rescueLevels.get(), &g.Mode2Levels}}) {
            for (int i = 0; i < levelCount; ++i) {
                engine::GameObject& holder = object("Level" + std::to_string(i), root);
                engine::GameObject& spawn = object("SpawnPoint", &holder);
                // Each level has its own place and heading, so a plane put at the wrong spawn
                // point is noticed: level 5 is at (5, 1, -300), turned 50 degrees.
                spawn.transform().setPosition({float(i), 1.0f, -300.0f});
                spawn.transform().setEulerAngles({0.0f, 10.0f * float(i), 0.0f});
                game::Level_Data d;
                d.LevelObject = holder;
                d.SpawnPoint = spawn;
                d.Objectives = "Objective " + std::to_string(i);
                d.race = float(i);
                list->push_back(d);
            }
        }
        for (int i = 0; i < levelCount; ++i) {
            // Values differ by level to show which index was used: level 2 has 30002 of fuel and a
            // target distance of 7.
            g.totalFeul.push_back(30000.0f + float(i));
            g.targetDistance.push_back(5 + i);
        }
        engine::GameObject& planes = object("Planes");
        for (int i = 0; i < 15; ++i)
            g.planePlayers.emplace_back(object("Plane" + std::to_string(i), &planes, false));
        g.raceSlider = object("RaceSlider").addComponent<engine::Slider>();
        // Leaves room for the records' `race` values, which run from 0 to levelCount - 1.
        g.raceSlider->maxValue = 100.0f;
        // A text the start would not write itself, so a test can tell a label that was left alone.
        g.levlNo = text("LevelNo", "SCENE");
        g.leveltext = text("LevelText", "");
        g.targetText = text("Target", "");
        g.timerText = text("Timer", "");
        engine::GameObject& panel = object("ObjectivePanel", nullptr, false);
        // One panel is bound to both fields, so hiding it through either shows in the other.
        g.objectivePanel = panel;
        g.Game_Elements.objectivePanel = panel;
        g.Game_Elements.objectiveText = text("ObjectiveText", "");
        // The canvas begins hidden and the skip button shown, the reverse of what a started level
        // has, so a test sees the start change both.
        g.planeCanvas = object("PlaneCanvas", nullptr, false);
        g.skipCutSceneBtn = object("SkipCutScene");
        g.camChange = object("CameraButton");
        g.desertAirport = object("Airport", nullptr, false);
        g.airportMaterial = {std::make_shared<engine::Material>("Terminal"),
                             std::make_shared<engine::Material>("Hangar")};
        g.airportMainMaterial = {std::make_shared<engine::Material>("Tower")};
        auto textures = [](const char* env, int count) {
            std::vector<engine::TextureRef> out;
            for (int i = 0; i < count; ++i) {
                auto t = std::make_shared<engine::Texture>();
                // The name carries the set and the index, as in "desert0", so a test can read from
                // a material which texture it was given.
                t->name = std::string(env) + std::to_string(i);
                out.push_back(t);
            }
            return out;
        };
        g.desertAirportTex = textures("desert", 2);
        g.desMainAirportTex = textures("desertMain", 1);
        g.greenAirportTex = textures("green", 2);
        g.greenMainAirportTex = textures("greenMain", 1);
        g.cityAirportTex = textures("city", 2);
        g.cityMainAirportTex = textures("cityMain", 1);
        g.snowAirportTex = textures("snow", 2);
        g.snowMainAirportTex = textures("snowMain", 1);
        g.UpArrowBtn = button("Up");
        g.downArrowBtn = button("Down");
        g.leftArrowBtn = button("Left");
        g.rightArrowBtn = button("Right");
        g.joyStickBtn = button("Joystick");

        hud = &object("HUD").addComponent<game::uiManager>();
        hud->joyStick = object("JoystickControls");
        hud->btns = object("ArrowButtons");

        // Creates the chosen level's asset during `build()`, so `instantiated` holds its path
        // before any frame has run.
        object("LevelLoader").addComponent<game::LevelLoader>();
        if (prepare) prepare(g);
    }
    void start() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Needs `build()` first. It is a reference to the controller's own record, so edits made
    // before `start()` are what the first frame sees.
    game::Level_Data& record() { return level->levelRecord(); }
    // An empty handle, such as that of a removed object, counts as not active.
    bool active(const engine::Handle<engine::GameObject>& h) const { return h && h->activeSelf(); }
    // Which of each camera's effect children are active: "snow rain dust" flags of camera 0.
    std::vector<bool> effects(std::size_t camera = 0) const {
        std::vector<bool> out;
        for (std::size_t c = 0; c < 3; ++c)
            out.push_back(cameras->Cam[camera]->child(c).activeSelf());
        return out;
    }
};

}  // namespace gameplaytest
