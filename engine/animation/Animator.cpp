/*
 * Drives one state machine per layer from a shared set of parameter values. values_ and layers_
 * run parallel to the bound controller's parameters and layers, so an index found in the
 * controller is used directly on them. Calls that use this state go through Sync, which rebinds
 * when the assigned controller has changed. Advance then moves each layer's time, fires the clip
 * events crossed and looks for a transition. Event handlers can call back into the animator
 * meanwhile; generation_ shows that they entered a state or caused a reset.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/AnimationWorldSystem.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {

// Builds the usual reflected CRC-32 table: entry i is the byte i after eight shifts, with the
// polynomial folded in whenever a 1 bit drops out.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Built at compile time, so StringToHash already works while static objects are being initialised.
constexpr std::array<std::uint32_t, 256> crcTable = MakeCrcTable();

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

const auto updateModes = RegisterEnum<AnimatorUpdateMode>(
    {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
const auto registration = Register<Animator>("Animator")
                              .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
                              .Field("applyRootMotion", &Animator::applyRootMotion)
                              .Field("speed", &Animator::speed)
                              .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
                              .Field("updateMode", &Animator::updateMode);

} // namespace

// Starts and ends with inverted bits, as standard CRC-32 does, so ids can be computed by other
// tools. "123456789" gives 0xCBF43926, which as an int is -873187034: a negative id is valid and
// must not be taken for "not found".
int Animator::StringToHash(std::string_view name) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = crcTable[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

Animator::Animator() {
    RegisterOperation("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
    RegisterOperation("ResetTrigger", [this](const std::string& name) { ResetTrigger(name); });
}

void Animator::Awake() {
    AnimationWorldSystem::For(GetWorld()).Register(*this);
    Sync();
}

void Animator::OnDisable() {
    if (keepAnimatorStateOnDisable) return;
    // Binds first, so the reset uses the controller assigned now and not one replaced since the
    // last use.
    Sync();
    ResetState();
}

bool Animator::IsInitialized() {
    Sync();
    return controller_ != nullptr;
}

// Compares the asset and also the state machine it hands out, because the same asset may later
// return another one. A change discards all parameter values, so a SetFloat made before assigning
// a new controller is lost. controller_ can only be non-null when bound_ is, which lets the state
// code use bound_ without a test.
void Animator::Sync() {
    auto controller = runtimeAnimatorController ? runtimeAnimatorController->GetController() : nullptr;
    if (runtimeAnimatorController == bound_ && controller == controller_) return;
    bound_ = runtimeAnimatorController;
    controller_ = std::move(controller);
    ResetState();
}

void Animator::ResetState() {
    // Counted before the null test, so a running event delivery notices the reset even when the
    // controller was taken away.
    ++generation_;
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    for (const AnimatorControllerLayer& l : controller_->layers) {
        // A new LayerRuntime begins at time 0 with justEntered set. A negative default state
        // leaves the layer idle, and Advance skips it.
        LayerRuntime layer;
        layer.state = l.defaultState;
        layer.weight = l.defaultWeight;
        layers_.push_back(layer);
    }
}

void Animator::Rebind() {
    Sync();
    ResetState();
}

// The key decides what counts as the same message, not the text. warned_ is kept across rebinds,
// so a problem logged under one controller stays quiet under the next.
void Animator::ReportOnce(const std::string& key, LogSeverity severity, const std::string& text) {
    if (!warned_.insert(key).second) return;
    Debug::Write(severity, "Animator on \"" + GetName() + "\": " + text);
}

void Animator::WarnOnce(const std::string& key, const std::string& text) {
    ReportOnce(key, LogSeverity::Warning, text);
}

// ---- parameters

int Animator::CheckParameter(int index, std::string_view label, AnimatorControllerParameterType wanted,
                             bool flagKind) {
    // Needs a bound controller; both ParameterIndex overloads test that first. A negative index
    // means the lookup found nothing.
    if (index < 0) {
        WarnOnce("parameter:" + std::string(label), "Parameter '" + std::string(label) + "' does not exist.");
        return -1;
    }
    const auto type = controller_->parameters[static_cast<std::size_t>(index)].type;
    // With flagKind, Bool and Trigger are interchangeable: GetBool may read a Trigger. Without it
    // the type must match exactly, so SetTrigger on a Bool is refused and logged.
    const bool fits = flagKind ? type == AnimatorControllerParameterType::Bool ||
                                     type == AnimatorControllerParameterType::Trigger
                               : type == wanted;
    if (!fits) {
        WarnOnce("type:" + std::string(label), "Parameter '" + std::string(label) + "' is a " + TypeName(type) +
                                                   ", not a " + TypeName(wanted) + ".");
        return -1;
    }
    return index;
}

// Syncs before the lookup, so the index returned fits the current values_. On -1 the setters do
// nothing and the getters return 0 or false.
int Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType wanted, bool flagKind) {
    Sync();
    if (!controller_) {
        WarnOnce("controller", "Animator is not playing an AnimatorController");
        return -1;
    }
    return CheckParameter(controller_->FindParameter(name), name, wanted, flagKind);
}

int Animator::ParameterIndex(int id, AnimatorControllerParameterType wanted, bool flagKind) {
    Sync();
    if (!controller_) {
        WarnOnce("controller", "Animator is not playing an AnimatorController");
        return -1;
    }
    return CheckParameter(controller_->FindParameter(id), "Hash " + std::to_string(id), wanted, flagKind);
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Float, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
void Animator::SetFloat(int id, float value) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Float, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Int, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
void Animator::SetInteger(int id, int value) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Int, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
int Animator::GetInteger(int id) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, true);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
void Animator::SetBool(int id, bool value) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Bool, true);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(int id) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
// Sets a flag, not a counter: two calls before a transition consumes it cause one transition. It
// stays set across frames until it is consumed, cleared or reset.
void Animator::SetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::SetTrigger(int id) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Trigger, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
void Animator::ResetTrigger(int id) {
    int i = ParameterIndex(id, AnimatorControllerParameterType::Trigger, false);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

int Animator::GetParameterCount() {
    Sync();
    return controller_ ? static_cast<int>(controller_->parameters.size()) : 0;
}

// Returns a copy of the declarations, whose values are the defaults. Current values come from
// GetFloat, GetInteger and GetBool.
std::vector<AnimatorControllerParameter> Animator::GetParameters() {
    Sync();
    return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

AnimatorControllerParameter Animator::GetParameter(int index) {
    // GetParameterCount also syncs and gives 0 without a controller, so controller_ is not read
    // below in that case.
    if (index < 0 || index >= GetParameterCount()) {
        WarnOnce("parameterIndex:" + std::to_string(index), "Invalid parameter index " + std::to_string(index));
        return {};
    }
    return controller_->parameters[static_cast<std::size_t>(index)];
}

// ---- layers and states

bool Animator::ValidLayer(int layer) {
    // Syncs before the range test. Once this returns true, the index is good for both layers_ and
    // the controller's layers.
    Sync();
    if (!controller_) {
        WarnOnce("controller", "Animator is not playing an AnimatorController");
        return false;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        WarnOnce("layer:" + std::to_string(layer), "Invalid Layer Index '" + std::to_string(layer) + "'");
        return false;
    }
    return true;
}

int Animator::GetLayerCount() {
    Sync();
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) {
    Sync();
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) {
    return ValidLayer(layer) ? controller_->layers[static_cast<std::size_t>(layer)].name : std::string();
}

float Animator::GetLayerWeight(int layer) {
    return ValidLayer(layer) ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN is refused here because std::clamp would let it through. Other values are limited, so
    // 1.5 is stored as 1.
    if (!ValidLayer(layer) || std::isnan(weight)) return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Takes the first state, in list order, for which one of the three hashes matches. It neither
// syncs nor checks the layer, so callers must do both first.
int Animator::FindState(int layer, int hash) const {
    const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash || states[i].nameHash == hash)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateNameHash) {
    return ValidLayer(layer) && FindState(layer, stateNameHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Sync();
    if (!controller_) {
        WarnOnce("controller", "Animator is not playing an AnimatorController");
        return;
    }
    // States are matched by hash alone; the text is kept only for the warning.
    const int hash = StringToHash(stateName);
    // Only -1 means a search through all layers; other negative numbers are rejected as invalid.
    // The search stops at the first layer that has the state, so one call changes one layer at
    // most.
    if (layer != -1 && !ValidLayer(layer)) return;
    const int first = layer == -1 ? 0 : layer;
    const int last = layer == -1 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const int state = FindState(l, hash);
        if (state >= 0) {
            PlayResolved(l, state, normalizedTime);
            return;
        }
    }
    WarnOnce("state:" + std::string(stateName), "Animator.Play: State could not be found: \"" +
                                                    std::string(stateName) + "\"");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Sync();
    if (!controller_) {
        WarnOnce("controller", "Animator is not playing an AnimatorController");
        return;
    }
    if (layer != -1 && !ValidLayer(layer)) return;
    const int first = layer == -1 ? 0 : layer;
    const int last = layer == -1 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const int state = FindState(l, stateNameHash);
        if (state >= 0) {
            PlayResolved(l, state, normalizedTime);
            return;
        }
    }
    WarnOnce("state:#" + std::to_string(stateNameHash),
             "Animator.Play: State could not be found: hash " + std::to_string(stateNameHash));
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    (void)normalizedTransitionDuration;
    // The offset is passed on as the start time, so with the default keepTime a state that is
    // already playing is left untouched.
    Play(stateName, layer, normalizedTimeOffset);
}

// Negative infinity is keepTime: the playing state carries on, without a new entry or a generation
// change. A finite time always enters the state again, even the current one. NaN and positive
// infinity restart it at 0.
void Animator::PlayResolved(int layer, int state, float normalizedTime) {
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (layers_[static_cast<std::size_t>(layer)].state == state) return;
        normalizedTime = 0.0f;
    } else if (!std::isfinite(normalizedTime)) {
        normalizedTime = 0.0f;
    }
    EnterState(layer, state, normalizedTime);
}

// Shared by Play and the transitions. justEntered lets an event lying exactly at the start time
// fire, and the new generation stops an event delivery still running for the old state.
void Animator::EnterState(int layer, int state, float normalizedTime) {
    LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    l.state = state;
    l.normalizedTime = normalizedTime;
    l.justEntered = true;
    ++generation_;
}

// A state without a clip counts as one second long, so its normalized time still advances and exit
// times still work.
float Animator::StateLength(const AnimatorState& state) const {
    auto clip = bound_->ResolveClip(state.motion);
    return clip ? clip->length : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    if (!ValidLayer(layer)) return info;
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    if (l.state < 0) return info;
    const AnimatorState& state =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
    auto clip = bound_->ResolveClip(state.motion);
    const float length = clip ? clip->length : 1.0f;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.shortNameHash;
    info.nameHash = state.nameHash;
    info.normalizedTime = l.normalizedTime;
    // Only the state's own speed is counted, not the animator's: a 2 second clip at state speed 2
    // or -2 reports 1 second. Speed 0 reports the plain clip length to avoid dividing by zero.
    info.length = state.speed != 0.0f ? length / std::abs(state.speed) : length;
    info.loop = clip && clip->isLooping;
    info.speed = state.speed;
    return info;
}

// ---- playback

void Animator::Advance(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    Sync();
    if (!controller_) return;
    // A handler may destroy this animator, so the reference is tested before members are touched
    // again.
    Ref<Animator> self(this);
    // Handlers may swap the controller; what this frame reads stays alive.
    const auto controller = controller_;
    const auto bound = bound_;
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        LayerRuntime& l = layers_[li];
        if (l.state < 0) continue;
        const AnimatorState& state = controller->layers[li].states[static_cast<std::size_t>(l.state)];
        // Time is measured in clip lengths. With deltaTime 0.02, speed 1, state speed 2 and a 0.5
        // second clip the step is 0.08. It isn't wrapped on loops: 2.25 is a quarter into the
        // third pass.
        float step = deltaTime * speed * state.speed / StateLength(state);
        // A clip of length 0 gives infinity or NaN here; its time then stands still and its events
        // are not fired.
        if (!std::isfinite(step)) step = 0.0f;
        const float from = l.normalizedTime;
        const float to = from + step;
        const bool inclusive = l.justEntered;
        // Stored before the events fire. Written afterwards, it would overwrite the start time set
        // by a handler that calls Play.
        l.normalizedTime = to;
        // Kept while time stands still or runs backwards, so an event at the start time is still
        // due at the first forward step.
        if (step > 0.0f) l.justEntered = false;
        const auto generation = generation_;
        if (step > 0.0f && (li == 0 || l.weight > 0.0f)) {
            FireClipEvents(static_cast<int>(li), from, to, inclusive);
            if (!self) return;
            // The handler entered a state or caused a reset, so from and to may no longer describe
            // this layer. Its transitions wait for the next frame.
            if (generation_ != generation) continue;
        }
        // Reached with a step of 0 too, so conditions can still switch states while time is
        // frozen.
        TakeTransitions(static_cast<int>(li), from, to, inclusive);
    }
}

// Returns false when a handler destroyed the animator or changed its state; the remaining events
// are then dropped, as they belong to the state that was left.
bool Animator::FireClipEvents(int layer, float from, float to, bool inclusive) {
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
    const auto clip = bound_->ResolveClip(state.motion);
    if (!clip || clip->GetEvents().empty()) return true;
    // Collected first: a handler may add events to the clip.
    std::vector<const AnimationEvent*> crossed;
    // The range excludes from and includes to, so an event at a frame border fires once: at 0.5 it
    // fires in 0.4 to 0.5 but not in 0.5 to 0.6. Just after entry from counts too, otherwise an
    // event at time 0 would be missed.
    auto passes = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    const double length = clip->length;
    if (clip->isLooping) {
        double firstLoop = std::floor(static_cast<double>(from));
        const double lastLoop = std::floor(static_cast<double>(to));
        // After a very long step only the latest loops count: going from 0 to 100 starts at loop
        // 37, which leaves 64 loops.
        firstLoop = std::max(firstLoop, lastLoop - (maxLoopsPerFrame - 1));
        // Each pass shifts the events by whole loops. From 0.9 to 2.1, an event at 0.05 of the
        // clip fires at 1.05 and 2.05, one at 0.25 only at 1.25. Within a loop the clip's list
        // order is kept.
        for (double k = firstLoop; k <= lastLoop; k += 1.0)
            for (const AnimationEvent& e : clip->GetEvents())
                if (passes(k + e.time / length)) crossed.push_back(&e);
    } else {
        for (const AnimationEvent& e : clip->GetEvents())
            if (passes(e.time / length)) crossed.push_back(&e);
    }
    if (crossed.empty()) return true;
    std::vector<AnimationEvent> due;
    due.reserve(crossed.size());
    // Copied by value, since the pointers into the clip's list may dangle once a handler adds an
    // event.
    for (const AnimationEvent* e : crossed) due.push_back(*e);
    Ref<Animator> self(this);
    const auto generation = generation_;
    for (const AnimationEvent& e : due) {
        DeliverEvent(e, clip->name);
        // The reference must be tested first, because generation_ is a member of an animator that
        // may be gone.
        if (!self || generation_ != generation) return false;
    }
    return true;
}

void Animator::FireEvent(std::string_view functionName, const OperationArgument& argument) {
    AnimationEvent event;
    event.functionName = std::string(functionName);
    event.argument = argument;
    DeliverEvent(event, std::string());
}

void Animator::DeliverEvent(const AnimationEvent& event, const std::string& clipName) {
    const std::string& functionName = event.functionName;
    Ref<GameObject> owner(gameObject);
    bool received = false;
    const auto& components = gameObject->Components();
    // Walks by index and reads the size on each pass, because a handler may add or remove
    // components. The loop ends as soon as the owner is gone.
    for (std::size_t i = 0; owner && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->HasOperation(functionName)) continue;
        received = true;
        c->CallOperation(functionName, event.argument);
    }
    // If a handler destroyed the owner, received is already true, so this returns before the log
    // call uses the animator.
    if (received || event.optional) return;
    const std::string where = clipName.empty() ? std::string() : " on animation '" + clipName + "'";
    // Keyed by function name only: when two clips call the same missing operation, just the first
    // clip is named in the log.
    ReportOnce("receiver:" + functionName, LogSeverity::Error,
               "AnimationEvent '" + functionName + "'" + where + " has no receiver! Are you missing a component?");
}

// Tells whether this frame's move from from to to satisfies the exit time, counted in clip
// lengths. On a looping state it is true only in the frame that crosses the point, so conditions
// must hold in that same frame.
bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& state, float from, float to,
                               bool inclusive) const {
    const auto clip = bound_->ResolveClip(state.motion);
    const double exit = t.exitTime;
    // A held (non-looping) state stays past its exit time until the conditions allow.
    if (!clip || !clip->isLooping) return to >= exit;
    // From 1 upwards the exit time is a single point counted from time 0: 2.5 is crossed once,
    // halfway through the third loop.
    if (exit >= 1.0) return (inclusive ? exit >= from : exit > from) && exit <= to;
    // Below 1 the point recurs on every loop, and k is the first loop whose point is not before
    // from. With exit 0.75, from 1.5 and to 1.8, k is 1 and the point 1.75 is crossed.
    double k = std::ceil(static_cast<double>(from) - exit);
    // A point exactly at from belonged to the previous frame: from 1.75 the next one is 2.75.
    if (!inclusive && k + exit <= from) k += 1.0;
    // Negative k is refused, so points before time 0 don't count when a state has run backwards.
    return k >= 0.0 && k + exit <= to;
}

// All conditions must hold; a transition without conditions always passes. Each parameterIndex is
// used unchecked and must lie within the controller's parameters.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const auto index = static_cast<std::size_t>(c.parameterIndex);
        const ParameterValue& v = values_[index];
        const bool isInt = controller_->parameters[index].type == AnimatorControllerParameterType::Int;
        // Ints are compared as floats, which is exact up to 16777216; 16777217 would compare equal
        // to it.
        const float value = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.b; break;
        case AnimatorConditionMode::IfNot: holds = !v.b; break;
        case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
        case AnimatorConditionMode::Less: holds = value < c.threshold; break;
        case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Needs a layer with a current state, which Advance ensures. The first transition that passes is
// taken and the others wait, so a chain of states moves one link per frame.
void Animator::TakeTransitions(int layer, float from, float to, bool inclusive) {
    const AnimatorControllerLayer& definition = controller_->layers[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].state;
    const AnimatorState& state = definition.states[static_cast<std::size_t>(current)];
    auto take = [&](const AnimatorStateTransition& t, bool fromAnyState) {
        // Without this test an AnyState transition on a Bool that stays true would restart its own
        // destination every frame.
        if (fromAnyState && !t.canTransitionToSelf && t.destinationState == current) return false;
        // For an AnyState transition, too, the exit time is measured on the state now playing.
        if (t.hasExitTime && !ExitTimeReached(t, state, from, to, inclusive)) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are cleared only once everything has passed, so a refused transition leaves
        // them set. Values are shared by all layers: a trigger used up on layer 0 is no longer
        // seen by layer 1 in the same frame.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
                AnimatorControllerParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameterIndex)].b = false;
        EnterState(layer, t.destinationState, t.offset);
        return true;
    };
    for (const AnimatorStateTransition& t : definition.anyStateTransitions)
        if (take(t, true)) return;
    for (const AnimatorStateTransition& t : state.transitions)
        if (take(t, false)) return;
}

} // namespace engine
