/*
 * Runs the world of game objects: it owns the object tree, calls component hooks, steps the frame
 * and switches scenes. Changes to activity or enabling meet in syncComponent, which compares what
 * a component should be with what it is and fires the hooks for the difference. Hooks may create,
 * disable or destroy things while lists are being walked, so destruction is queued until the end
 * of the frame, dead list entries are nulled before they are removed, and walks go by index.
 * Creation in a batch holds back awake until the outermost batch closes.
 */
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/inspect/TypeInfo.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/ui/Notices.h"

namespace engine {

namespace {
// The engine created last and not yet destroyed, for code that has no reference to one.
Engine* g_current = nullptr;
}  // namespace

void throwMissingReference(const std::type_info& type) {
    throw MissingReference(
        fmt::format("a reference of type {} is empty (never set, or destroyed)", type.name()));
}

Engine::Engine(EngineOptions options)
    : store_(options.store ? std::move(options.store) : KeyValueStore::inMemory()),
      random_(options.seed),
      assets_(options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot),
      dataDir_(std::move(options.dataDir)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      delayedCalls_(std::make_unique<DelayedCalls>()) {
    // Engines nest: each remembers the one before it and puts it back when it ends, so they must
    // be destroyed in the reverse order of their creation.
    previous_ = g_current;
    g_current = this;
    // A write the save did not take is logged each time; the player hears of it once a run.
    store_->setErrorHandler([this](const std::string& m) {
        log_.write(LogLevel::Error, m);
        Notices::of(*this).postOnce(
            "save", fmt::format("Progress cannot be saved ({}: {}). Play on: the game saves it "
                                "as soon as it can.",
                                store_->writeProblem(), store_->file().string()));
    });
    store_->setRecoveryHandler([this](const std::string& m) { log_.write(LogLevel::Info, m); });
    input_.setFrame(clock_.frameCount());
}

Engine::~Engine() {
    // Objects go while the modules still exist, because deactivation notifies the modules. The
    // current engine is put back last, so that onDestroy hooks can still reach this one.
    destroyEverything();
    modules_.clear();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw EngineError("no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

GameObject* findObjectByPath(std::string_view path) {
    Engine* e = Engine::currentOrNull();
    return e ? e->find(path) : nullptr;
}

// --- objects -----------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& go = *owned;
    adopt(std::move(owned), parent);
    // Starts active only if its own flag and the parent's state allow it; under an inactive parent
    // it starts inactive.
    go.activeInHierarchy_ = go.activeSelf_ && (!parent || parent->activeInHierarchy_);
    return go;
}

// Files the object under exactly one owner: its parent, the persistent roots or the scene roots. A
// child loses the persistent flag, since its lifetime now follows its parent.
void Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& go = *object;
    go.parent_ = parent;
    if (parent) {
        go.persistent_ = false;
        parent->children_.push_back(std::move(object));
    } else if (go.persistent_) {
        persistentRoots_.push_back(std::move(object));
    } else {
        sceneRoots_.push_back(std::move(object));
    }
}

// Hands ownership to the caller, who must adopt the object again or let it be destroyed. The list
// is chosen from parent_ and persistent_, so neither may change before this call.
std::unique_ptr<GameObject> Engine::detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_
                                : (object.persistent_ ? persistentRoots_ : sceneRoots_);
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    object.parent_ = nullptr;
    return owned;
}

void Engine::attachComponent(GameObject& go, std::unique_ptr<Behaviour> component,
                             std::uint32_t hooks) {
    Behaviour& b = *component;
    b.gameObject_ = &go;
    b.hooks_ = hooks;
    go.components_.push_back(std::move(component));
    // Bit i of the mask belongs to list i, so kHookUpdate, 1 << 1, puts the component in list 1.
    // The slot remembers the position so that removal needs no search.
    for (int i = 0; i < 4; ++i) {
        if (hooks & (1u << i)) {
            b.slots_[i] = static_cast<std::int32_t>(lists_[i].size());
            lists_[i].push_back(&b);
        }
    }
    // Inside a batch awake waits for the end. A component added to an object under destruction is
    // held back too, so that it does not wake in the middle of the teardown.
    if (batchDepth_ > 0 || go.destroying_) {
        b.deferred_ = true;
        batchComponents_.push_back(Handle<Behaviour>(b));
    } else {
        syncComponent(b);
    }
}

// The one flag that dispatch tests; it has to be recomputed whenever live_ or started_ changes.
void Engine::updateRunnable(Behaviour& b) {
    b.runnable_ = b.live_ && b.started_ && !b.destroying_;
}

// Brings the hooks in line with the component's present state. Calling it again without a change
// does nothing, so callers need not know what has already run.
void Engine::syncComponent(Behaviour& b) {
    GameObject& go = *b.gameObject_;
    bool active = go.activeInHierarchy_ && !b.destroying_;
    if (active && !b.awoken_) {
        if (b.deferred_) return;
        // Set before the hook runs, so a change made inside awake that leads back here does not
        // wake it twice.
        b.awoken_ = true;
        guarded(b, "awake", [&] { b.awake(); });
        // Awake may have deactivated the object, so the state is read again before onEnable is
        // considered.
        active = go.activeInHierarchy_ && !b.destroying_;
    }
    const bool live = active && b.enabled_ && b.awoken_;
    if (live && !b.live_) {
        b.live_ = true;
        // Queued at most once: disabling and enabling again before the first frame does not add a
        // second entry.
        if (!b.started_ && !b.pendingStart_) {
            b.pendingStart_ = true;
            pendingStarts_.push_back(&b);
        }
        updateRunnable(b);
        guarded(b, "onEnable", [&] { b.onEnable(); });
    } else if (!live && b.live_) {
        // The flags change before onDisable runs, so the component already counts as not live
        // inside its own hook.
        b.live_ = false;
        updateRunnable(b);
        guarded(b, "onDisable", [&] { b.onDisable(); });
    }
}

void Engine::setComponentEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    syncComponent(b);
}

