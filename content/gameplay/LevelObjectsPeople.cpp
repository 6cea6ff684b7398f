// The living parts of a level: passengers boarding by their ladders, traffic, and moving props.
#include <fmt/format.h>

#include <string>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/Looks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Components.h"
#include "game/world/CarsMoveMent.h"
#include "game/world/PassengerWalk.h"
#include "game/world/PassengersRespawn.h"
#include "game/world/detectLadder.h"
#include "game/world/rotateFans.h"
#include "game/world/turnandDetectLadder.h"

namespace content {

using engine::GameObject;

// --- passenger -------------------------------------------------------------------------------
// Keys: "speed" (walking speed, default 1.4 m/s), "turns" (true: the passenger also turns to a
// heading of 90 degrees at a volume tagged "turnPoint"), "color" (the shirt), "reset" (optional:
// the passengerreset object that puts it back when the level is replayed). A passenger standing
// on its position and walking ahead: a volume tagged "Ladder" makes it climb, one tagged
// "ladderend" takes it aboard.
void buildPassenger(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float speed = positiveNumber(r, "speed", 1.4f);
    const bool turns = r.flag("turns", false);
    const glm::vec4 shirt = r.color("color", {0.2f, 0.45f, 0.85f, 1.0f});

    addPassengerLook(b.engine, go, shirt);

    // A kinematic body, so that the ladder's volumes notice it.
    auto& rigid = go.addComponent<engine::Rigidbody>();
    rigid.setIsKinematic(true);
    rigid.setUseGravity(false);
    addBox(go, {0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 0.0f}, true);
    auto& anim = go.addComponent<engine::Animator>();
    anim.setBool("walking", true);
    if (turns) {
        anim.setBool("rightTurn", true);
        go.addComponent<game::turnandDetectLadder>();
    } else {
        go.addComponent<game::detectLadder>();
    }
    go.addComponent<game::PassengerWalk>().walkSpeed = speed;

    if (r.has("reset")) {
        b.refer(r, "reset", [&b, &go, r](GameObject& group) {
            auto* reset = group.getComponent<game::PassengersRespawn>();
            if (!reset) r.fail("reset", fmt::format("'{}' is not a passengerreset", group.name()));
            GameObject& marker = b.engine.createObject(go.name() + "Start", &group);
            reset->PassengerPos.emplace_back(marker);
            reset->Passenger.emplace_back(go);
        });
    }
}

// --- ladder ----------------------------------------------------------------------------------
// Keys: "height" (default 4), "width" (default 2). Boarding stairs rising along +z from the
// object's position at 45 degrees: child "Steps" (a volume tagged "Ladder" over the whole
// flight) and child "Top" (a volume tagged "ladderend" at the door).
void buildLadder(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float height = positiveNumber(r, "height", 4.0f);
    const float width = positiveNumber(r, "width", 2.0f);
    addLadderLook(b.engine, go, height, width);

    GameObject& steps = b.engine.createObject("Steps", &go);
    steps.setTag("Ladder");
    addBox(steps, {width, height + 1.0f, height}, {0.0f, (height + 1.0f) * 0.5f, height * 0.5f},
           true);
    GameObject& top = b.engine.createObject("Top", &go);
    top.setTag("ladderend");
    addBox(top, {width, 1.8f, 1.0f}, {0.0f, height + 0.9f, height + 0.5f}, true);
}

// --- passengerreset --------------------------------------------------------------------------
// No keys of its own. Puts the passengers that name it (their "reset") back at their starting
// places when the level is left, so that a replay finds them there.
void buildPassengerReset(LevelBuild&, const AssetReader&, GameObject& go) {
    go.addComponent<game::PassengersRespawn>();
}

// --- car -------------------------------------------------------------------------------------
// Keys: "speed" (world units per frame along world z, default 0.3), "color". Traffic: a car
// standing on its position, driving along world z for ever.
void buildCar(LevelBuild& b, const AssetReader& r, GameObject& go) {
    // Faster than 100 m a frame it would leave the world within a second.
    const float speed = r.within("speed", r.number("speed", 0.3f), -100.0f, 100.0f);
    const glm::vec4 color = r.color("color", {0.8f, 0.2f, 0.2f, 1.0f});
    addCarLook(b.engine, go, color);
    go.addComponent<game::CarsMoveMent>().speed = speed;
}

// --- windmill --------------------------------------------------------------------------------
// Keys: "height" (default 24). A mast with three blades (child "Blades") turning about the
// object's +z axis every physics step.
void buildWindmill(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const float height = positiveNumber(r, "height", 24.0f);
    GameObject& blades = addWindmillLook(b.engine, go, height);
    blades.addComponent<game::rotateFans>();
}

}  // namespace content
