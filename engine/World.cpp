/*
 * Runs a game world: it owns the objects, scenes and systems, and drives component hooks frame by
 * frame. Tick advances the clocks, runs the fixed steps that are due, then starts, updates, late
 * updates, queued destroys and compaction. SyncComponent is where activation turns into Awake,
 * OnEnable and OnDisable. Since hooks can create or destroy nearly anything while a list is being
 * walked, loops go by index or over Ref handles, and removals leave null holes that Compact closes
 * at the end of the frame.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "engine/SteadyClock.hpp"

namespace engine {

namespace {
// The world that World::Current returns. Construction, MakeCurrent and Tick each switch it, so
// with several worlds the last one touched is current.
World* currentWorld = nullptr;

void LogSystemError(IWorldSystem& system, const char* step, const char* what) {
    Debug::LogError(std::string("Exception in ") + typeid(system).name() + "." + step + ": " + what);
}

// Stops an exception at the system that threw it, so the remaining systems and the rest of the
// frame still run.
template <class F>
void RunSystemStep(IWorldSystem& system, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogSystemError(system, step, e.what());
    } catch (...) {
        LogSystemError(system, step, "unknown exception");
    }
}
} // namespace

// The persistent scene goes into scenes_ but not into loadedScenes_, so lookups by name or build
// index do not find it. CreateScene then adds an ordinary scene, so there is an active one from
// the start.
World::World() : routines_(*this), invokes_(*this) {
    currentWorld = this;
    Time::Reset();
    auto persistent = std::make_unique<Scene>();
    persistent->name = "DontDestroyOnLoad";
    persistent->handle = nextSceneHandle_++;
    persistent->isLoaded = true;
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    activeScene_ = CreateScene("Untitled");
}

// Every object and component is marked dead before the first one is freed, so a destructor that
// checks a handle to another object sees it as gone. Objects go before the systems, and systems
// are freed from the back of the list to the front.
World::~World() {
    World* previous = currentWorld;
    // Code reached from the destructors below sees this world as current; the former one is put
    // back at the end, unless it was this one.
    currentWorld = this;
    // No game hook runs from here: whoever wanted OnDisable/OnDestroy called Shutdown.
    tearingDownWorld_ = true;
    routines_.Clear();
    invokes_.Clear();
    for (auto& o : objects_) {
        if (!o) continue;
        o->tearingDown_ = true;
        o->life_->alive = false;
        for (auto& c : o->components_) c->life_->alive = false;
    }
    objects_.clear();
    for (auto& list : hookLists_) list.clear();
    destroys_.clear();
    startQueue_.clear();
    while (!systems_.empty()) systems_.pop_back();
    removedSystems_.clear();
    MainThread::Clear();
    currentWorld = previous == this ? nullptr : previous;
}

// Destroys every object with its hooks running, unlike the destructor, and leaves the world itself
// in place. Call it before destruction when OnDisable and OnDestroy matter.
void World::Shutdown() {
    if (tearingDownWorld_) return;
    World* previous = currentWorld;
    currentWorld = this;
    routines_.Clear();
    invokes_.Clear();
    // Hooks may create objects while others are destroyed; a few passes catch them.
    for (int pass = 0; pass < 8 && GameObjectCount() > 0; ++pass) {
        std::vector<Ref<GameObject>> roots;
        // Walks scenes_ and not loadedScenes_, so that objects in the persistent scene are
        // destroyed too.
        for (auto& scene : scenes_)
            for (GameObject* o : scene->roots_) roots.emplace_back(o);
        for (auto& r : roots) DestroyImmediate(r.Get());
        routines_.Clear();
        invokes_.Clear();
    }
    // Requests still waiting for their delay are dropped.
    destroys_.clear();
    Compact();
    currentWorld = previous;
}

World* World::Current() { return currentWorld; }

void World::MakeCurrent() { currentWorld = this; }

// ---- objects

GameObject* World::NewObject(std::string name, Scene* scene, bool underConstruction) {
    // A missing or closed scene falls back to the active one. That can be null after the last
    // scene closed, in which case a new scene is made below.
    if (!scene || (!scene->isLoaded && scene != persistentScene_)) scene = activeScene_;
    if (!scene) {
        scene = CreateScene("Untitled");
        activeScene_ = scene;
    }
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    raw->underConstruction_ = underConstruction;
    raw->scene_ = scene;
    // The object's own slot in objects_, which lets teardown clear it without a search. Compact
    // rewrites it whenever objects shift.
    raw->worldIndex_ = objects_.size();
    auto transform = std::make_unique<Transform>();
    transform->gameObject = raw;
    transform->transform = transform.get();
    // A Transform has no hooks of its own to wait for, nor contact hooks to be told.
    transform->awoken_ = true;
    transform->hooks_ = Component::HooksOf<Transform>();
    raw->transform = transform.get();
    raw->components_.push_back(std::move(transform));
    objects_.push_back(std::move(object));
    AddRoot(*scene, *raw);
    return raw;
}

GameObject* World::CreateGameObject(std::string name, Scene* scene) { return NewObject(std::move(name), scene, false); }

GameObject* World::CreateUnderConstruction(std::string name, Scene* scene) {
    return NewObject(std::move(name), scene, true);
}

// Ends the quiet phase in which SyncComponent ignores the objects. The parent-first order of
// CollectSubtree matters: each active flag is computed from the parent's flag, which must already
// be final.
void World::FinishConstruction(GameObject* root) {
    if (!root) return;
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(*root, subtree);
    for (auto& r : subtree)
        if (r) r->underConstruction_ = false;
    // Flags first, then the hooks, so every Awake sees the whole copy active.
    for (auto& r : subtree) {
        if (!r) continue;
        Transform* parent = r->transform->GetParent();
        r->activeInHierarchy_ = r->activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
    }
    for (auto& r : subtree) {
        if (!r || !r->activeInHierarchy_) continue;
        // The handle and the count are read again each time round, as a hook may destroy the
        // object or add and remove components.
        for (std::size_t i = 0; r && i < r->components_.size(); ++i) SyncComponent(*r->components_[i]);
    }
}

// Enters the component only in the lists of the frame hooks it overrides, so a phase does not
// visit components with nothing to run. The index stored for each hook is what UnlistComponent
// uses later.
void World::RegisterComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    for (unsigned hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (!component.Overrides(static_cast<Component::Hook>(hook))) continue;
        component.hookIndex_[hook] = hookLists_[hook].size();
        hookLists_[hook].push_back(&component);
    }
}

// Brings one component's hooks in line with its active and enabled state; calling it again without
// a change does nothing. Awake runs once, when the object is first active, even if the component
// is disabled. enableNotified_ keeps OnEnable and OnDisable strictly alternating. Each flag is set
// before its hook runs, so a nested call from inside the hook does not repeat it.
void World::SyncComponent(Component& c) {
    GameObject& o = *c.gameObject;
    if (o.underConstruction_ || o.tearingDown_ || tearingDownWorld_) return;
    // A hook may destroy the component, so this handle is checked before `c` is used again.
    Ref<Component> guard(&c);
    if (o.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        RunHook(c, "Awake", [&] { c.Awake(); });
        if (!guard || o.tearingDown_) return;
    }
    // Read after Awake, which may itself have disabled the component or deactivated the object.
    const bool wanted = o.activeInHierarchy_ && c.IsEnabled();
    if (wanted && !c.enableNotified_) {
        c.enableNotified_ = true;
        RunHook(c, "OnEnable", [&] { c.OnEnable(); });
        if (!guard) return;
        // OnEnable may have disabled the component again, so the flag is checked once more.
        // startQueued_ prevents a second entry when it is switched off and on before Start.
        if (!c.started_ && !c.startQueued_ && c.enableNotified_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    } else if (!wanted && c.enableNotified_) {
        c.enableNotified_ = false;
        RunHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::SyncSubtree(GameObject& root) {
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(root, subtree);
    for (auto& r : subtree)
        for (std::size_t i = 0; r && i < r->components_.size(); ++i) SyncComponent(*r->components_[i]);
}

// Recomputes the active flags of a whole branch first and only then runs hooks, so a hook sees the
// final state of its relatives. Only objects whose flag changed are synced: under an inactive
// parent, toggling a child changes nothing and fires nothing.
void World::RefreshActive(GameObject& object) {
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> changed;
    for (auto& r : subtree) {
        Transform* parent = r->transform->GetParent();
        const bool active = r->activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
        if (active != r->activeInHierarchy_) {
            r->activeInHierarchy_ = active;
            changed.push_back(r);
        }
    }
    for (auto& r : changed) {
        // Objects still being built keep the new flag, but their hooks wait for
        // FinishConstruction.
        if (!r || r->underConstruction_) continue;
        for (std::size_t i = 0; r && i < r->components_.size(); ++i) SyncComponent(*r->components_[i]);
        // Checked again because a hook may have reactivated the object in the meantime.
        if (r && !r->activeInHierarchy_) ObjectBecameInactive(*r);
    }
}

// Only routines stop here; pending invokes stay until the component is torn down.
void World::ObjectBecameInactive(GameObject& object) {
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) routines_.StopAll(b);
}

// Lists a parent before its children, with the root at index 0. RefreshActive, FinishConstruction
// and TearDownObject all depend on this order.
void World::CollectSubtree(GameObject& root, std::vector<Ref<GameObject>>& out) const {
    out.emplace_back(&root);
    for (Transform* child : root.transform->Children()) CollectSubtree(*child->gameObject, out);
}

// Only queues the request, so the object stays usable until ProcessDestroys runs near the end of a
// frame. At game time 10 a delay of 2 makes it due at 12; a negative or NaN delay counts as zero.
void World::Destroy(Object* object, float delay) {
    if (!object || !object->life_->alive || tearingDownWorld_) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    object->destroyPending_ = true;
    destroys_.push_back({Ref<Object>(object), GameTimeNow() + (delay > 0.0f ? delay : 0.0f)});
}

// Tears the object down before returning, hooks included. Callers walking a list of objects must
// therefore hold handles or a copy.
void World::DestroyImmediate(Object* object) {
    if (!object || !object->life_->alive) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        TearDownObject(*go);
        return;
    }
    auto* component = dynamic_cast<Component*>(object);
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    TearDownComponent(*component);
}

// Works in passes over the branch: OnDisable everywhere, then OnDestroy everywhere, then marking
// dead, detaching and freeing. Any OnDestroy can therefore still reach the other objects of the
// branch.
void World::TearDownObject(GameObject& root) {
    if (root.tearingDown_) return;
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(root, subtree);
    // Marked first, so nothing a hook does can enable or activate the doomed subtree again.
    for (auto& r : subtree) r->tearingDown_ = true;
    for (auto& r : subtree) {
        for (std::size_t i = 0; r && i < r->components_.size(); ++i) {
            Component& c = *r->components_[i];
            if (!c.enableNotified_) continue;
            // Cleared before the call so that a nested teardown does not send OnDisable twice.
            c.enableNotified_ = false;
            RunHook(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    for (auto& r : subtree) {
        for (std::size_t i = 0; r && i < r->components_.size(); ++i) {
            Component& c = *r->components_[i];
            if (c.awoken_ && !dynamic_cast<Transform*>(&c)) RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // A hook may have destroyed an ancestor, whose teardown frees this branch as well; `root` must
    // not be touched then.
    if (!subtree.front()) return;
    // Collected again: hooks may have added children, which go with their parent.
    std::vector<Ref<GameObject>> again;
    CollectSubtree(root, again);
    std::vector<GameObject*> doomed;
    for (auto& r : again) doomed.push_back(r.Get());
    for (GameObject* o : doomed) {
        o->tearingDown_ = true;
        for (auto& c : o->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                routines_.StopAll(b);
                invokes_.CancelAll(b);
            }
            c->life_->alive = false;
            UnlistComponent(*c);
        }
        o->life_->alive = false;
    }
    if (Transform* parent = root.transform->GetParent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.transform), siblings.end());
        // The doomed branch's listeners leave with it (they skip removing themselves).
        if (root.transform->listenersBelow_ > 0) parent->CountListeners(-root.transform->listenersBelow_);
        root.transform->parent_ = nullptr;
        // The branch left the hierarchy without SetParent, so caches that compare the change count
        // are told here.
        ++Transform::changeCount_;
    } else {
        RemoveRoot(root);
    }
    // Children first, so no object outlives the parent its transform points at.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* o = *it;
        const std::size_t index = o->worldIndex_;
        if (index < objects_.size() && objects_[index].get() == o) {
            // The slot becomes null and is not erased, which keeps the other objects' worldIndex_
            // valid until Compact.
            objects_[index].reset();
            holesInObjects_ = true;
        }
    }
}

// Removes a single component from a living object. When the whole object is being torn down it
// returns at once, as TearDownObject deals with the components itself.
void World::TearDownComponent(Component& c) {
    GameObject& o = *c.gameObject;
    if (o.tearingDown_) return;
    Ref<Component> guard(&c);
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        RunHook(c, "OnDisable", [&] { c.OnDisable(); });
        if (!guard) return;
    }
    if (c.awoken_) {
        // Marked dead only after OnDestroy, so the hook can still use itself.
        RunHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        if (!guard) return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_.StopAll(b);
        invokes_.CancelAll(b);
    }
    c.life_->alive = false;
    UnlistComponent(c);
    auto& list = o.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
    }
}

// Clears the slots without shrinking the lists, because RunPhase may be walking one of them by
// index. The pointer comparison skips hooks for which the component was never listed.
void World::UnlistComponent(Component& c) {
    for (unsigned hook = 0; hook < Component::FrameHookCount; ++hook) {
        auto& list = hookLists_[hook];
        const std::size_t index = c.hookIndex_[hook];
        if (index < list.size() && list[index] == &c) {
            list[index] = nullptr;
            holesInComponents_ = true;
        }
    }
}

// Accepts a GameObject or one of its components. A null pointer passes through both casts as null
// and is dropped by the check below.
void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject;
    if (!go || go->tearingDown_) return;
    if (go->transform->GetParent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    MoveGameObjectToScene(go, persistentScene_);
}

int World::GameObjectCount() const {
    int count = 0;
    ForEachGameObject([&](GameObject&) { ++count; });
    return count;
}

// ---- scenes

Scene* World::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->handle = nextSceneHandle_++;
    scene->isLoaded = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    loadedScenes_.push_back(raw);
    // Applies to the first scene, and again after the last scene was closed.
    if (!activeScene_) activeScene_ = raw;
    return raw;
}

bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded || scene == persistentScene_) return false;
    activeScene_ = scene;
    return true;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (Scene* s : loadedScenes_)
        if (s->name == name) return s;
    return nullptr;
}

Scene* World::GetSceneByBuildIndex(int buildIndex) const {
    for (Scene* s : loadedScenes_)
        if (s->buildIndex == buildIndex) return s;
    return nullptr;
}

// Moves root objects only, since children follow their root. An object already in the scene
// reports success and keeps its place among the roots.
bool World::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (!object || !scene || object->tearingDown_ || object->transform->GetParent()) return false;
    if (!scene->isLoaded && scene != persistentScene_) return false;
    if (object->scene_ == scene) return true;
    // Must come before the scene pointer changes, because RemoveRoot finds the list through
    // object.scene_.
    RemoveRoot(*object);
    SetSceneRecursive(*object, scene);
    AddRoot(*scene, *object);
    return true;
}

void World::DestroySceneObjects(Scene* scene) {
    if (!scene) return;
    // Copied as handles, since each destruction edits roots_ and its hooks may destroy other
    // roots.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* o : scene->roots_) roots.emplace_back(o);
    for (auto& r : roots) DestroyImmediate(r.Get());
}

// The Scene object stays in scenes_ after closing, so old pointers to it remain valid and can be
// recognised by isLoaded being false.
void World::CloseScene(Scene* scene) {
    if (!scene || scene == persistentScene_ || !scene->isLoaded) return;
    DestroySceneObjects(scene);
    scene->isLoaded = false;
    loadedScenes_.erase(std::remove(loadedScenes_.begin(), loadedScenes_.end(), scene), loadedScenes_.end());
    if (activeScene_ == scene) activeScene_ = loadedScenes_.empty() ? nullptr : loadedScenes_.front();
}

void World::AddRoot(Scene& scene, GameObject& object, int index) {
    auto& roots = scene.roots_;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(roots.size()))
        roots.push_back(&object);
    else
        roots.insert(roots.begin() + index, &object);
}

void World::RemoveRoot(GameObject& object) {
    if (!object.scene_) return;
    auto& roots = object.scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform->Children()) SetSceneRecursive(*child->gameObject, scene);
}

// ---- frame

void World::MarkLevelLoaded() {
    levelLoadTime_ = gameTime_;
    Time::timeSinceLevelLoad = 0.0f;
}

// Inside a fixed step game time means the fixed clock, matching what Time::time shows to the
// hooks.
double World::GameTimeNow() const { return Time::inFixedTimeStep ? fixedTime_ : gameTime_; }

// Reads the queue's size on each pass, so components enabled by a Start get their own Start in the
// same run.
void World::RunStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared even when Start is skipped below, so a component disabled before its Start can
        // be queued again on its next OnEnable.
        c->startQueued_ = false;
        if (!c->enableNotified_ || c->started_) continue;
        c->started_ = true;
        RunHook(*c, "Start", [&] { c->Start(); });
    }
    startQueue_.clear();
}

// Calls one frame hook on each listed component that is enabled and has started. Each slot is read
// afresh, so a component destroyed earlier in the phase shows up as null and is passed over.
template <class F>
void World::RunPhase(Component::Hook hook, const char* name, F&& call) {
    // By index and up to the count at the start: hooks may add components.
    const auto& list = hookLists_[hook];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->enableNotified_ || !c->started_) continue;
        RunHook(*c, name, [&] { call(*c); });
    }
}

// Runs one step of fixed length with the Time values switched to the fixed clock. FixedUpdate
// comes before the systems, so they step with what the hooks have just set.
void World::FixedStep() {
    const float fixedDelta = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    Time::deltaTime = fixedDelta;
    Time::fixedTime = static_cast<float>(fixedTime_);
    Time::time = Time::fixedTime;
    // The fixed clock may trail the frame clock on which the load was marked: fixed 5.00 against a
    // load at 5.01 would give -0.01, so it is held at zero.
    Time::timeSinceLevelLoad = static_cast<float>(std::max(0.0, fixedTime_ - levelLoadTime_));
    ++fixedSteps_;
    RunStarts();
    RunPhase(Component::FixedUpdateHook, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
    // Copied because a step may add or remove systems; a removed one stays alive in
    // removedSystems_ until Compact.
    std::vector<IWorldSystem*> systems;
    for (auto& s : systems_)
        if (s.system) systems.push_back(s.system.get());
    for (IWorldSystem* s : systems) RunSystemStep(*s, "FixedStep", [&] { s->FixedStep(fixedDelta); });
    // Physics has stepped and delivered its contacts.
    routines_.RunFixedStepWaits();
    Time::inFixedTimeStep = false;
}

void World::Tick(float realDeltaSeconds) {
    currentWorld = this;
    MainThread::RunPending();
    // Written as a negation so that NaN is turned into zero along with negative values.
    if (!(realDeltaSeconds >= 0.0f)) realDeltaSeconds = 0.0f;
    ++Time::frameCount;
    // The cap limits game time only, so a long stall does not set off a burst of fixed steps; the
    // unscaled clock still gets the full duration.
    const float capped = std::min(realDeltaSeconds, Time::maximumDeltaTime);
    const float scale = Time::timeScale > 0.0f ? Time::timeScale : 0.0f;
    const float delta = capped * scale;
    unscaledTime_ += realDeltaSeconds;
    gameTime_ += delta;
    Time::unscaledDeltaTime = realDeltaSeconds;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    if (!clock_) Time::realtimeSinceStartup = Time::unscaledTime;

    if (!(Time::fixedDeltaTime > 0.0f)) {
        Debug::LogError("Time::fixedDeltaTime must be positive; using 0.02");
        Time::fixedDeltaTime = 0.02f;
    }
    // Saves up frame time and spends it in whole fixed steps. With steps of 0.02, a frame of 0.05
    // runs two and carries about 0.01 over; a shorter frame may run none.
    accumulator_ += delta;
    const double fixedDelta = Time::fixedDeltaTime;
    // The small tolerance lets a step run when rounding leaves the sum a hair short; the clamp
    // after the loop removes the tiny negative rest this can leave.
    while (accumulator_ + 1e-9 >= fixedDelta) {
        accumulator_ -= fixedDelta;
        fixedTime_ += fixedDelta;
        FixedStep();
    }
    if (accumulator_ < 0.0) accumulator_ = 0.0;

    // The fixed steps overwrote these with their own clock, so the frame's values are set before
    // Update.
    Time::deltaTime = delta;
    Time::time = static_cast<float>(gameTime_);
    Time::timeSinceLevelLoad = static_cast<float>(gameTime_ - levelLoadTime_);
    RunStarts();
    RunPhase(Component::UpdateHook, "Update", [](Component& c) { c.Update(); });
    routines_.RunFrameWaits();
    invokes_.Run();
    std::vector<IWorldSystem*> systems;
    for (auto& s : systems_)
        if (s.system) systems.push_back(s.system.get());
    for (IWorldSystem* s : systems) RunSystemStep(*s, "FrameUpdate", [&] { s->FrameUpdate(delta); });
    RunPhase(Component::LateUpdateHook, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    routines_.RunEndOfFrameWaits();
    // Runs after the last hook phase of the frame, so objects passed to Destroy without a delay
    // live through LateUpdate.
    ProcessDestroys();
    // Collected again, as the hooks since then may have added or removed systems.
    systems.clear();
    for (auto& s : systems_)
        if (s.system) systems.push_back(s.system.get());
    for (IWorldSystem* s : systems) RunSystemStep(*s, "FrameEnd", [&] { s->FrameEnd(); });
    Compact();
}

void World::SetClock(std::unique_ptr<IClock> clock) {
    clock_ = std::move(clock);
    // A negative value means no reading yet, so a clock has to return readings of zero or more.
    lastClock_ = -1.0;
    clockStart_ = -1.0;
}

void World::TickFromClock() {
    if (!clock_) clock_ = std::make_unique<SteadyClock>();
    const double now = clock_->NowSeconds();
    if (clockStart_ < 0.0) clockStart_ = now;
    // The first reading has nothing to compare with and gives a frame of length zero.
    const double delta = lastClock_ < 0.0 ? 0.0 : now - lastClock_;
    lastClock_ = now;
    Time::realtimeSinceStartup = static_cast<float>(now - clockStart_);
    Tick(static_cast<float>(delta));
}

void World::ProcessDestroys() {
    const double now = gameTime_;
    std::vector<PendingDestroy> later;
    // Runs by index up to the current size: an OnDestroy may queue more, and those already due go
    // in the same pass.
    for (std::size_t i = 0; i < destroys_.size(); ++i) {
        // Copied out because the queue may reallocate when a hook adds to it.
        PendingDestroy entry = destroys_[i];
        if (!entry.target) continue;
        if (entry.due <= now + timeTolerance)
            DestroyImmediate(entry.target.Get());
        else
            later.push_back(std::move(entry));
    }
    destroys_ = std::move(later);
}

// Closes the holes left by removals while keeping the order, and rewrites each stored index. A
// list [A, null, C] becomes [A, C], and C's index changes from 2 to 1. It must not run while a
// phase is walking the lists.
void World::Compact() {
    if (holesInComponents_) {
        for (unsigned hook = 0; hook < Component::FrameHookCount; ++hook) {
            auto& list = hookLists_[hook];
            std::size_t w = 0;
            for (std::size_t r = 0; r < list.size(); ++r) {
                if (Component* c = list[r]) {
                    c->hookIndex_[hook] = w;
                    list[w++] = c;
                }
            }
            list.resize(w);
        }
        holesInComponents_ = false;
    }
    if (holesInObjects_) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < objects_.size(); ++r) {
            if (objects_[r]) {
                objects_[r]->worldIndex_ = w;
                if (w != r) objects_[w] = std::move(objects_[r]);
                ++w;
            }
        }
        objects_.resize(w);
        holesInObjects_ = false;
    }
    const bool anyRemoved =
        std::any_of(systems_.begin(), systems_.end(), [](const SystemEntry& s) { return !s.system; });
    if (anyRemoved)
        systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const SystemEntry& s) { return !s.system; }),
                       systems_.end());
    // Systems removed during the frame are freed here, once the copied pointer lists are no longer
    // in use.
    removedSystems_.clear();
}

IWorldSystem* World::AddSystem(std::unique_ptr<IWorldSystem> system, int order) {
    IWorldSystem* raw = system.get();
    // Keeps systems in ascending order; one with an equal order goes after those already there.
    auto it = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems_.insert(it, SystemEntry{std::move(system), order});
    return raw;
}

void World::RemoveSystem(IWorldSystem* system) {
    for (auto& s : systems_) {
        if (s.system.get() == system) {
            // Kept until the end of the frame: a step may be running.
            removedSystems_.push_back(std::move(s.system));
        }
    }
}

// ---- application events

void World::SendApplicationPause(bool paused) {
    // Reaches awoken components on active objects even when they are disabled, since it checks
    // awoken_ and not enableNotified_.
    ForEachGameObject([&](GameObject& o) {
        if (!o.activeInHierarchy_ || o.underConstruction_) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) RunHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    });
}

void World::SendApplicationFocus(bool focused) {
    ForEachGameObject([&](GameObject& o) {
        if (!o.activeInHierarchy_ || o.underConstruction_) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) RunHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
        }
    });
}

void World::SendApplicationQuit() {
    ForEachGameObject([&](GameObject& o) {
        if (!o.activeInHierarchy_ || o.underConstruction_) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) RunHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    });
}

void World::LogHookError(const Component& component, const char* hook, const char* what) {
    Debug::LogError("Exception in " + component.GetTypeName() + "." + hook + ": " + what);
}

} // namespace engine