// Works out whether the object is active from its own flag, its parent and destruction, and
// carries a change down the tree. An unchanged object ends the walk, because its children cannot
// have changed through it.
void Engine::refreshActivity(GameObject& go) {
    const bool parentActive = !go.parent_ || go.parent_->activeInHierarchy_;
    const bool now = go.activeSelf_ && parentActive && !go.destroying_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    if (!now)
        for (std::size_t m = 0; m < modules_.size(); ++m) modules_[m]->objectDeactivated(go);
    // Walked by index and with the size read each time, since a hook may add components.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Behaviour& b = *go.components_[i];
        syncComponent(b);
        // Deactivation ends routines; disabling a component alone does not come through here and
        // leaves them running.
        if (!now) routines_->stopAll(b);
        // A hook that turned this object around again has already carried the change down.
        if (go.activeInHierarchy_ != now) return;
    }
    for (std::size_t i = 0; i < go.children_.size(); ++i) refreshActivity(*go.children_[i]);
}

void Engine::destroy(GameObject& object, float delaySeconds) {
    // The due time is fixed now on the game clock; the object is held by a handle, so it may be
    // destroyed earlier by other means.
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Handle<GameObject>(object), clock_.time() + delaySeconds});
        return;
    }
    // The flag keeps a second request in the same frame from queueing the object twice.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.push_back(Handle<GameObject>(object));
}

void Engine::destroy(Behaviour& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.push_back(Handle<Behaviour>(component));
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    if (object.parent_) {
        log_.write(
            LogLevel::Warning,
            fmt::format("'{}' is not a root object and cannot survive scene loads", object.path()));
        return;
    }
    if (object.persistent_) return;
    // Detach must run while persistent_ is still false, or it would search the wrong list; adopt
    // then reads the new value.
    auto owned = detach(object);
    object.persistent_ = true;
    adopt(std::move(owned), nullptr);
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    out.reserve(sceneRoots_.size() + persistentRoots_.size());
    for (const auto& r : sceneRoots_) out.push_back(r.get());
    for (const auto& r : persistentRoots_) out.push_back(r.get());
    return out;
}

// Splits off the first name and leaves the rest to findChild: "/UI/Menu/Play" looks for a root
// "UI" and then "Menu/Play" below it. When several roots share the name, they are tried in turn,
// scene roots before persistent ones.
GameObject* Engine::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (GameObject* root : roots()) {
        if (root->name() != first) continue;
        if (rest.empty()) return root;
        if (GameObject* found = root->findChild(rest)) return found;
    }
    return nullptr;
}

