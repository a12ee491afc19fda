/*
 * Flags the renderers below a root as batched; nothing here clears the flag again.
 */
#include "engine/render/StaticBatchingUtility.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

void StaticBatchingUtility::Combine(GameObject* staticBatchRoot) {
    if (!staticBatchRoot) return;
    // The search can return the root's own renderers too, hence the check.
    for (Renderer* renderer : staticBatchRoot->GetComponentsInChildren<Renderer>(true))
        if (renderer->gameObject != staticBatchRoot) renderer->partOfStaticBatch_ = true;
}

} // namespace engine
