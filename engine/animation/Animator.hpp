#pragma once
// Plays a RuntimeAnimatorController on its object: keeps the parameter
// values, each layer's current state and time, takes transitions and fires
// the clips' events. Advanced once a frame by the AnimationWorldSystem (after
// Update, before LateUpdate) with the scaled frame time.
//
// Per layer and frame: time moves by deltaTime * speed * state speed /
// length, the events crossed fire in time order (on every loop of a looping
// state; each once), then at most one transition is taken: "AnyState" ones
// first, then the state's own in order. The new state starts at its offset
// on the next frame; triggers its conditions test are consumed. Events fire
// on layer 0 and on layers of weight above 0, only while time runs forward.
//
// Setting `runtimeAnimatorController` (or changing it from content) rebinds
// at the next use: parameters back to their defaults, every layer back to
// its default state. Disabling the animator does the same unless
// `keepAnimatorStateOnDisable` is set. Play and CrossFade switch at once.

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/OperationArgument.hpp"
#include "engine/animation/AnimationEvent.hpp"
#include "engine/animation/AnimatorControllerParameter.hpp"
#include "engine/animation/AnimatorStateInfo.hpp"
#include "engine/animation/RuntimeAnimatorController.hpp"

namespace engine {

class AnimatorController;
struct AnimatorState;
struct AnimatorStateTransition;

// Normal: game time, stopped by a time scale of 0. UnscaledTime: real time
// (screens that animate while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    static constexpr float keepTime = -std::numeric_limits<float>::infinity();
    // Loops of one state whose events fire in a single frame at most.
    static constexpr int maxLoopsPerFrame = 64;

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    bool applyRootMotion = false;
    // Playback rate of every layer; 0 freezes time (transitions are still taken).
    float speed = 1.0f;
    bool keepAnimatorStateOnDisable = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // "SetTrigger" and "ResetTrigger" (text) are callable by name, so buttons can drive screens.
    Animator();

    // Stable 32-bit hash of a name (CRC-32 of its UTF-8 bytes).
    static int StringToHash(std::string_view name);

    void Awake() override;
    void OnDisable() override;

    // A controller with its state machine is bound.
    bool IsInitialized();
    // Parameters back to their defaults and every layer to its default state.
    void Rebind();
    // Moves the state machine on by `deltaTime` seconds (the frame system calls it).
    void Advance(float deltaTime);

    // Unknown names, wrong types and a missing controller are logged once per animator.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int id);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name);
    int GetInteger(int id);
    // Also sets or clears a trigger.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name);
    bool GetBool(int id);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int GetParameterCount();
    std::vector<AnimatorControllerParameter> GetParameters();
    AnimatorControllerParameter GetParameter(int index);

    // The state by short name, "Layer.State" or the name as written; layer -1
    // is the first layer that has it. keepTime: stay at the current time when
    // it is already playing, else start at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = keepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = keepTime);
    // Switches at once, like Play (no blending).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = keepTime);
    bool HasState(int layer, int stateNameHash);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    int GetLayerCount();
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName);
    std::string GetLayerName(int layer);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // Delivers an event as a clip would: to every component of the object that
    // registered `functionName`. No receiver is logged once per name.
    void FireEvent(std::string_view functionName, const OperationArgument& argument = {});

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRuntime {
        int state = -1;
        float normalizedTime = 0.0f;
        float weight = 0.0f;
        // The next advance also fires events lying exactly at the start time.
        bool justEntered = true;
    };

    void Sync();
    void ResetState();
    void ReportOnce(const std::string& key, LogSeverity severity, const std::string& text);
    void WarnOnce(const std::string& key, const std::string& text);
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType wanted, bool flagKind);
    int ParameterIndex(int id, AnimatorControllerParameterType wanted, bool flagKind);
    int CheckParameter(int index, std::string_view label, AnimatorControllerParameterType wanted, bool flagKind);
    bool ValidLayer(int layer);
    int FindState(int layer, int hash) const;
    void PlayResolved(int layer, int state, float normalizedTime);
    void EnterState(int layer, int state, float normalizedTime);
    float StateLength(const AnimatorState& state) const;
    bool FireClipEvents(int layer, float from, float to, bool inclusive);
    void DeliverEvent(const AnimationEvent& event, const std::string& clipName);
    bool ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& state, float from, float to,
                         bool inclusive) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void TakeTransitions(int layer, float from, float to, bool inclusive);

    std::shared_ptr<RuntimeAnimatorController> bound_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerRuntime> layers_;
    // Bumped whenever a layer changes state or the animator rebinds, so event
    // delivery can tell that a handler moved the state machine.
    unsigned long long generation_ = 0;
    std::set<std::string> warned_;
};

} // namespace engine
