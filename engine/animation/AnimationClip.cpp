/*
 * Turns JSON clip descriptions into AnimationClip objects and keeps the events of a clip sorted by
 * time. A static initialiser registers LoadClipFile for .json files; it parses a file and hands
 * the result to FromJson, which reads the clip's own fields, then passes each event through
 * ReadEvent and on to AddEvent. Failures travel back up as a false or null result with text in
 * `error`, and LoadClipFile logs it. One malformed event rejects the whole clip.
 */
#include "engine/animation/AnimationClip.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Debug.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {

std::shared_ptr<Asset> LoadClipFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The last argument turns parse exceptions off, so bad text yields a discarded value. A file
    // that cannot be opened reads as empty input and ends up there too, reported as "not valid
    // JSON".
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    std::string error;
    std::shared_ptr<AnimationClip> clip;
    if (json.is_discarded()) error = "not valid JSON";
    else clip = AnimationClip::FromJson(json, file.stem().string(), error);
    if (!clip) Debug::LogError("Animation clip \"" + file.string() + "\" could not be loaded: " + error);
    return clip;
}

// Nothing reads this constant: it exists so that its initialiser runs the registration during
// static initialisation.
const bool registered = [] {
    Resources::RegisterLoader<AnimationClip>({".json"}, &LoadClipFile);
    return true;
}();

// A missing key counts as success and leaves `out` untouched, so the caller's default stands: a
// clip without "length" keeps 1 second.
bool ReadFloat(const nlohmann::ordered_json& json, const char* key, float& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + key + "\" must be a finite number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// `length` must already be the clip's final length. On false, `event` may be partly filled and has
// to be dropped.
bool ReadEvent(const nlohmann::ordered_json& json, float length, AnimationEvent& event, std::string& error) {
    if (!json.is_object()) {
        error = "an event must be an object";
        return false;
    }
    auto function = json.find("function");
    if (function == json.end() || !function->is_string() || function->get<std::string>().empty()) {
        error = "an event needs a \"function\" name";
        return false;
    }
    event.functionName = function->get<std::string>();
    const bool hasTime = json.contains("time");
    const bool hasNormalised = json.contains("normalizedTime");
    // Equal flags mean that both keys are present or both are missing.
    if (hasTime == hasNormalised) {
        error = "event \"" + event.functionName + "\" needs exactly one of \"time\" or \"normalizedTime\"";
        return false;
    }
    float time = 0.0f;
    if (!ReadFloat(json, hasTime ? "time" : "normalizedTime", time, error)) return false;
    if (hasNormalised) time *= length;
    // The limit is a hair above the length to absorb rounding in the product above; the min below
    // then pulls such a time back to the length. In a 0.8 s clip, normalizedTime 0.5 becomes 0.4,
    // while 1.5 becomes 1.2 and is refused.
    if (time < 0.0f || time > length * (1.0f + std::numeric_limits<float>::epsilon())) {
        error = "event \"" + event.functionName + "\" lies outside the clip";
        return false;
    }
    event.time = std::min(time, length);
    // Each argument kind found overwrites event.argument and raises this count, so the check after
    // the last kind is what refuses an event with, say, both "string" and "int".
    int arguments = 0;
    if (auto s = json.find("string"); s != json.end()) {
        if (!s->is_string()) {
            error = "event \"" + event.functionName + "\": \"string\" must be text";
            return false;
        }
        event.argument = OperationArgument(s->get<std::string>());
        ++arguments;
    }
    if (auto i = json.find("int"); i != json.end()) {
        // A number written as 3.0 is not an integer to the JSON library and is refused, as is
        // 3000000000, which exceeds the int range.
        if (!i->is_number_integer() || i->get<long long>() < std::numeric_limits<int>::min() ||
            i->get<long long>() > std::numeric_limits<int>::max()) {
            error = "event \"" + event.functionName + "\": \"int\" must be a 32-bit whole number";
            return false;
        }
        event.argument = OperationArgument(i->get<int>());
        ++arguments;
    }
    if (json.contains("float")) {
        float value = 0.0f;
        if (!ReadFloat(json, "float", value, error)) return false;
        event.argument = OperationArgument(value);
        ++arguments;
    }
    if (auto b = json.find("bool"); b != json.end()) {
        if (!b->is_boolean()) {
            error = "event \"" + event.functionName + "\": \"bool\" must be true or false";
            return false;
        }
        event.argument = OperationArgument(b->get<bool>());
        ++arguments;
    }
    if (auto o = json.find("optional"); o != json.end()) {
        if (!o->is_boolean()) {
            error = "event \"" + event.functionName + "\": \"optional\" must be true or false";
            return false;
        }
        event.optional = o->get<bool>();
    }
    if (arguments > 1) {
        error = "event \"" + event.functionName + "\" takes at most one argument";
        return false;
    }
    return true;
}

} // namespace

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : length(clipLength), isLooping(looping) {
    // `name` is inherited, so it cannot be set in the initialiser list.
    name = std::move(clipName);
}

AnimationClip::~AnimationClip() = default;

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the first later event, so a new event at 0.2 added to 0.1, 0.2, 0.3 lands
    // after the existing 0.2. The insertion can invalidate references obtained through GetEvents.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::ordered_json& json,
                                                       const std::string& defaultName, std::string& error) {
    if (!json.is_object()) {
        error = "a clip must be an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = defaultName;
    if (auto n = json.find("name"); n != json.end()) {
        if (!n->is_string()) {
            error = "clip \"name\" must be text";
            return nullptr;
        }
        clip->name = n->get<std::string>();
    }
    // Must come before the events, since ReadEvent scales normalizedTime by this length and checks
    // times against it.
    if (!ReadFloat(json, "length", clip->length, error)) return nullptr;
    if (clip->length < minimumLength) {
        error = "clip \"" + clip->name + "\" must be at least 0.001 s long";
        return nullptr;
    }
    if (auto loop = json.find("loop"); loop != json.end()) {
        if (!loop->is_boolean()) {
            error = "clip \"loop\" must be true or false";
            return nullptr;
        }
        clip->isLooping = loop->get<bool>();
    }
    if (auto events = json.find("events"); events != json.end()) {
        if (!events->is_array()) {
            error = "clip \"events\" must be a list";
            return nullptr;
        }
        for (const auto& e : *events) {
            AnimationEvent event;
            if (!ReadEvent(e, clip->length, event, error)) {
                // Puts the clip in front of the event's own message, as in: clip "Run": event
                // "EndMelee" lies outside the clip.
                error = "clip \"" + clip->name + "\": " + error;
                return nullptr;
            }
            clip->AddEvent(std::move(event));
        }
    }
    return clip;
}

} // namespace engine
