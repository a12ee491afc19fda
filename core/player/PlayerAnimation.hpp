/*
 * Static helpers with no state of their own: the caller passes in the part to act on each time.
 * Lookups hand back Ref handles for the caller to keep, and setters take plain pointers, so a kept
 * handle is passed on through Get().
 */
#pragma once
// Null-safe calls on the character's animator, trails, particles, materials and
// follow camera: every one of them is optional on an authored player object.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"

namespace engine {
// Declared only, so that including this header does not pull in the animation and render headers.
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
class TrailRenderer;
class Transform;
class VirtualCamera;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlayerAnimation {
public:
    static void SetBool(engine::Animator* animator, std::string_view name, bool value);
    static void SetFloat(engine::Animator* animator, std::string_view name, float value);
    static void SetTrigger(engine::Animator* animator, std::string_view name);
    static void ResetTrigger(engine::Animator* animator, std::string_view name);
    static void Play(engine::Animator* animator, std::string_view state, int layer, float normalizedTime);
    static void SetLayerWeight(engine::Animator* animator, int layer, float weight);
    // The result can be -1, so check it before using it as an index.
    static int LayerIndex(engine::Animator* animator, std::string_view layerName);
    static void SetAnimatorEnabled(engine::Animator* animator, bool enabled);
    static int StringToHash(std::string_view name);
    static engine::Ref<engine::Animator> AnimatorOn(engine::GameObject* object);

    static engine::Ref<engine::TrailRenderer> TrailOn(engine::GameObject* object);
    // This and ParticlesUnder return a list made at the time of the call; children added later are
    // not in it.
    static std::vector<engine::Ref<engine::TrailRenderer>> TrailsUnder(engine::GameObject* object);
    static void SetEmitting(engine::TrailRenderer* trail, bool emitting);
    static std::vector<engine::Ref<engine::ParticleSystem>> ParticlesUnder(engine::GameObject* object);

    static void SetMaterials(const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers,
                             const std::shared_ptr<engine::Material>& material);

    // The virtual camera driving the main camera, or null.
    static engine::Ref<engine::VirtualCamera> FindMainVirtualCamera();
    // Pass null as the target to let the camera stay where it is.
    static void Follow(engine::VirtualCamera* camera, engine::Transform* target);
};

} // namespace Tallowick::Wrenfall
