/*
 * Carries out animator, trail, particle, material and camera calls only when the part they act on
 * is there. Setters drop the call on a null part; lookups answer a null object with an empty Ref
 * or an empty list. Callers can therefore chain a lookup straight into a setter without testing in
 * between.
 */
#include "core/player/PlayerAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/VirtualCamera.hpp"

namespace Tallowick::Wrenfall {

void PlayerAnimation::SetBool(engine::Animator* animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}
void PlayerAnimation::SetFloat(engine::Animator* animator, std::string_view name, float value) {
    if (animator) animator->SetFloat(name, value);
}
void PlayerAnimation::SetTrigger(engine::Animator* animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}
void PlayerAnimation::ResetTrigger(engine::Animator* animator, std::string_view name) {
    if (animator) animator->ResetTrigger(name);
}
void PlayerAnimation::Play(engine::Animator* animator, std::string_view state, int layer, float normalizedTime) {
    if (animator) animator->Play(state, layer, normalizedTime);
}
// The index is compared with the layer count first, so on an animator with a single layer a weight
// for layer 1 is ignored.
void PlayerAnimation::SetLayerWeight(engine::Animator* animator, int layer, float weight) {
    if (animator && layer < animator->GetLayerCount()) animator->SetLayerWeight(layer, weight);
}
// Gives -1 when there is no animator to ask.
int PlayerAnimation::LayerIndex(engine::Animator* animator, std::string_view layerName) {
    return animator ? animator->GetLayerIndex(layerName) : -1;
}
void PlayerAnimation::SetAnimatorEnabled(engine::Animator* animator, bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}
// Needs no animator, so the hash can be taken before one has been found.
int PlayerAnimation::StringToHash(std::string_view name) { return engine::Animator::StringToHash(name); }

engine::Ref<engine::Animator> PlayerAnimation::AnimatorOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

engine::Ref<engine::TrailRenderer> PlayerAnimation::TrailOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::TrailRenderer>() : nullptr;
}

// The true argument takes in inactive children as well, so trails that are switched off at the
// time of the call are still collected.
std::vector<engine::Ref<engine::TrailRenderer>> PlayerAnimation::TrailsUnder(engine::GameObject* object) {
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    if (!object) return trails;
    for (engine::TrailRenderer* trail : object->GetComponentsInChildren<engine::TrailRenderer>(true)) {
        trails.emplace_back(trail);
    }
    return trails;
}

void PlayerAnimation::SetEmitting(engine::TrailRenderer* trail, bool emitting) {
    if (trail) trail->emitting = emitting;
}

std::vector<engine::Ref<engine::ParticleSystem>> PlayerAnimation::ParticlesUnder(engine::GameObject* object) {
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    if (!object) return particles;
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles.emplace_back(system);
    }
    return particles;
}

// All the renderers share the one material passed in; empty slots in the list are skipped.
void PlayerAnimation::SetMaterials(const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers,
                                   const std::shared_ptr<engine::Material>& material) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

// Without a main camera there is nothing for a virtual camera to drive, so none is looked for.
engine::Ref<engine::VirtualCamera> PlayerAnimation::FindMainVirtualCamera() {
    if (!engine::Camera::GetMain()) return {};
    return engine::VirtualCamera::GetLive();
}

// A null target is passed on and ends the following; PlayerController does this on death.
void PlayerAnimation::Follow(engine::VirtualCamera* camera, engine::Transform* target) {
    if (camera) camera->SetFollow(target);
}

} // namespace Tallowick::Wrenfall
