#pragma once
// A part of a GameObject. Carries every lifecycle and contact hook (each empty
// here; a subclass override replaces it and the base runs only when the
// override calls it), and the registry of operations callable by name.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.hpp"
#include "engine/OperationArgument.hpp"
#include "engine/OperationParameter.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class Collision2D;
class Collider;

class Component : public Object {
public:
    Component();
    ~Component() override;

    // Set by the engine when the component is added; never null afterwards.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    // Once, when the object is first active (at creation, instantiation or
    // first activation), whether or not the component is enabled.
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Once, before the component's first FixedUpdate or Update.
    virtual void Start() {}
    // Every fixed physics step, before the physics simulation.
    virtual void FixedUpdate() {}
    // Every frame, after the fixed steps.
    virtual void Update() {}
    // Every frame, after Update, routines, Invoke timers and frame systems.
    virtual void LateUpdate() {}
    // Each time an enabled component stops being active (disable, deactivate, destroy).
    virtual void OnDisable() {}
    // When the component or its object is removed, if it had been awoken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // 2D contacts, delivered by the 2D physics right after its step.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(Collision2D& collision) { (void)collision; }
    // 3D trigger contacts, delivered by the 3D physics right after its step.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    // Plain components are always enabled; Behaviour has a switch.
    virtual bool IsEnabled() const { return true; }
    World& GetWorld() const;
    // Class name without namespaces ("PlayerController"), for log lines.
    std::string GetTypeName() const;
    const std::string& GetName() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Named operations: the allow-list for Invoke, animation events, SendMessage
    // and authored widget calls. Registering a name again replaces it. An
    // operation without a parameter, or one reading the OperationArgument
    // itself, takes any argument; a typed one (see OperationParameter.hpp)
    // takes only its kind.
    using Operation = std::function<void(const OperationArgument&)>;
    void RegisterOperation(std::string name, std::function<void()> operation);
    void RegisterOperation(std::string name, Operation operation);
    template <TypedOperation F>
    void RegisterOperation(std::string name, F operation) {
        using P = OperationParameter<OperationParameterType<F>>;
        AddOperation(std::move(name), P::kind,
                     [op = std::move(operation)](const OperationArgument& a) { op(P::From(a)); });
    }
    bool HasOperation(std::string_view name) const;
    // The parameter kind of a typed operation; None for one that takes any argument (or an unknown name).
    OperationArgument::Kind GetOperationParameter(std::string_view name) const;
    // Runs a registered operation (a throw is logged). An argument the operation does
    // not take is logged and the call skipped. False when the name is unknown.
    bool CallOperation(std::string_view name, const OperationArgument& argument = {});

    // True while the component has had OnEnable without a matching OnDisable.
    bool IsEnableNotified() const { return enableNotified_; }
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // Hooks the engine calls only on components whose class overrides them:
    // the world keeps a list per frame hook (most components have no
    // FixedUpdate or LateUpdate), the 2D physics skips the empty contact hooks.
    enum Hook : unsigned {
        FixedUpdateHook,
        UpdateHook,
        LateUpdateHook,
        TriggerEnter2DHook,
        TriggerStay2DHook,
        TriggerExit2DHook,
        CollisionEnter2DHook,
        CollisionStay2DHook,
        CollisionExit2DHook,
        HookCount
    };
    static constexpr unsigned FrameHookCount = LateUpdateHook + 1;
    // False when the class keeps the empty base hook.
    bool Overrides(Hook hook) const { return (hooks_ & (1u << hook)) != 0; }

private:
    friend class World;
    friend class GameObject;
    struct NamedOperation {
        std::string name;
        OperationArgument::Kind parameter;
        Operation run;
    };
    void AddOperation(std::string name, OperationArgument::Kind parameter, Operation operation);
    const NamedOperation* FindOperation(std::string_view name) const;

    std::vector<NamedOperation> operations_;

    // The hooks a component's class overrides; an override out of reach
    // (private, overloaded) counts as one.
    template <class T>
    static constexpr unsigned HooksOf() {
        unsigned hooks = 0;
#define WRENFALL_OWN_HOOK(name, hook, type)                                                  \
        if constexpr (!requires { &T::name; }) hooks |= 1u << hook;                          \
        else if constexpr (!std::is_same_v<decltype(&T::name), type>) hooks |= 1u << hook;
        WRENFALL_OWN_HOOK(FixedUpdate, FixedUpdateHook, void (Component::*)())
        WRENFALL_OWN_HOOK(Update, UpdateHook, void (Component::*)())
        WRENFALL_OWN_HOOK(LateUpdate, LateUpdateHook, void (Component::*)())
        WRENFALL_OWN_HOOK(OnTriggerEnter2D, TriggerEnter2DHook, void (Component::*)(Collider2D&))
        WRENFALL_OWN_HOOK(OnTriggerStay2D, TriggerStay2DHook, void (Component::*)(Collider2D&))
        WRENFALL_OWN_HOOK(OnTriggerExit2D, TriggerExit2DHook, void (Component::*)(Collider2D&))
        WRENFALL_OWN_HOOK(OnCollisionEnter2D, CollisionEnter2DHook, void (Component::*)(Collision2D&))
        WRENFALL_OWN_HOOK(OnCollisionStay2D, CollisionStay2DHook, void (Component::*)(Collision2D&))
        WRENFALL_OWN_HOOK(OnCollisionExit2D, CollisionExit2DHook, void (Component::*)(Collision2D&))
#undef WRENFALL_OWN_HOOK
        return hooks;
    }

    // Every hook, until AddComponent knows the class.
    unsigned hooks_ = (1u << HookCount) - 1;
    // Place in the world's list of each frame hook.
    std::array<std::size_t, FrameHookCount> hookIndex_{static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                                        static_cast<std::size_t>(-1)};
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace engine