namespace {
void collectTagged(GameObject& go, std::string_view tag, std::vector<GameObject*>& out,
                   bool firstOnly) {
    // An inactive object hides its whole subtree, as its children are inactive as well.
    if (!go.activeInHierarchy()) return;
    if (go.compareTag(tag)) {
        out.push_back(&go);
        if (firstOnly) return;
    }
    for (const auto& c : go.children()) {
        collectTagged(*c, tag, out, firstOnly);
        // The list doubles as the signal that a match was found and unwinds the recursion.
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

GameObject* Engine::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* root : roots()) {
        collectTagged(*root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* root : roots()) collectTagged(*root, tag, out, false);
    return out;
}

GameObject& Engine::instantiate(std::string_view assetPath, GameObject* parent) {
    const PrefabFactory* factory = assets_.factoryFor(assetPath);
    if (!factory)
        throw AssetError(
            fmt::format("asset '{}': nothing can be instantiated from this path", assetPath));
    // Opened before the factory runs so that components wake after the whole tree is built and the
    // parent is set. When this is the outermost batch, they have woken by the time the caller gets
    // the reference.
    Batch batch(*this);
    GameObject& go = (*factory)(*this, assetPath);
    if (parent) go.setParent(parent, false);
    return go;
}

Engine::Batch::Batch(Engine& e) : engine_(e) {
    ++engine_.batchDepth_;
}

Engine::Batch::~Batch() {
    // Batches nest by count: an instantiate inside a scene build takes the depth from 2 to 1, and
    // nothing wakes until the scene's own batch ends.
    if (--engine_.batchDepth_ == 0) engine_.closeBatch();
}

// Wakes what the batch created, in order of creation, and repeats until no more components are
// waiting.
void Engine::closeBatch() {
    while (!batchComponents_.empty()) {
        // Moved to a local list because hooks can open batches of their own, which refill and
        // drain the member.
        std::vector<Handle<Behaviour>> created = std::move(batchComponents_);
        batchComponents_.clear();
        // All are released before any is woken, so an awake that activates another object of the
        // same batch can wake it at once. The later sync then finds nothing left to do.
        for (auto& h : created)
            if (Behaviour* b = h.get()) b->deferred_ = false;
        for (auto& h : created)
            if (Behaviour* b = h.get()) syncComponent(*b);
    }
}

EngineModule& Engine::addModule(std::unique_ptr<EngineModule> module) {
    modules_.push_back(std::move(module));
    // The reference stays valid as modules are added, because the vector holds pointers and not
    // the modules themselves.
    return *modules_.back();
}

void Engine::reportHookError(const Behaviour& b, std::string_view hook, std::string_view what) {
    const GameObject* go = b.gameObject_;
    log_.write(LogLevel::Error, fmt::format("exception in {}.{} on '{}': {}", b.type().name(), hook,
                                            go ? go->path() : std::string("?"), what));
}

// --- the frame ---------------------------------------------------------------------------

void Engine::runPendingStarts() {
    while (!pendingStarts_.empty()) {
        // A start may enable further components; those land in the emptied member and are picked
        // up by the next round of the outer loop, still in this frame.
        std::vector<Behaviour*> waiting = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Behaviour* b : waiting) {
            // Destroyed components leave a null here until the lists are compacted.
            if (!b) continue;
            b->pendingStart_ = false;
            // One disabled again before its first frame starts when it is next enabled.
            if (!b->live_ || b->started_) continue;
            b->started_ = true;
            // From here on dispatch will call it, so the per-frame hooks cannot come before start.
            updateRunnable(*b);
            guarded(*b, "start", [&] { b->start(); });
        }
    }
}

// One frame: pending starts, as many fixed steps as the clock owes, update, delayed calls,
// routines, lateUpdate, drawing and onGui. Destruction and then scene changes come after the
// hooks, so objects stay valid for the whole frame, and the lists are compacted once nothing walks
// them any more.
void Engine::frame(double realSeconds) {
    inFrame_ = true;
    clock_.beginFrame(realSeconds);
    platform_.advanceVirtual(realSeconds);
    input_.setFrame(clock_.frameCount());
    runPendingStarts();
    // May run zero times or several times in one frame; afterFixedSteps runs once either way.
    while (clock_.nextFixedStepDue()) {
        clock_.beginFixedStep();
        for (std::size_t m = 0; m < modules_.size(); ++m) modules_[m]->beforeFixedStep();
        dispatch(0, &Behaviour::fixedUpdate, "fixedUpdate");
        for (std::size_t m = 0; m < modules_.size(); ++m)
            modules_[m]->fixedStep(Clock::kFixedDeltaTime);
        clock_.endFixedStep();
    }
    for (std::size_t m = 0; m < modules_.size(); ++m) modules_[m]->afterFixedSteps();
    dispatch(1, &Behaviour::update, "update");
    delayedCalls_->runDue(*this);
    routines_->resumeDue();
    dispatch(2, &Behaviour::lateUpdate, "lateUpdate");
    for (std::size_t m = 0; m < modules_.size(); ++m) modules_[m]->draw();
    dispatch(3, &Behaviour::onGui, "onGui");

    processDestroyQueue();
    processSceneChange();
    for (std::size_t m = 0; m < modules_.size(); ++m) modules_[m]->endOfFrame();
    compactLists();
    clock_.endFrame();
    input_.setFrame(clock_.frameCount());
    inFrame_ = false;
}

// Calls one per-frame hook on the runnable components of its list. An exception is logged with the
// component's name and the rest of the list still runs.
void Engine::dispatch(int hookIndex, void (Behaviour::*hook)(), std::string_view hookName) {
    std::vector<Behaviour*>& list = lists_[hookIndex];
    // A hook can add to this list and move its storage, so the walk uses an index. Newcomers are
    // skipped because they are not runnable before their start.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b || !b->runnable_) continue;
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            reportHookError(*b, hookName, e.what());
        } catch (...) {
            reportHookError(*b, hookName, "unknown error");
        }
    }
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    for (int i = 0; i < 4; ++i) {
        auto& list = lists_[i];
        std::erase(list, nullptr);
        // Slots must match the new positions: when [A, null, C] becomes [A, C], the slot of C goes
        // from 2 to 1. A stale slot would make forgetComponent null someone else's entry.
        for (std::size_t k = 0; k < list.size(); ++k)
            list[k]->slots_[i] = static_cast<std::int32_t>(k);
    }
    std::erase(pendingStarts_, nullptr);
}

