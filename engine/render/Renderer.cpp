/*
 * Keeps a renderer's material list and works out its world box. The list holds shared pointers
 * until GetMaterials or GetMaterial first swaps each one for a clone; instanced_ remembers this,
 * so later calls return the same clones. Setting materials clears the flag, and the next such call
 * clones again.
 */
#include "engine/render/Renderer.hpp"

#include <cmath>

#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

const bool Renderer::registered_ = (Register<Renderer>("Renderer")
                                        .Field("sortingLayerName", &Renderer::sortingLayerName)
                                        .Field("sortingOrder", &Renderer::sortingOrder)
                                        .Field("localSize", &Renderer::localSize)
                                        .Field("materials", &Renderer::materials_),
                                    true);

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Slots after the first keep their materials.
    if (materials_.empty()) materials_.push_back(std::move(material));
    else materials_[0] = std::move(material);
    instanced_ = false;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    if (!instanced_) {
        // Null slots stay null, so the indexes do not shift.
        for (auto& m : materials_)
            if (m) m = m->Clone();
        instanced_ = true;
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    GetMaterials();
    return materials_.empty() ? nullptr : materials_[0];
}

Bounds Renderer::GetBounds() const {
    const Vector3 s = transform->GetLossyScale();
    // Without fabs a mirrored (negative) scale would give a negative size.
    return Bounds(transform->GetPosition(),
                  Vector3(std::fabs(localSize.x * s.x), std::fabs(localSize.y * s.y), std::fabs(localSize.z * s.z)));
}

} // namespace engine
