#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

namespace engine {

class RoutineScheduler;
class DelayedCalls;

// A part of the engine that takes part in the frame: physics steps with the fixed step,
// drawing after lateUpdate. Modules are owned by the engine and run in the order added.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    // Each fixed step: beforeFixedStep, the fixedUpdate hooks, fixedStep.
    virtual void beforeFixedStep() {}
    virtual void fixedStep(double /*dt*/) {}
    // Once a frame, after its fixed steps and before update.
    virtual void afterFixedSteps() {}
    virtual void draw() {}
    virtual void endOfFrame() {}
    // An object is about to leave the world (destroyed, or its tree deactivated).
    virtual void objectDeactivated(GameObject& /*object*/) {}
};

struct EngineOptions {
    std::uint64_t seed = 1;
    // The saved store; an in-memory one when not given.
    std::unique_ptr<KeyValueStore> store;
    std::filesystem::path dataDir;
    std::filesystem::path assetRoot;  // defaultAssetRoot() when empty
};

// The engine: owns every object and runs the frame. One engine is current at a time; game
// code reaches it through the static facades (Time, Log, Prefs, Input, SceneManager, ...).
//
// Frame order: pending starts; fixed steps (each: fixedUpdate of every live behaviour, then the
// modules' physics step with its trigger and contact callbacks); update; delayed calls and
// routines that are due; lateUpdate; drawing and onGui; end of frame: destructions, then a
// requested scene change.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // --- objects --------------------------------------------------------------------------
    // A new object at the scene root, or under `parent`; active unless made inactive.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame (or after `delaySeconds` of game time).
    void destroy(GameObject& object, float delaySeconds = 0.0f);
    void destroy(Behaviour& component);
    // Keeps a root object (and its tree) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // By '/'-separated path from a root object: the scene's roots first, then the survivors.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : roots())
            if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : roots()) {
            auto found = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    // Scene roots, then survivors.
    std::vector<GameObject*> roots() const;
    // Visits the same roots without building a list (per-frame readers). `visit` must not
    // create or destroy root objects.
    template <class F>
    void forEachRoot(F&& visit) const {
        for (const auto& r : sceneRoots_) visit(*r);
        for (const auto& r : persistentRoots_) visit(*r);
    }

    // Creates the tree of an asset path through its registered prefab factory; the tree is
    // awakened once it is complete.
    GameObject& instantiate(std::string_view assetPath, GameObject* parent = nullptr);

    // While a batch is open, awake and onEnable of new components wait for its end, so that
    // builders can fill fields and wire references first (scene loads and instantiation
    // open one themselves).
    class Batch {
      public:
        explicit Batch(Engine& e);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Engine& engine_;
    };

    // --- the frame ------------------------------------------------------------------------
    void frame(double realSeconds);
    // True while a frame runs; between frames, the next frame is the one things belong to.
    bool inFrame() const { return inFrame_; }

    // --- scenes ---------------------------------------------------------------------------
    void setBuildList(std::vector<SceneEntry> scenes);
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    int sceneIndex(std::string_view name) const;  // -1 when absent
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    SceneRef activeScene() const;
    bool sceneChangePending() const;
    // Set when the last scene asked for could not be started or built: what went wrong.
    //
    // A scene whose refusal says it cannot start is not entered: the current scene stays. A
    // scene whose builder throws, or whose objects meet an AssetError while they wake (awake
    // and onEnable of the load), is taken away again before it runs a frame, so that its hooks
    // do not run on missing parts. Either way the error is logged once and shown in a notice,
    // and the failure handler hears of it (the game returns to its menu from there).
    const std::optional<std::string>& sceneBuildError() const { return sceneBuildError_; }
    void setSceneFailureHandler(std::function<void(const std::string& scene)> handler) {
        onSceneFailure_ = std::move(handler);
    }
    // How many scene switches have happened in this run.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    // Components that are enabled but have not had their start yet.
    bool startsPending() const { return !pendingStarts_.empty(); }

    // --- subsystems -----------------------------------------------------------------------
    Clock& clock() { return clock_; }
    Logger& log() { return log_; }
    InputState& input() { return input_; }
    KeyValueStore& store() { return *store_; }
    DeviceInfo& device() { return device_; }
    RandomSource& random() { return random_; }
    Platform& platform() { return platform_; }
    AssetStore& assets() { return assets_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayedCalls_; }

    EngineModule& addModule(std::unique_ptr<EngineModule> module);
    template <class T>
    T* module() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // Runs a hook, catching what it throws: the error is logged with the object and component
    // and only that call ends.
    template <class F>
    void guarded(Behaviour& b, std::string_view hook, F&& f) {
        try {
            f();
        } catch (const AssetError& e) {
            reportHookAssetError(b, hook, e.what());
        } catch (const std::exception& e) {
            reportHookError(b, hook, e.what());
        } catch (...) {
            reportHookError(b, hook, "unknown error");
        }
    }
    void reportHookError(const Behaviour& b, std::string_view hook, std::string_view what);
    void reportHookAssetError(const Behaviour& b, std::string_view hook, std::string_view what);

    // Number of behaviours in each per-frame dispatch list (for tests and benchmarks).
    std::size_t dispatchListSize(int hookIndex) const { return lists_[hookIndex].size(); }

  private:
    friend class GameObject;
    friend class Behaviour;
    friend class RoutineScheduler;

    void adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> detach(GameObject& object);
    void attachComponent(GameObject& object, std::unique_ptr<Behaviour> component,
                         std::uint32_t hooks);
    void refreshActivity(GameObject& object);
    void syncComponent(Behaviour& b);
    void setComponentEnabled(Behaviour& b, bool enabled);
    void updateRunnable(Behaviour& b);
    void closeBatch();
    void runPendingStarts();
    void dispatch(int hookIndex, void (Behaviour::*hook)(), std::string_view hookName);
    void compactLists();
    void processDestroyQueue();
    void destroyNow(GameObject& object);
    void destroyNow(Behaviour& component);
    void forgetComponent(Behaviour& b);
    void processSceneChange();
    void switchScene(int index);
    void discardScene();
    void failScene(const SceneEntry& entry, std::string message);
    void destroyEverything();

    // Current engine for the static facades.
    Engine* previous_ = nullptr;

    Clock clock_;
    Logger log_;
    InputState input_;
    std::unique_ptr<KeyValueStore> store_;
    DeviceInfo device_;
    RandomSource random_;
    Platform platform_;
    AssetStore assets_;
    std::filesystem::path dataDir_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::vector<std::unique_ptr<EngineModule>> modules_;

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;

    // Per-frame dispatch lists: fixedUpdate, update, lateUpdate, onGui. Destroyed entries are
    // cleared to null and compacted at the end of the frame.
    std::vector<Behaviour*> lists_[4];
    bool listsDirty_ = false;
    std::vector<Behaviour*> pendingStarts_;

    int batchDepth_ = 0;
    std::vector<Handle<Behaviour>> batchComponents_;

    struct TimedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Behaviour>> destroyComponents_;
    std::vector<TimedDestroy> timedDestroys_;

    std::vector<SceneEntry> buildList_;
    int activeSceneIndex_ = -1;
    std::optional<int> pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::optional<std::string> sceneBuildError_;
    // While a scene is built and woken: the first asset error of its hooks, and the other hook
    // errors, logged once the scene stands (dropped, as follow-ons, when it fails). Hook errors
    // while a failed scene is taken away are not logged either.
    bool buildingScene_ = false;
    std::optional<std::string> wakeFailure_;
    std::vector<std::string> wakeErrors_;
    bool discarding_ = false;
    std::function<void(const std::string& scene)> onSceneFailure_;
    std::uint64_t sceneLoads_ = 0;
    bool inFrame_ = false;
};

}  // namespace engine