void Engine::processDestroyQueue() {
    const double now = clock_.time();
    for (auto& t : timedDestroys_)
        if (t.at <= now + 1e-9 && t.object) destroy(*t.object);
    std::erase_if(timedDestroys_,
                  [&](const TimedDestroy& t) { return t.at <= now + 1e-9 || !t.object; });

    // Hooks run by a destruction may request more, so both queues are taken and emptied until
    // nothing is left. Components go before objects in a round.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components)
            if (Behaviour* b = h.get()) destroyNow(*b);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (GameObject* go = h.get()) destroyNow(*go);
    }
}

// Removes the raw pointers the engine holds to a component, along with its routines and delayed
// calls. It has to run before the component is freed.
void Engine::forgetComponent(Behaviour& b) {
    for (int i = 0; i < 4; ++i) {
        if (b.slots_[i] >= 0) {
            // Nulled and not erased, so that the slots of the other components stay correct until
            // compactLists.
            lists_[i][static_cast<std::size_t>(b.slots_[i])] = nullptr;
            b.slots_[i] = -1;
            listsDirty_ = true;
        }
    }
    if (b.pendingStart_) {
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &b,
                     static_cast<Behaviour*>(nullptr));
        b.pendingStart_ = false;
        listsDirty_ = true;
    }
    routines_->stopAll(b);
    delayedCalls_->cancel(b);
}

void Engine::destroyNow(Behaviour& b) {
    if (b.destroying_) return;
    // Set before the sync, which then sees the component as inactive and calls onDisable if it was
    // live.
    b.destroying_ = true;
    syncComponent(b);
    // The sync does not stop routines, so it is done here, before onDestroy.
    routines_->stopAll(b);
    if (b.awoken_) guarded(b, "onDestroy", [&] { b.onDestroy(); });
    forgetComponent(b);
    auto& list = b.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &b; });
    // Frees the component, so b must not be used after this.
    if (it != list.end()) list.erase(it);
}

namespace {
// Lists a parent before its children, which sets the order of onDestroy.
void flagSubtree(GameObject& go, std::vector<GameObject*>& order) {
    order.push_back(&go);
    for (const auto& c : go.children()) flagSubtree(*c, order);
}
}  // namespace

void Engine::destroyNow(GameObject& go) {
    if (go.destroying_) return;
    std::vector<GameObject*> subtree;
    flagSubtree(go, subtree);
    // The whole subtree is marked before the first hook runs, so later requests to destroy any
    // part of it are ignored and nothing in it can become active again.
    for (GameObject* g : subtree) {
        g->destroying_ = true;
        g->destroyRequested_ = true;
        for (auto& c : g->components_) c->destroying_ = true;
    }
    // Leaving the world: onDisable on what was live, routines stop.
    const bool wasActive = go.activeInHierarchy_;
    refreshActivity(go);
    // On an object that was already inactive refreshActivity returns early, so routines are
    // stopped here instead.
    if (!wasActive)
        for (GameObject* g : subtree)
            for (auto& c : g->components_) routines_->stopAll(*c);
    // Then onDestroy, parent before children, for every component that woke.
    Handle<GameObject> self(go);
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Behaviour& b = *g->components_[i];
            if (b.awoken_) guarded(b, "onDestroy", [&] { b.onDestroy(); });
        }
    // A separate pass after all onDestroy hooks, so that routines or delayed calls they started
    // are cancelled too.
    for (GameObject* g : subtree)
        for (auto& c : g->components_) forgetComponent(*c);
    // Hooks have run since the handle was taken, so it is checked first. Releasing the root frees
    // its children with it.
    if (self) detach(go).reset();
}

