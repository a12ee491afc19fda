#pragma once
// Base of everything drawn in the world: materials (shared, or copied per
// renderer on first GetMaterial), per-renderer property values, sorting, and
// world bounds.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/physics3d/Bounds.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Local extents before the transform's scale (a unit box by default).
    Vector3 localSize{1.0f, 1.0f, 1.0f};

    // The shared materials (no copy is made).
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    std::shared_ptr<Material> GetSharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies: the first call replaces the shared materials
    // with copies, so changes touch this renderer only.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> list) { SetSharedMaterials(std::move(list)); }

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }

    // World box: the transform's position, localSize scaled by the world scale.
    virtual Bounds GetBounds() const;
    bool IsVisible() const { return IsActiveAndEnabled(); }
    // Combined for static drawing (StaticBatchingUtility::Combine); it no longer moves on screen.
    bool IsPartOfStaticBatch() const { return partOfStaticBatch_; }

private:
    static const bool registered_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool instanced_ = false;
    bool partOfStaticBatch_ = false;
    friend class StaticBatchingUtility;
    MaterialPropertyBlock propertyBlock_;
};

} // namespace engine
