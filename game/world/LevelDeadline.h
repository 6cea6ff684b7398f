#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A time limit for the flight of a timed level. It counts the game time during which the level
// is being flown (see flightUnderway: from the moment the plane rolls until the finish gate is
// reached), and `remainingText` shows what is left, "TIME LEFT 1:23". In the last
// `hurrySeconds` it shows `hurryBadge` (a blinking sign). When the time is up it shows
// "TIME UP" and fails the level through the level controller, once. Its read-out (`readout`)
// is drawn while the game runs (not at time scale 0: pause, lessons, result panels) and the
// level is not showing its closing shots; otherwise it is scaled to nothing.
class LevelDeadline : public engine::Script<LevelDeadline> {
  public:
    static constexpr std::string_view typeName = "LevelDeadline";
    static void inspect(engine::Inspector<LevelDeadline>& t);

    float seconds = 60.0f;                          // (scene) the time allowed
    float hurrySeconds = 20.0f;                     // (scene)
    engine::Handle<engine::GameObject> finishGate;  // (scene) the clock stops when it goes
    engine::Handle<engine::Text> remainingText;     // (scene)
    engine::Handle<engine::GameObject> hurryBadge;  // (scene)
    engine::Handle<engine::GameObject> readout;     // (scene) what shows and hides
    float elapsed = 0.0f;                           // seconds flown so far
    bool expired = false;                           // the time ran out and the level failed

    float remaining() const;
    // "M:SS" of a number of seconds, rounded up to the whole second.
    static std::string clockText(float seconds);

    void start() override;
    void fixedUpdate() override;
    void update() override;

  private:
    void show();
};

}  // namespace game
