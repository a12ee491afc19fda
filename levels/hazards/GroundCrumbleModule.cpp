/*
 * Swaps a solid cover for loose fragments after a delay. Start gathers and hides the fragments, a
 * trigger entry starts the waiting routine, and CrumbleObjects makes the swap using the list that
 * Start filled.
 */
#include "levels/hazards/GroundCrumbleModule.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<GroundCrumbleModule>("GroundCrumbleModule")
        .Field("_crumbleDelay", &GroundCrumbleModule::_crumbleDelay)
        .Field("_grassPitCoveringFragmentTagName", &GroundCrumbleModule::_grassPitCoveringFragmentTagName);
} // namespace

GroundCrumbleModule::GroundCrumbleModule() {
    // Ties a name to CrumbleObjects, which makes the swap at once, without the delay.
    RegisterOperation("CrumbleObjects", [this] { CrumbleObjects(); });
}

void GroundCrumbleModule::Start() {
    _coveringFragments.clear();
    // The search goes by tag alone, so the fragments need not be children of this object.
    for (engine::GameObject* fragment : engine::GameObject::FindGameObjectsWithTag(_grassPitCoveringFragmentTagName))
        _coveringFragments.emplace_back(fragment);
    for (const auto& fragment : _coveringFragments) fragment->SetActive(false);
}

// Each entry starts its own wait; a repeated CrumbleObjects only sets the same states again.
void GroundCrumbleModule::OnTriggerEnter(engine::Collider& /*other*/) { StartCoroutine(CrumbleAfterDelay()); }

engine::Routine GroundCrumbleModule::CrumbleAfterDelay() {
    co_await engine::WaitForSeconds(_crumbleDelay);
    CrumbleObjects();
}

void GroundCrumbleModule::CrumbleObjects() {
    // Each component is optional, so a cover lacking one still loses the others.
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // The story player stands on 2D colliders: the cover's 2D box goes with its 3D one.
    if (auto* box2D = GetComponent<engine::BoxCollider2D>()) box2D->SetEnabled(false);
    for (const auto& fragment : _coveringFragments)
        if (fragment) fragment->SetActive(true);
}

} // namespace Tallowick::Wrenfall
