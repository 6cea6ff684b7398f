#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace app {

// One run of the game: the engine with its saved store opened from the data folder, the
// game's content installed, and the run's log file.
class Session {
  public:
    // Throws engine::StoreInUse or engine::StoreError when the save cannot be opened.
    explicit Session(const Options& options);
    ~Session();

    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads a scene and runs frames until it is active and its objects have started.
    // Throws engine::EngineError when the scene does not exist or cannot be built.
    void loadAndSettle(const std::string& scene, const std::function<void()>& step);

  private:
    Options options_;
    std::filesystem::path dataDir_;
    std::ofstream logFile_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
