#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// On the completion panel: logs the completion events whenever the panel opens, and after the
// double-reward panel's coins were counted shows the next and retry buttons (with the hint on
// the next button until the player has used it once). The first one created is `instance`.
class LevelComp : public engine::Script<LevelComp> {
  public:
    static constexpr std::string_view typeName = "LevelComp";
    static void inspect(engine::Inspector<LevelComp>& t);

    static inline engine::Handle<LevelComp> instance;

    // (scene)
    engine::Handle<engine::GameObject> next;
    engine::Handle<engine::GameObject> coinCollect;  // its second child holds the coin effect
    engine::Handle<engine::GameObject> retry;
    engine::Handle<engine::GameObject> nextTut;

    void awake() override;
    void onEnable() override;
    void coinCollecting();
};

}  // namespace game
