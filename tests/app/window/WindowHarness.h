#pragma once

// Runs the game in a window inside the test process: SDL's "offscreen" video driver gives an
// OpenGL context on Mesa's software renderer with no display, and OpenAL's "null" driver a
// sound device that plays nowhere. Tests skip, saying why, where no such context can be had.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "ShowcaseScene.h"
#include "app/Session.h"
#include "app/window/WindowApp.h"
#include "content/Content.h"
#include "engine/render/gl/PngFile.h"

namespace windowtest {

class OffscreenWindow : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::window::WindowApp> game;
    std::ostringstream out;

    void SetUp() override { open(640, 360); }
    void open(int width, int height) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        dir = std::filesystem::temp_directory_path() /
              ("propwash-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app::Options options;
        options.dataDir = dir / "data";
        session = std::make_unique<app::Session>(options);
        engine::Engine& e = session->engine();
        auto scenes = e.buildList();
        scenes.push_back({"Showcase", showcase::buildScene});
        e.setBuildList(scenes);
        game = std::make_unique<app::window::WindowApp>(
            *session, app::window::WindowSettings{width, height, false});
        std::string why;
        if (!game->open(&why)) {
            game.reset();
            GTEST_SKIP() << "no offscreen OpenGL 3.3 window here: " << why;
        }
        session->loadAndSettle("Demo", [this] { game->step(1.0 / 60.0); });
    }
    void TearDown() override {
        game.reset();
        session.reset();
        std::filesystem::remove_all(dir);
    }
    engine::Engine& engine() { return session->engine(); }
    // Runs driver lines; fails the test with the driver's output when a line fails.
    void run(const std::string& script) {
        std::istringstream in(script);
        ASSERT_EQ(game->runScript(in, out), 0) << out.str();
    }
    engine::gl::Pixels shot(const std::string& name) {
        const std::filesystem::path file = dir / (name + ".png");
        run("screenshot " + file.string() + "\n");
        return engine::gl::readPng(file);
    }
};

// Mean colour of a block of a picture (x, y from the top left, in fractions of its size).
inline glm::vec3 meanColour(const engine::gl::Pixels& p, float x0, float y0, float x1, float y1) {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(p.height));
         y < static_cast<int>(y1 * static_cast<float>(p.height)); ++y)
        for (int x = static_cast<int>(x0 * static_cast<float>(p.width));
             x < static_cast<int>(x1 * static_cast<float>(p.width)); ++x) {
            sum += glm::vec3(p.get(x, y));
            ++n;
        }
    return n ? sum / static_cast<float>(n) : sum;
}

// How many pixels of a block differ between two pictures of the same size.
inline int differingPixels(const engine::gl::Pixels& a, const engine::gl::Pixels& b, float x0,
                           float y0, float x1, float y1) {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(a.height));
         y < static_cast<int>(y1 * static_cast<float>(a.height)); ++y)
        for (int x = static_cast<int>(x0 * static_cast<float>(a.width));
             x < static_cast<int>(x1 * static_cast<float>(a.width)); ++x)
            n += glm::length(a.get(x, y) - b.get(x, y)) > 0.1f;
    return n;
}

}  // namespace windowtest
