/*
 * Registers MeshRenderer and its mesh field on top of what Renderer registers.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

} // namespace engine
