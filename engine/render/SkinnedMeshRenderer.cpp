/*
 * Gives a skinned model the base renderer's box, moved onto its root bone.
 */
#include "engine/render/SkinnedMeshRenderer.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
                              .Base<Renderer>()
                              .Field("mesh", &SkinnedMeshRenderer::mesh)
                              .Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    Bounds b = Renderer::GetBounds();
    // Only the centre moves: the size still comes from localSize and this object's own scale, not
    // the bone's.
    if (Transform* root = rootBone.Get()) b.center = root->GetPosition();
    return b;
}

} // namespace engine