void Engine::destroyEverything() {
    destroyObjects_.clear();
    destroyComponents_.clear();
    // Hooks can create new roots during the teardown, so it is repeated, but at most four times,
    // lest objects that keep creating others hold it forever.
    for (int pass = 0; pass < 4 && (!sceneRoots_.empty() || !persistentRoots_.empty()); ++pass) {
        for (GameObject* root : roots()) destroy(*root);
        processDestroyQueue();
    }
}

// --- scenes ------------------------------------------------------------------------------

void Engine::setBuildList(std::vector<SceneEntry> scenes) {
    buildList_ = std::move(scenes);
}

// Returns the first match, or -1 when the name is not in the list.
int Engine::sceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::loadScene(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) throw EngineError(fmt::format("scene '{}' is not in the build list", name));
    // Only noted here and carried out at the end of the frame; a later request in the same frame
    // replaces it.
    pendingScene_ = index;
}

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw EngineError(fmt::format("scene position {} is not in the build list ({} scenes)",
                                      buildIndex, buildList_.size()));
    pendingScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw EngineError(fmt::format("scene position {} is not in the build list ({} scenes)",
                                      buildIndex, buildList_.size()));
    auto op = std::make_shared<AsyncOperation>();
    op->index_ = buildIndex;
    // Shared with the caller, who can watch the progress while the engine advances it once a
    // frame.
    asyncLoads_.push_back(op);
    return op;
}

SceneRef Engine::activeScene() const {
    // Before the first scene load there is no active scene, shown as an empty name and -1.
    if (activeSceneIndex_ < 0) return {"", -1};
    return {buildList_[static_cast<std::size_t>(activeSceneIndex_)].name, activeSceneIndex_};
}

bool Engine::sceneChangePending() const {
    return pendingScene_.has_value() || !asyncLoads_.empty();
}

void Engine::processSceneChange() {
    // Background loads: progress climbs to 0.9 over four frames, then waits for activation.
    constexpr float kAsyncStep = 0.225f;
    std::shared_ptr<AsyncOperation> activating;
    for (auto& op : asyncLoads_) {
        if (op->progress_ >= 0.9f) {
            // Only the first finished load that may activate is chosen; others wait for a later
            // frame. The check comes before the step, so a load that reaches 0.9 on its fourth
            // frame can activate on the fifth at the earliest.
            if (op->allowActivation_ && !activating) activating = op;
        } else {
            op->progress_ = std::min(0.9f, op->progress_ + kAsyncStep);
        }
    }
    // A direct request goes first; a background load that was ready stays in the list and is tried
    // again next frame.
    if (pendingScene_) {
        const int index = *pendingScene_;
        pendingScene_.reset();
        switchScene(index);
    } else if (activating) {
        std::erase(asyncLoads_, activating);
        switchScene(activating->index_);
        // Reported as done after the switch, when the new scene has been built and its components
        // have been synced.
        activating->progress_ = 1.0f;
        activating->done_ = true;
    }
}

void Engine::switchScene(int index) {
    // Persistent roots are not touched. Handles are used because a hook on one root may change the
    // list or the other roots.
    std::vector<Handle<GameObject>> old;
    for (const auto& r : sceneRoots_) old.emplace_back(r.get());
    for (auto& h : old)
        if (GameObject* go = h.get()) destroyNow(*go);
    // Clears what the old scene's hooks asked to destroy before the new scene is built.
    processDestroyQueue();
    activeSceneIndex_ = index;
    ++sceneLoads_;
    const SceneEntry& entry = buildList_[static_cast<std::size_t>(index)];
    // Closes on return, after the try block, so awake runs with the new scene index in place.
    // After a failed build, the objects made up to that point still wake.
    Batch batch(*this);
    sceneBuildError_.reset();
    try {
        if (entry.build) entry.build(*this);
    } catch (const std::exception& e) {
        sceneBuildError_ = fmt::format("scene '{}' could not be built: {}", entry.name, e.what());
        log_.write(LogLevel::Error, *sceneBuildError_);
    }
}

}  // namespace engine
