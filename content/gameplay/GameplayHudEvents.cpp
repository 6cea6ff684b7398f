// Which of the display's buttons send which of the run's analytics events.
#include <fmt/format.h>

#include "content/gameplay/GameplayHudParts.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace content {

using engine::GameObject;

namespace {

engine::Button& buttonAt(GameObject& root, const std::string& path) {
    GameObject* go = root.findChild(path);
    engine::Button* button = go ? go->getComponent<engine::Button>() : nullptr;
    if (!button) throw engine::EngineError(fmt::format("{} has no button {}", root.name(), path));
    return *button;
}

// Binds a click to an operation of the run's analytics component by name, with `level` as its
// argument when `withLevel`. The component outlives the scene, so it is looked up at the click;
// a wrong name fails the build of the scene.
void bindEvent(engine::Button& button, const std::string& operation, int level,
               bool withLevel = false) {
    const engine::TypeInfo& type = engine::TypeInfo::of<game::events_manager>();
    const engine::OperationInfo* op = type.operation(operation, withLevel ? 1 : 0);
    if (!op)
        throw engine::EngineError(
            fmt::format("button '{}' is bound to {}.{}, which has no such operation with {}",
                        button.gameObject().path(), type.name(), operation,
                        withLevel ? "the level's number" : "no arguments"));
    button.onClick.addListener([op, withLevel, level] {
        game::events_manager* events = game::events_manager::instance.get();
        if (!events) return;
        std::vector<engine::Value> arguments;
        if (withLevel) arguments.emplace_back(level);
        op->call(*events, arguments);
    });
}

}  // namespace

void bindFlightEvents(GameObject& hud, GameObject& results) {
    // The level this scene flies, counted from 0 as the run's analytics events count levels
    // (the next-level button moves the saved choice on before its events go).
    const int level = game::my_SaveData::Instance().CurrentLevel;
    const std::string start =
        game::my_SaveData::Instance().ModeID() == 2 ? "GameplayStart_R" : "GameplayStart_T";

    // Accepting the objective starts the flight: the start event of the mode in play.
    bindEvent(buttonAt(hud, "ObjectivePanel/OkButton"), start, level, true);
    bindEvent(buttonAt(hud, "PlaneCanvas/PauseButton"), "Pausevent", level, true);

    // The result panels: each is left through one of its buttons, so each visit sends its
    // outcome once; retrying after a failure and going on to the next level send their own.
    bindEvent(buttonAt(results, "FailedPanel/Window/RetryButton"), "FailRetryevent", level, true);
    for (const char* exit : {"FailedPanel/Window/RetryButton", "FailedPanel/Window/HomeButton"}) {
        bindEvent(buttonAt(results, exit), "Level_failed", level);
        bindEvent(buttonAt(results, exit), "Level_failed_No", level, true);
    }
    for (const char* exit : {"CompletePanel/Window/NextButton", "CompletePanel/Window/RetryButton",
                             "CompletePanel/Window/HomeButton"}) {
        bindEvent(buttonAt(results, exit), "Level_successs", level);
        bindEvent(buttonAt(results, exit), "Level_successs_NO", level, true);
    }
    bindEvent(buttonAt(results, "CompletePanel/Window/NextButton"), "NextBtnClick", level);
}

}  // namespace content
