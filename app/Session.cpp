/*
 * Builds a run's engine around its save, routes the log, installs the content and brings a scene
 * up. The constructor works in a fixed order: store, engine, log sink, then content, so that lines
 * logged during installation reach the file. The caller supplies the frame step to
 * loadAndSettle(), which watches the engine's load counter and pending flags to know when the
 * scene is ready.
 */
#include "app/Session.h"

#include <fmt/format.h>

#include <iostream>

#include "content/Content.h"

namespace app {

using namespace engine;

Session::Session(const Options& options)
    : options_(options), dataDir_(options.dataDir.empty() ? defaultDataDir() : options.dataDir) {
    KeyValueStore::Opened opened = KeyValueStore::open(dataDir_ / "save.db");
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.store = std::move(opened.store);
    engineOptions.dataDir = dataDir_;
    engineOptions.assetRoot = options.assetDir;
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    // A headless run skips this and keeps the clock the engine was built with.
    if (!options.headless) engine_->platform().useMachineClock();

    // Opened after the store: a run refused because the save is in use throws earlier, before it
    // could truncate the other run's log.
    logFile_.open(dataDir_ / "propwash.log", std::ios::trunc);
    // A headless run without a script echoes its whole log to stderr; otherwise, unless verbose is
    // set, errors alone go there.
    const bool echoAll = options.verbose || (options.headless && options.script.empty());
    engine_->log().setSink([this, echoAll](const LogLine& line) {
        if (logFile_) logFile_ << levelName(line.level) << ": " << line.text << '\n';
        if (echoAll || line.level == LogLevel::Error)
            std::cerr << "propwash: " << levelName(line.level) << ": " << line.text << '\n';
    });
    // Held back until the sink is set, so that the problem reaches both the log file and stderr.
    if (opened.problem) engine_->log().write(LogLevel::Error, *opened.problem);
    content::install(*engine_);
}

Session::~Session() {
    // The sink writes to logFile_ through this, so the engine goes first, while the file is still
    // open for its last lines.
    engine_.reset();
    logFile_.flush();
}

void Session::loadAndSettle(const std::string& scene, const std::function<void()>& step) {
    // Taken before the load is asked for: the scene counts as loaded once the counter has passed
    // this value.
    const std::uint64_t loadsBefore = engine_->sceneLoads();
    engine_->loadScene(scene);
    for (int i = 0; i < 600; ++i) {
        step();
        // Checked before the settled test, so a failed build ends the wait at once instead of
        // using up the 600 frames.
        if (engine_->sceneBuildError()) throw EngineError(*engine_->sceneBuildError());
        if (engine_->sceneLoads() > loadsBefore && !engine_->sceneChangePending() &&
            !engine_->startsPending())
            return;
    }
    throw EngineError(fmt::format("scene '{}' did not settle within 600 frames", scene));
}

}  // namespace app
