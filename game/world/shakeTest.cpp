/*
 * Shakes an object with a routine that displaces it from a remembered rest pose once per frame.
 * Enabling starts the routine and disabling stops it. The `shaking` flag admits one shake at a
 * time: it is raised before the routine starts and lowered on each path that ends it.
 */
#include "game/world/shakeTest.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kAmplitude = 0.01f;   // units of offset at full shake
constexpr float kTurnDegrees = 0.5f;  // largest turn at full shake
const glm::vec3 kTurnAxis3D = glm::normalize(glm::vec3(1.0f, 1.0f, 1.0f));

// A random point in the unit ball (or the unit disc in the xy plane).
glm::vec3 randomInBall(bool flat) {
    // Draws points from the enclosing cube or square until one falls inside, which keeps the
    // spread even. (1, 1, 0) has squared length 2 and is drawn again; (0.5, 0.5, 0) has 0.5 and is
    // kept.
    for (;;) {
        const glm::vec3 p(engine::Random::range(-1.0f, 1.0f), engine::Random::range(-1.0f, 1.0f),
                          flat ? 0.0f : engine::Random::range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

// One frame of shaking: an offset of `amplitude` and a turn of at most `turn` degrees from the
// rest pose. A flat object keeps its z and turns about z only.
void jiggle(engine::Transform& t, const glm::vec3& restPosition, const glm::quat& restRotation,
            float amplitude, float turn, bool flat) {
    t.setLocalPosition(restPosition + randomInBall(flat) * amplitude);
    const float degrees = engine::Random::range(-turn, turn);
    const glm::vec3 axis = flat ? glm::vec3(0.0f, 0.0f, 1.0f) : kTurnAxis3D;
    // Multiplied on the right, so the turn is about an axis of the rest pose, not of the parent.
    t.setLocalRotation(restRotation * glm::angleAxis(glm::radians(degrees), axis));
}

}  // namespace

void shakeTest::inspect(engine::Inspector<shakeTest>& t) {
    t.field("objectToShake", &shakeTest::objectToShake)
        .field("shaking", &shakeTest::shaking)
        .field("_time", &shakeTest::_time)
        .field("_distance", &shakeTest::_distance)
        .op("shakeGameObject", &shakeTest::shakeGameObject)
        .op("stopShake", &shakeTest::stopShake);
}

void shakeTest::awake() {
    instance = this;
}

void shakeTest::start() {
    objectToShake = gameObject();
}

void shakeTest::onEnable() {
    // Passes its own object directly and so does not depend on `start` having set `objectToShake`.
    shakeGameObject(gameObject(), 200.0f, 150.0f, false);
}

void shakeTest::onDisable() {
    stopShake();
}

void shakeTest::shakeGameObject(engine::Handle<engine::GameObject> target, float shakeDuration,
                                float decreasePoint, bool objectIs2D) {
    if (shaking) return;
    shaking = true;
    startRoutine(shakeGameObjectCOR(target, shakeDuration, decreasePoint, objectIs2D));
}

void shakeTest::stopShake() {
    // Without this the guard in `shakeGameObject` would ignore later requests.
    shaking = false;
    stopAllRoutines();
}

engine::Routine shakeTest::shakeGameObjectCOR(engine::Handle<engine::GameObject> target,
                                              float totalShakeDuration, float decreasePoint,
                                              bool objectIs2D) {
    if (decreasePoint >= totalShakeDuration) {
        engine::Log::error("decreasePoint must be less than totalShakeDuration...Exiting");
        // No shake runs, so the next request may start one.
        shaking = false;
        co_return;
    }
    // Taken once, before the first displacement; each frame is offset from this pose, so the
    // offsets do not add up.
    const glm::vec3 restPosition = target->transform().localPosition();
    const glm::quat restRotation = target->transform().localRotation();
    float counter = 0.0f;

    // As the decrease point is below the duration, a positive duration leaves through the break,
    // with the counter back at 0 for the fade. With 200 and 150 the full shake lasts about 150 s
    // and the fade about 150 s more.
    while (counter < totalShakeDuration) {
        counter += engine::Time::deltaTime();
        jiggle(target->transform(), restPosition, restRotation, kAmplitude, kTurnDegrees,
               objectIs2D);
        co_await engine::wait::nextFrame();
        if (counter >= decreasePoint) {
            engine::Log::info("Decreasing shake");
            counter = 0.0f;
            break;
        }
    }

    while (counter <= decreasePoint) {
        counter += engine::Time::deltaTime();
        // Grows from 0 to 1: at 75 of 150 s it is 0.5, giving an offset scale of 0.005 and turns
        // up to 0.25 degrees. The last step may pass the decrease point, hence the clamp.
        const float fade = glm::clamp(counter / decreasePoint, 0.0f, 1.0f);
        jiggle(target->transform(), restPosition, restRotation, kAmplitude * (1.0f - fade),
               kTurnDegrees - kTurnDegrees * fade, objectIs2D);
        co_await engine::wait::nextFrame();
    }

    target->transform().setLocalPosition(restPosition);
    target->transform().setLocalRotation(restRotation);
    shaking = false;
    engine::Log::info("Done!");
}

}  // namespace game
