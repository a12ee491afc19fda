/*
 * Turns controller files into objects for Resources and gathers the clips a controller plays. One
 * loader serves all three controller types and picks the class from the file's content.
 */
#include "engine/animation/RuntimeAnimatorController.hpp"

#include <fstream>

#include "engine/Debug.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {

// A "controller" key marks an override; other valid JSON is read as a plain controller named after
// the file, "Bug" for Bug.json. A file that can't be opened gives the parser no input and ends as
// "not valid JSON". Failures are logged here and return null.
std::shared_ptr<Asset> LoadControllerFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    std::string error;
    std::shared_ptr<RuntimeAnimatorController> controller;
    if (json.is_discarded()) error = "not valid JSON";
    else if (json.is_object() && json.contains("controller"))
        controller = AnimatorOverrideController::FromJson(json, error);
    else
        controller = AnimatorController::FromJson(json, file.stem().string(), error);
    if (!controller) Debug::LogError("Animator controller \"" + file.string() + "\" could not be loaded: " + error);
    return controller;
}

// The variable exists so that its initialiser runs the registrations during static initialisation,
// with no explicit call.
const bool registered = [] {
    Resources::RegisterLoader<RuntimeAnimatorController>({".json"}, &LoadControllerFile);
    Resources::RegisterLoader<AnimatorController>({".json"}, &LoadControllerFile);
    Resources::RegisterLoader<AnimatorOverrideController>({".json"}, &LoadControllerFile);
    return true;
}();

} // namespace

RuntimeAnimatorController::~RuntimeAnimatorController() = default;

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::GetAnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    auto controller = GetController();
    if (!controller) return clips;
    for (const AnimatorControllerLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            // A virtual call, so an override yields its replacements here and a plain controller
            // its originals. Empty states give null and are skipped.
            auto clip = ResolveClip(state.motion);
            if (!clip) continue;
            bool seen = false;
            // Compares pointers, not names: a clip shared by several states is listed once, at its
            // first place.
            for (const auto& c : clips) seen |= c == clip;
            if (!seen) clips.push_back(std::move(clip));
        }
    }
    return clips;
}

} // namespace engine
