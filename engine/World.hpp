#pragma once
// Owns every object, scene, routine, timer and system of one running game.
// One world is current at a time (World::Current()), which the static finds
// and GameObject::Create use. Tick(realDeltaSeconds) runs one frame:
//   1. MainThread::RunPending()
//   2. 0..n fixed steps (accumulator of scaled time, fixedDeltaTime each):
//      pending Starts, FixedUpdate hooks, systems' FixedStep (physics and
//      its contact callbacks), routines waiting for WaitForFixedUpdate
//   3. pending Starts, Update hooks
//   4. routines after a frame, game or real seconds, predicates
//   5. Invoke timers
//   6. systems' FrameUpdate (animation, audio)
//   7. LateUpdate hooks
//   8. routines waiting for the end of the frame
//   9. deferred destroys that are due
//  10. systems' FrameEnd
// Hooks run in creation order of the components; the world keeps a list per
// frame hook holding only components whose class overrides it. A hook that
// throws is logged ("Exception in <Type>.<Hook>: <what>") and the frame goes on.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/IClock.hpp"
#include "engine/IWorldSystem.hpp"
#include "engine/InvokeScheduler.hpp"
#include "engine/Ref.hpp"
#include "engine/RoutineScheduler.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"

namespace engine {

class World {
public:
    // Becomes the current world; resets Time.
    World();
    // Frees routines, objects and then systems without running any hook
    // (call Shutdown first for OnDisable/OnDestroy); clears the main-thread queue.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Null when no world exists.
    static World* Current();
    void MakeCurrent();
    // Application quit: ends the routines and destroys every object with its
    // OnDisable/OnDestroy hooks. The world stays usable (and empty).
    void Shutdown();

    // ---- objects
    // A live, active object at the root of `scene` (default: the active scene).
    GameObject* CreateGameObject(std::string name = "New Game Object", Scene* scene = nullptr);
    // An object under construction: AddComponent, SetActive, SetEnabled and
    // SetParent run no hooks on it until FinishConstruction of its root.
    GameObject* CreateUnderConstruction(std::string name, Scene* scene = nullptr);
    // Ends construction of `root` and every descendant under construction,
    // then, depth-first in child order, for each object active in the
    // hierarchy and each of its components in order: Awake, then OnEnable if
    // enabled. Inactive parts get neither until they are activated.
    void FinishConstruction(GameObject* root);
    // "<name>(Clone)" for copies.
    static std::string CloneName(std::string_view name) { return std::string(name) + "(Clone)"; }

    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);

    // Creation order, inactive included, objects being torn down skipped.
    template <class F>
    void ForEachGameObject(F&& f) const {
        const std::size_t n = objects_.size();
        for (std::size_t i = 0; i < n && i < objects_.size(); ++i)
            if (GameObject* o = objects_[i].get(); o && !o->tearingDown_) f(*o);
    }
    int GameObjectCount() const;

