#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace scenetest {

constexpr double kFrame = 1.0 / 60.0;

// An engine whose build list is the scene under test ("Start", built by `build`) followed by
// named empty scenes to go to; "Start" is loaded and its objects have started.
struct SceneRig {
    engine::Engine engine;
    explicit SceneRig(std::function<void(engine::Engine&)> build,
                      const std::vector<std::string>& targets = {"menu", "Target"}) {
        std::vector<engine::SceneEntry> list{{"Start", std::move(build)}};
        for (const std::string& name : targets) list.push_back({name, [](engine::Engine&) {}});
        engine.setBuildList(list);
        engine.loadScene("Start");
        engine.frame(kFrame);  // the load
        engine.frame(kFrame);  // the starts
    }
    std::string scene() const { return engine.activeScene().name; }
    // Runs frames of `dt` until `seconds` of unscaled time have gone by.
    void run(double seconds, double dt = kFrame) {
        const double until = engine.clock().unscaledTime() + seconds - 1e-9;
        while (engine.clock().unscaledTime() < until) engine.frame(dt);
    }
    bool logged(const std::string& text) {
        for (const auto& line : engine.log().lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace scenetest
