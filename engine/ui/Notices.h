#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Short messages to the player about what the game cannot do and why (progress that cannot be
// saved, a level that cannot be started), drawn over every scene. A notice shows at the top of
// the screen for kShownSeconds of real time, above every other interface and without taking
// pointer input, then goes. Its objects survive scene loads, so a script reads the last one as
// `print text Notice/Panel/Message` (and `print active Notice`).
class Notices : public EngineModule {
  public:
    static constexpr double kShownSeconds = 12.0;
    static constexpr int kSortingOrder = 1000;  // above every canvas of the game
    static constexpr std::size_t kShownAtOnce = 3;

    // The engine's notices, added on first use.
    static Notices& of(Engine& engine);
    explicit Notices(Engine& engine) : engine_(engine) {}

    // Shows `text` from the end of the current (or next) frame; one still showing stays above
    // it.
    void post(std::string text);
    // Posts `text` unless a notice of this `topic` was posted before in this run.
    void postOnce(std::string_view topic, std::string text);
    // Every notice posted in this run, oldest first.
    const std::vector<std::string>& posted() const { return posted_; }

    void endOfFrame() override;

  private:
    GameObject& board();

    Engine& engine_;
    std::vector<std::string> posted_;
    std::vector<std::string> topics_;
    std::vector<std::string> showing_;
    bool changed_ = false;
    double hideAt_ = 0.0;
    Handle<GameObject> board_;
};

}  // namespace engine
