/*
 * Loads one scene of the real content into an engine of its own and lets a test find, press and
 * inspect its objects by path. The constructor's order matters: the content is installed and the
 * save prepared before the scene loads, so the scene starts on that save. The destructor puts back
 * the state that lives outside the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/state/my_SaveData.h"

namespace menus_test {

constexpr double kFrame = 1.0 / 60.0;

// One scene of the game's content, loaded on a save prepared by `prepare` and run to the end of
// its first frame.
struct MenuScene {
    // CurrentLevel belongs to a process-wide singleton. This member is declared before the engine,
    // so it is read before the engine or the scene can change the value.
    int savedLevel = game::my_SaveData::Instance().CurrentLevel;
    engine::Engine engine;
    MenuScene(const std::string& scene,
              const std::function<void(engine::KeyValueStore&)>& prepare) {
        content::install(engine);
        // A test may pass {} for an untouched save; calling an empty std::function would throw.
        if (prepare) prepare(engine.store());
        engine.loadScene(scene);
        engine.frame(kFrame);  // the load
        engine.frame(kFrame);  // the screen's first frame
    }
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;
    ~MenuScene() {
        game::my_SaveData::Instance().CurrentLevel = savedLevel;
        game::OptionalPartners::clear();
    }
    void run(double seconds) {
        // The small slack absorbs rounding in the summed steps, so run(1.0) gives 60 frames and
        // not a 61st.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }
    engine::GameObject& find(const std::string& path) {
        engine::GameObject* go = engine.find(path);
        // A mistyped or renamed path fails with its name instead of a null dereference.
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }
    bool active(const std::string& path) { return find(path).activeInHierarchy(); }
    engine::Button& button(const std::string& path) {
        return *find(path).getComponent<engine::Button>();
    }
    void press(const std::string& path) {
        // A failed ASSERT returns from press() only; the calling test carries on.
        ASSERT_TRUE(button(path).press()) << path << " does not take a press";
    }
    engine::KeyValueStore& store() { return engine.store(); }
    // The analytics events sent so far, "NAME" or "NAME PARAM=VALUE".
    std::vector<std::string> events() {
        std::vector<std::string> out;
        // Only the first parameter is printed, and it has to hold an int: std::get throws on
        // another type.
        for (const engine::AnalyticsEvent& e : engine::AnalyticsClient::sent())
            out.push_back(e.parameters.empty()
                              ? e.name
                              : e.name + " " + e.parameters.begin()->first + "=" +
                                    std::to_string(std::get<int>(e.parameters.begin()->second)));
        return out;
    }
    std::vector<std::string> oneShots() {
        std::vector<std::string> out;
        for (const engine::OneShot& s : engine::AudioMixer::of(engine).oneShots())
            out.push_back(s.clip);
        return out;
    }
};

}  // namespace menus_test
