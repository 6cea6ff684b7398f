#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The parachute sequence's chain of shots: this object, then came2, came3 and came4. The steps
// are called by the sequence's animation events; no game code calls them.
class perachuteCam : public engine::Script<perachuteCam> {
  public:
    static constexpr std::string_view typeName = "perachuteCam";
    static void inspect(engine::Inspector<perachuteCam>& t);

    engine::Handle<engine::GameObject> came2;  // (scene)
    engine::Handle<engine::GameObject> came3;  // (scene)
    engine::Handle<engine::GameObject> came4;  // (scene)

    void myAction();
    void myAction2();
    void myAction3();
};

}  // namespace game
