/*
 * Builds a controller from JSON by descending through layers, states, transitions and conditions,
 * checking each piece as it is read. Names are turned into vector indices along the way, so
 * parameters are read before the layers, and all states of a layer before its transitions. The
 * readers share one error string: the innermost one writes the fault and callers further out put
 * their own place in front of it. The first fault stops the load, and the half-built controller is
 * dropped instead of returned.
 */
#include "engine/animation/AnimatorController.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "engine/animation/Animator.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Returns false so that a reader can report and leave in one statement. The text is complete
// before the old error is overwritten, which lets callers build on the inner message, giving for
// example: layer "Base Layer": state "Idle": transition to "Jump": condition on unknown parameter
// "Go".
bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// A missing key fails only when required; otherwise out keeps its value. A key that is present
// must hold non-empty text either way.
bool ReadText(const Json& json, const char* key, std::string& out, std::string& error, bool required) {
    auto it = json.find(key);
    if (it == json.end()) return required ? Fail(error, std::string("missing \"") + key + "\"") : true;
    if (!it->is_string() || it->get<std::string>().empty())
        return Fail(error, std::string("\"") + key + "\" must be non-empty text");
    out = it->get<std::string>();
    return true;
}

// A missing key counts as success and leaves out untouched, so the default member values of the
// structs double as the defaults of the format.
bool ReadNumber(const Json& json, const char* key, float& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    // The value is checked as a double before it is narrowed, because a double beyond the float
    // range has no usable float value. For example 1e39 is refused, as the largest float is about
    // 3.4e38. The type test comes first since get would throw on text.
    if (!it->is_number() || !std::isfinite(it->get<double>()) ||
        std::abs(it->get<double>()) > std::numeric_limits<float>::max())
        return Fail(error, std::string("\"") + key + "\" must be a finite number");
    out = it->get<float>();
    return true;
}

bool ReadBool(const Json& json, const char* key, bool& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_boolean()) return Fail(error, std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
}

// Fills in one parameter. Only the default member matching the type is written, and the others
// keep their initial values. Once the name is known, it is put in front of later errors.
bool ReadParameter(const Json& json, AnimatorControllerParameter& p, std::string& error) {
    if (!json.is_object()) return Fail(error, "a parameter must be an object");
    if (!ReadText(json, "name", p.name, error, true)) return false;
    std::string type;
    if (!ReadText(json, "type", type, error, true)) return Fail(error, "parameter \"" + p.name + "\": " + error);
    if (type == "Float") p.type = AnimatorControllerParameterType::Float;
    else if (type == "Int") p.type = AnimatorControllerParameterType::Int;
    else if (type == "Bool") p.type = AnimatorControllerParameterType::Bool;
    else if (type == "Trigger") p.type = AnimatorControllerParameterType::Trigger;
    else return Fail(error, "parameter \"" + p.name + "\" has unknown type \"" + type + "\"");
    // Stored here so that the FindParameter overload taking a hash can compare integers without
    // hashing each name again.
    p.nameHash = Animator::StringToHash(p.name);
    auto def = json.find("default");
    if (def == json.end()) return true;
    switch (p.type) {
    case AnimatorControllerParameterType::Float:
        if (!ReadNumber(json, "default", p.defaultFloat, error)) return Fail(error, "parameter \"" + p.name + "\": " + error);
        break;
    case AnimatorControllerParameterType::Int:
        // is_number_integer must come first, since get throws on a non-number and would cut a
        // fraction. The value is read as long long so that the range can be tested before
        // narrowing: 2147483648 is refused, where a plain int could not hold it. A default written
        // as 3.0 is refused too, because JSON parsing stores it as a floating-point number.
        if (!def->is_number_integer() || def->get<long long>() < std::numeric_limits<int>::min() ||
            def->get<long long>() > std::numeric_limits<int>::max())
            return Fail(error, "parameter \"" + p.name + "\": \"default\" must be a 32-bit whole number");
        p.defaultInt = def->get<int>();
        break;
    case AnimatorControllerParameterType::Bool:
    case AnimatorControllerParameterType::Trigger:
        if (!ReadBool(json, "default", p.defaultBool, error)) return Fail(error, "parameter \"" + p.name + "\": " + error);
        break;
    }
    return true;
}