    // ---- scenes
    // A new, empty, loaded scene added to the loaded list.
    Scene* CreateScene(std::string name, int buildIndex = -1);
    Scene* GetActiveScene() const { return activeScene_; }
    // False for an unloaded scene or the persistent one.
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (not the persistent scene).
    const std::vector<Scene*>& GetLoadedScenes() const { return loadedScenes_; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // The scene of objects marked DontDestroyOnLoad ("DontDestroyOnLoad").
    Scene* GetPersistentScene() const { return persistentScene_; }
    // Root objects only; children follow their root. False otherwise.
    bool MoveGameObjectToScene(GameObject* object, Scene* scene);
    // Destroys every root object of the scene now (hooks run).
    void DestroySceneObjects(Scene* scene);
    // Destroys its objects, marks it unloaded and drops it from the loaded
    // list; the active scene passes to the first loaded scene left.
    void CloseScene(Scene* scene);

    // ---- frame
    void Tick(float realDeltaSeconds);
    // Tick with the time elapsed on the clock since the previous call.
    void SetClock(std::unique_ptr<IClock> clock);
    void TickFromClock();
    // Fixed steps run so far.
    long long FixedStepCount() const { return fixedSteps_; }
    // A scene has just loaded: Time::timeSinceLevelLoad counts from this frame's game time.
    void MarkLevelLoaded();

    // Systems, run in ascending order then insertion order.
    IWorldSystem* AddSystem(std::unique_ptr<IWorldSystem> system, int order = 0);
    void RemoveSystem(IWorldSystem* system);
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T& GetOrAddSystem(int order, Args&&... args) {
        if (T* t = GetSystem<T>()) return *t;
        return static_cast<T&>(*AddSystem(std::make_unique<T>(std::forward<Args>(args)...), order));
    }

    // Application events to every awoken component of active objects.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    RoutineScheduler& Routines() { return routines_; }
    InvokeScheduler& Invokes() { return invokes_; }

    // Runs one hook, logging a throw as "Exception in <Type>.<hook>: <what>".
    // Physics uses it to deliver contacts.
    template <class F>
    static void RunHook(Component& component, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogHookError(component, hook, e.what());
        } catch (...) {
            LogHookError(component, hook, "unknown exception");
        }
    }
    static void LogHookError(const Component& component, const char* hook, const char* what);

    // Timers count as due this close to their time, so five frames of 0.02f
    // complete a 0.1f wait despite float rounding.
    static constexpr double timeTolerance = 1e-5;
    // Game time as the waits measure it (double, to keep long sessions exact).
    double GameTimeNow() const;
    double UnscaledTimeNow() const { return unscaledTime_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Object;

    GameObject* NewObject(std::string name, Scene* scene, bool underConstruction);
    void RegisterComponent(Component& component);
    void SyncComponent(Component& component);
    void SyncSubtree(GameObject& root);
    void RefreshActive(GameObject& object);
    void ObjectBecameInactive(GameObject& object);
    void CollectSubtree(GameObject& root, std::vector<Ref<GameObject>>& out) const;
    void TearDownObject(GameObject& object);
    void TearDownComponent(Component& component);
    void AddRoot(Scene& scene, GameObject& object, int index = -1);
    void RemoveRoot(GameObject& object);
    void SetSceneRecursive(GameObject& object, Scene* scene);

    void RunStarts();
    template <class F>
    void RunPhase(Component::Hook hook, const char* name, F&& call);
    void UnlistComponent(Component& component);
    void FixedStep();
    void ProcessDestroys();
    void Compact();

    struct PendingDestroy {
        Ref<Object> target;
        double due = 0.0;
    };
    struct SystemEntry {
        std::unique_ptr<IWorldSystem> system;
        int order = 0;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Per frame hook, in creation order; holes until Compact.
    std::array<std::vector<Component*>, Component::FrameHookCount> hookLists_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loadedScenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    std::vector<SystemEntry> systems_;
    std::vector<std::unique_ptr<IWorldSystem>> removedSystems_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::unique_ptr<IClock> clock_;
    double lastClock_ = -1.0;
    double clockStart_ = -1.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    double accumulator_ = 0.0;
    long long fixedSteps_ = 0;
    int nextSceneHandle_ = 1;
    bool holesInObjects_ = false;
    bool holesInComponents_ = false;
    bool tearingDownWorld_ = false;
};

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    World* world = World::Current();
    if (!world) return nullptr;
    T* found = nullptr;
    world->ForEachGameObject([&](GameObject& o) {
        if (found || o.IsUnderConstruction() || (!includeInactive && !o.IsActiveInHierarchy())) return;
        found = o.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    World* world = World::Current();
    if (!world) return result;
    world->ForEachGameObject([&](GameObject& o) {
        if (o.IsUnderConstruction() || (!includeInactive && !o.IsActiveInHierarchy())) return;
        for (T* t : o.GetComponents<T>()) result.push_back(t);
    });
    return result;
}

} // namespace engine
