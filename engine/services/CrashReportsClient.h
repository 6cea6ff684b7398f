#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The simulated crash-reporting client. While collection is on (the CrashReporting component
// is enabled) every error a game hook or routine throws, which the engine catches and logs, is
// recorded as a report, fatal when `reportUncaughtExceptionsAsFatal` is set.
class CrashReportsClient : public EngineModule {
  public:
    struct Report {
        std::string what;
        bool fatal = false;
    };

    static CrashReportsClient& of(Engine& engine);
    // The client of an engine that has one, else null (the engine asks without adding it).
    static CrashReportsClient* find(Engine& engine) { return engine.module<CrashReportsClient>(); }

    bool reportUncaughtExceptionsAsFatal = false;
    bool collecting = false;

    void record(std::string what);
    const std::vector<Report>& reports() const { return reports_; }

  private:
    std::vector<Report> reports_;
};

}  // namespace engine