// Reads one condition and checks that its mode fits the parameter's type. The controller is still
// being built here, but its parameter list is already complete, so the index stored in the
// condition stays right as long as that list is not reordered.
bool ReadCondition(const Json& json, const AnimatorController& controller, AnimatorCondition& c, std::string& error) {
    if (!json.is_object()) return Fail(error, "a condition must be an object");
    if (!ReadText(json, "parameter", c.parameter, error, true)) return false;
    c.parameterIndex = controller.FindParameter(c.parameter);
    if (c.parameterIndex < 0) return Fail(error, "condition on unknown parameter \"" + c.parameter + "\"");
    std::string mode;
    if (!ReadText(json, "mode", mode, error, true)) return false;
    if (mode == "If") c.mode = AnimatorConditionMode::If;
    else if (mode == "IfNot") c.mode = AnimatorConditionMode::IfNot;
    else if (mode == "Greater") c.mode = AnimatorConditionMode::Greater;
    else if (mode == "Less") c.mode = AnimatorConditionMode::Less;
    else if (mode == "Equals") c.mode = AnimatorConditionMode::Equals;
    else if (mode == "NotEqual") c.mode = AnimatorConditionMode::NotEqual;
    else return Fail(error, "unknown condition mode \"" + mode + "\"");
    const auto type = controller.parameters[static_cast<std::size_t>(c.parameterIndex)].type;
    const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool needsFlag = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
    // Flags (Bool, Trigger) go with If and IfNot, numbers (Float, Int) with the four comparisons.
    // "Greater" on a Bool gives flag true and needsFlag false, so it is refused; "If" on a Float
    // fails the other way round.
    if (flag != needsFlag) return Fail(error, "condition \"" + mode + "\" does not suit parameter \"" + c.parameter + "\"");
    // The check above lets this pair through, because a trigger counts as a flag and IfNot is a
    // flag mode.
    if (type == AnimatorControllerParameterType::Trigger && c.mode == AnimatorConditionMode::IfNot)
        return Fail(error, "trigger \"" + c.parameter + "\" can only be tested with \"If\"");
    return ReadNumber(json, "threshold", c.threshold, error);
}

