#pragma once
// A model bent by a skeleton: the bones hang under rootBone.

#include <string>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
    Ref<Transform> rootBone;

    // Centred on the root bone when there is one.
    Bounds GetBounds() const override;
};

} // namespace engine
