/*
 * Gives the engine tests a component that logs its own life cycle, and a helper that wires it up
 * before its first hook runs. Tests hand several recorders one list and compare the combined order
 * of calls.
 */
#pragma once
// A behaviour that writes "<label>.<Hook>" into a shared list for every hook.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"

namespace enginetest {

class HookRecorder : public engine::Behaviour {
public:
    std::vector<std::string>* events = nullptr;
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        // Without a list the hooks are silently dropped, so a recorder added by a plain
        // AddComponent works too.
        if (events) events->push_back(label + "." + what);
    }
};

// Adds a recorder to `object` under construction so its Awake is recorded too.
inline HookRecorder* AddRecorder(engine::World& world, const std::string& name, std::vector<std::string>& events,
                                 bool active = true, bool enabled = true) {
    engine::GameObject* go = world.CreateUnderConstruction(name);
    auto* r = go->AddComponent<HookRecorder>();
    // List, label and both flags must be set before FinishConstruction, which is when Awake runs;
    // with active false the object is not awakened there.
    r->events = &events;
    r->label = name;
    r->SetEnabled(enabled);
    go->SetActive(active);
    world.FinishConstruction(go);
    return r;
}

inline int CountOf(const std::vector<std::string>& events, const std::string& e) {
    int n = 0;
    for (const auto& x : events)
        if (x == e) ++n;
    return n;
}

} // namespace enginetest
