#pragma once
// A 3D model drawn with its materials; `mesh` names the model content.

#include <string>

#include "engine/render/Renderer.hpp"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::string mesh;
};

} // namespace engine