// The index equals the state's place in the "states" list. ReadLayer uses the same search to find
// duplicates, to resolve transition targets and to look up the default state.
int FindStateByName(const AnimatorControllerLayer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Reads one transition, for a state's own list and for "anyState" alike. The layer must already
// hold all its states, because the target name is resolved to an index at once.
bool ReadTransition(const Json& json, const AnimatorController& controller, const AnimatorControllerLayer& layer,
                    AnimatorStateTransition& t, std::string& error) {
    if (!json.is_object()) return Fail(error, "a transition must be an object");
    std::string to;
    if (!ReadText(json, "to", to, error, true)) return false;
    t.destinationState = FindStateByName(layer, to);
    if (t.destinationState < 0) return Fail(error, "transition to unknown state \"" + to + "\"");
    // Optional settings, each keeping its struct default when absent: exitTime 0.75, duration 0,
    // offset 0, canTransitionToSelf true. The chain stops at the first bad value, so error
    // describes that one.
    if (!ReadBool(json, "hasExitTime", t.hasExitTime, error) || !ReadNumber(json, "exitTime", t.exitTime, error) ||
        !ReadNumber(json, "duration", t.duration, error) || !ReadNumber(json, "offset", t.offset, error) ||
        !ReadBool(json, "canTransitionToSelf", t.canTransitionToSelf, error))
        return Fail(error, "transition to \"" + to + "\": " + error);
    if (t.exitTime < 0.0f) return Fail(error, "transition to \"" + to + "\": \"exitTime\" must not be negative");
    if (auto conditions = json.find("conditions"); conditions != json.end()) {
        if (!conditions->is_array()) return Fail(error, "transition to \"" + to + "\": \"conditions\" must be a list");
        for (const auto& c : *conditions) {
            AnimatorCondition condition;
            if (!ReadCondition(c, controller, condition, error)) return Fail(error, "transition to \"" + to + "\": " + error);
            t.conditions.push_back(std::move(condition));
        }
    }
    // Such a transition would be taken on every frame.
    if (t.conditions.empty() && !t.hasExitTime)
        return Fail(error, "transition to \"" + to + "\" needs a condition or an exit time");
    return true;
}

// A clip can be given in three ways: absent or null leaves out null and makes an empty state, text
// is a path loaded through Resources, and anything else is handed to AnimationClip::FromJson
// together with the state's short name.
bool ReadClip(const Json& json, const std::string& stateShortName, std::shared_ptr<AnimationClip>& out,
              std::string& error) {
    auto clip = json.find("clip");
    if (clip == json.end() || clip->is_null()) return true;
    if (clip->is_string()) {
        out = Resources::Load<AnimationClip>(clip->get<std::string>());
        if (!out) return Fail(error, "clip \"" + clip->get<std::string>() + "\" could not be loaded");
        return true;
    }
    out = AnimationClip::FromJson(*clip, stateShortName, error);
    return out != nullptr;
}

// Works in two passes over the states, then reads "anyState" and the default state. The flag first
// only picks the default weight. The layer is filled in place and is left incomplete on failure,
// so the caller must discard it then.
bool ReadLayer(const Json& json, const AnimatorController& controller, bool first, AnimatorControllerLayer& layer,
               std::string& error) {
    if (!json.is_object()) return Fail(error, "a layer must be an object");
    if (!ReadText(json, "name", layer.name, error, true)) return false;
    const std::string where = "layer \"" + layer.name + "\": ";
    // Set before ReadNumber, which leaves it alone when "weight" is absent. The range check below
    // then covers both the default and an authored value.
    layer.defaultWeight = first ? 1.0f : 0.0f;
    if (!ReadNumber(json, "weight", layer.defaultWeight, error)) return Fail(error, where + error);
    if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f) return Fail(error, where + "weight must be 0 to 1");
    const Json none = Json::array();
    auto states = json.find("states");
    if (states != json.end() && !states->is_array()) return Fail(error, where + "\"states\" must be a list");
    // A reference, so the list isn't copied. The empty array needs a name of its own because it
    // has to live as long as this reference; with it, a layer without "states" simply skips both
    // loops.
    const Json& stateList = states == json.end() ? none : *states;
    // Names first, so transitions may point at states further down.
    for (const auto& s : stateList) {
        AnimatorState state;
        if (!s.is_object()) return Fail(error, where + "a state must be an object");
        if (!ReadText(s, "name", state.name, error, true)) return Fail(error, where + error);
        // The current state isn't in the layer yet, so a match can only be an earlier one. Unique
        // names keep every transition target unambiguous. Short names are not compared:
        // "Jump.Land" and "Fall.Land" may share a layer.
        if (FindStateByName(layer, state.name) >= 0) return Fail(error, where + "two states named \"" + state.name + "\"");
        // For "Jump.Airtime" the last dot is at 4, so the short name is the text from 5 on,
        // "Airtime". A name without a dot is its own short name. "Jump." would leave nothing after
        // the dot and is refused below.
        const auto dot = state.name.rfind('.');
        state.shortName = dot == std::string::npos ? state.name : state.name.substr(dot + 1);
        if (state.shortName.empty()) return Fail(error, where + "state \"" + state.name + "\" has no short name");
        state.fullPath = layer.name + "." + state.name;
        state.shortNameHash = Animator::StringToHash(state.shortName);
        state.nameHash = Animator::StringToHash(state.name);
        state.fullPathHash = Animator::StringToHash(state.fullPath);
        if (!ReadNumber(s, "speed", state.speed, error) || !ReadClip(s, state.shortName, state.motion, error))
            return Fail(error, where + "state \"" + state.name + "\": " + error);
        layer.states.push_back(std::move(state));
    }
    // The first pass added exactly one state per list entry or returned, so index i means the same
    // state in both lists. Adding transitions doesn't resize layer.states, so the indices found by
    // ReadTransition stay valid.
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const Json& s = stateList[i];
        auto transitions = s.find("transitions");
        if (transitions == s.end()) continue;
        const std::string at = where + "state \"" + layer.states[i].name + "\": ";
        if (!transitions->is_array()) return Fail(error, at + "\"transitions\" must be a list");
        for (const auto& t : *transitions) {
            AnimatorStateTransition transition;
            if (!ReadTransition(t, controller, layer, transition, error)) return Fail(error, at + error);
            layer.states[i].transitions.push_back(std::move(transition));
        }
    }
    if (auto any = json.find("anyState"); any != json.end()) {
        if (!any->is_array()) return Fail(error, where + "\"anyState\" must be a list");
        for (const auto& t : *any) {
            AnimatorStateTransition transition;
            if (!ReadTransition(t, controller, layer, transition, error)) return Fail(error, where + "AnyState: " + error);
            layer.anyStateTransitions.push_back(std::move(transition));
        }
    }
    // The first state listed is the default, or -1 for a layer without states. An explicit
    // "defaultState" replaces it and must name a state of this layer, so giving one on an empty
    // layer is an error.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    if (json.contains("defaultState")) {
        std::string name;
        if (!ReadText(json, "defaultState", name, error, true)) return Fail(error, where + error);
        layer.defaultState = FindStateByName(layer, name);
        if (layer.defaultState < 0) return Fail(error, where + "unknown default state \"" + name + "\"");
    }
    return true;
}

} // namespace

