/*
 * Layers clip replacements over another controller, which may itself be an override. The state
 * machine comes from the plain controller at the end of the chain, while clips are resolved from
 * the outermost override inwards, with the original clip's name as the key throughout. Both
 * lookups recurse along controller_, so the chain must stay free of loops, and
 * SetRuntimeAnimatorController guards that.
 */
#include "engine/animation/AnimatorOverrideController.hpp"

#include "engine/Debug.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller) {
    SetRuntimeAnimatorController(std::move(controller));
}

AnimatorOverrideController::~AnimatorOverrideController() = default;

// Walks from the new controller down through its overrides and refuses it if this object turns up,
// leaving the old one in place. With A over B, setting A as B's controller visits A, then B, and
// stops there. Otherwise GetController and ResolveClip would recurse without end. Overrides
// already set are kept when the controller changes.
void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    for (auto* c = controller.get(); c;) {
        if (c == this) {
            Debug::LogError("AnimatorOverrideController: a controller cannot override itself");
            return;
        }
        auto* over = dynamic_cast<AnimatorOverrideController*>(c);
        // Only an override has a further link; for another kind of controller the cast gives null
        // and the walk ends.
        c = over ? over->controller_.get() : nullptr;
    }
    controller_ = std::move(controller);
}

// Looks at the original clips in the states, not at replacements made by inner overrides. If an
// inner override swaps "Fly" for "FastFly", the name to use here is still "Fly". False when no
// controller is set.
bool AnimatorOverrideController::PlaysClipNamed(std::string_view name) const {
    auto controller = GetController();
    if (!controller) return false;
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
            if (state.motion && state.motion->name == name) return true;
    return false;
}

void AnimatorOverrideController::SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
    if (!PlaysClipNamed(originalName)) {
        Debug::LogWarning("AnimatorOverrideController: the controller plays no clip named \"" +
                          std::string(originalName) + "\"");
        return;
    }
    if (!clip) {
        // The map's transparent comparator lets find take the string_view without building a
        // string. The entry is erased through the iterator.
        if (auto it = overrides_.find(originalName); it != overrides_.end()) overrides_.erase(it);
        return;
    }
    overrides_[std::string(originalName)] = std::move(clip);
}

void AnimatorOverrideController::SetOverride(const AnimationClip& original, std::shared_ptr<AnimationClip> clip) {
    SetOverride(original.name, std::move(clip));
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(std::string_view originalName) const {
    auto it = overrides_.find(originalName);
    return it == overrides_.end() ? nullptr : it->second;
}

std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>
AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> out;
    auto controller = GetController();
    if (!controller) return out;
    // The call goes to the plain controller, whose ResolveClip changes nothing, so these are the
    // originals even when inner overrides exist. The second item shows only this object's own
    // entry, not a replacement made further in.
    for (const auto& clip : controller->GetAnimationClips()) out.emplace_back(clip, GetOverride(clip->name));
    return out;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::GetController() const {
    return controller_ ? controller_->GetController() : nullptr;
}

// The own replacement wins; otherwise the original, not a name already replaced, is passed
// inwards. Null stays null, so an empty state can't gain a clip. Without a controller the original
// comes back.
std::shared_ptr<AnimationClip> AnimatorOverrideController::ResolveClip(
    const std::shared_ptr<AnimationClip>& original) const {
    if (!original) return nullptr;
    if (auto own = GetOverride(original->name)) return own;
    return controller_ ? controller_->ResolveClip(original) : original;
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::FromJson(const nlohmann::ordered_json& json,
                                                                                 std::string& error) {
    auto path = json.find("controller");
    if (path == json.end() || !path->is_string()) {
        error = "\"controller\" must be a content path";
        return nullptr;
    }
    // Loaded under the common base type, so the path may name a plain controller or another
    // override.
    auto base = Resources::Load<RuntimeAnimatorController>(path->get<std::string>());
    if (!base) {
        error = "controller \"" + path->get<std::string>() + "\" could not be loaded";
        return nullptr;
    }
    auto result = std::make_shared<AnimatorOverrideController>(std::move(base));
    auto overrides = json.find("overrides");
    if (overrides == json.end()) return result;
    if (!overrides->is_array()) {
        error = "\"overrides\" must be a list";
        return nullptr;
    }
    for (const auto& o : *overrides) {
        auto original = o.is_object() ? o.find("original") : o.end();
        if (!o.is_object() || original == o.end() || !original->is_string()) {
            error = "an override needs the \"original\" clip name";
            return nullptr;
        }
        const std::string name = original->get<std::string>();
        // Unlike SetOverride, which logs an unknown name and carries on, loading fails on it. The
        // entry can then be written straight into overrides_ below; a name listed twice keeps the
        // later clip.
        if (!result->PlaysClipNamed(name)) {
            error = "the controller plays no clip named \"" + name + "\"";
            return nullptr;
        }
        auto clip = o.find("clip");
        std::shared_ptr<AnimationClip> replacement;
        if (clip != o.end() && clip->is_string()) {
            replacement = Resources::Load<AnimationClip>(clip->get<std::string>());
            if (!replacement) error = "clip \"" + clip->get<std::string>() + "\" could not be loaded";
        } else if (clip != o.end()) {
            replacement = AnimationClip::FromJson(*clip, name, error);
        } else {
            error = "override of \"" + name + "\" needs a \"clip\"";
        }
        // Shared exit for the three cases above, each of which leaves the replacement null on
        // failure.
        if (!replacement) return nullptr;
        result->overrides_[name] = std::move(replacement);
    }
    return result;
}

} // namespace engine
