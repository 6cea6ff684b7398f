#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class TypeInfo;
class Collider;
struct Collision;
class TriggerArea2D;

// Which optional hooks a component type overrides. The engine keeps one dispatch list per
// per-frame hook, so a behaviour that does not override update costs nothing each frame.
enum HookBits : std::uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookOnGui = 1u << 3,
};

// Base of everything attached to a game object.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    Engine& engine() const;
    virtual const TypeInfo& type() const = 0;

    template <class T>
    T* getComponent() const;

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
};

// A component with an enabled flag and the engine's hooks, all optional.
//
// Lifecycle, as the engine runs it:
// - awake runs once, when the component's object is first active in the hierarchy (at once
//   for components added to active objects; after the whole tree is built for scene loads and
//   instantiation). onEnable follows if the component is enabled.
// - start runs once, at the beginning of the first frame in which the component is enabled
//   and active, before its first fixedUpdate or update.
// - Deactivating the object calls onDisable and stops the component's routines; disabling the
//   component calls onDisable and leaves its routines running.
// - Destruction happens at the end of the frame: onDisable (if it was live), then onDestroy
//   (if awake ran). Delayed calls and routines are cancelled; handles read empty afterwards.
class Behaviour : public Component {
  public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onCollisionExit(Collision&) {}
    virtual void onTriggerEnter2D(TriggerArea2D&) {}
    virtual void onTriggerExit2D(TriggerArea2D&) {}
    virtual void onGui() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Resumable routines run on this behaviour (see engine/routines/Routine.h).
    RoutineId startRoutine(Routine routine);
    // Starts the routine-returning operation of that name from this type's inspection table.
    RoutineId startRoutine(std::string_view operationName);
    void stopRoutine(RoutineId id);
    void stopRoutine(std::string_view operationName);
    void stopAllRoutines();

    // Delayed calls of this component's own operations, by name, in game time. Every call
    // schedules one more run; all are cancelled when the component is destroyed.
    void invoke(std::string_view operationName, float delaySeconds);
    void invokeRepeating(std::string_view operationName, float delaySeconds, float rateSeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view operationName);
    bool isInvoking(std::string_view operationName) const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool deferred_ = false;  // created inside a build batch; awake waits for its end
    bool runnable_ = false;  // live and started: per-frame hooks run
    bool destroyRequested_ = false;
    bool destroying_ = false;
    bool pendingStart_ = false;
    std::uint32_t hooks_ = 0;
    std::int32_t slots_[4] = {-1, -1, -1, -1};
    std::uint32_t routineCount_ = 0;
};

template <class T>
constexpr std::uint32_t hookMaskOf() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>)
        m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>)
        m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Behaviour::lateUpdate)>)
        m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onGui), decltype(&Behaviour::onGui)>)
        m |= kHookOnGui;
    return m;
}

// Base for concrete components: ties the class to its inspection table. `Self` declares
//     static constexpr std::string_view typeName = "...";
// and optionally
//     static void inspect(engine::Inspector<Self>& t);
// listing its public fields and operations by name.
template <class Self, class Base = Behaviour>
class Script : public Base {
  public:
    const TypeInfo& type() const override;
};

}  // namespace engine