AnimatorController::~AnimatorController() = default;

// Needs an object owned by a shared_ptr, as FromJson creates it; shared_from_this throws
// std::bad_weak_ptr on one that isn't.
std::shared_ptr<const AnimatorController> AnimatorController::GetController() const { return shared_from_this(); }

// A plain controller replaces nothing. This ends the chain of lookups that
// AnimatorOverrideController::ResolveClip passes down.
std::shared_ptr<AnimationClip> AnimatorController::ResolveClip(const std::shared_ptr<AnimationClip>& original) const {
    return original;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Scans in list order and returns the first parameter with this hash. The value compared is the
// one ReadParameter stored, so a parameter added by hand needs its nameHash set to be found here.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Reads the parameters first, since conditions in the layers are resolved against them.
// "parameters" may be left out, but at least one layer is required.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& json,
                                                                 const std::string& name, std::string& error) {
    if (!json.is_object()) {
        error = "a controller must be an object";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    if (auto parameters = json.find("parameters"); parameters != json.end()) {
        if (!parameters->is_array()) {
            error = "\"parameters\" must be a list";
            return nullptr;
        }
        for (const auto& p : *parameters) {
            AnimatorControllerParameter parameter;
            if (!ReadParameter(p, parameter, error)) return nullptr;
            // Checked before the parameter is added, so it can't match itself. Conditions refer to
            // parameters by name, and a second one of the same name would never be found.
            if (controller->FindParameter(parameter.name) >= 0) {
                error = "two parameters named \"" + parameter.name + "\"";
                return nullptr;
            }
            controller->parameters.push_back(std::move(parameter));
        }
    }
    auto layers = json.find("layers");
    if (layers == json.end() || !layers->is_array() || layers->empty()) {
        error = "\"layers\" must be a list of at least one layer";
        return nullptr;
    }
    std::set<std::string> layerNames;
    for (const auto& l : *layers) {
        AnimatorControllerLayer layer;
        // controller->layers is still empty for the first layer alone, which is how that one gets
        // the default weight of 1.
        if (!ReadLayer(l, *controller, controller->layers.empty(), layer, error)) return nullptr;
        if (!layerNames.insert(layer.name).second) {
            error = "two layers named \"" + layer.name + "\"";
            return nullptr;
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(std::string_view text, const std::string& name,
                                                                     std::string& error) {
    // The false argument turns off exceptions: bad input yields a discarded value, which must be
    // tested before use.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    return FromJson(json, name, error);
}

} // namespace engine
