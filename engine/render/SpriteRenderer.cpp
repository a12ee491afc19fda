/*
 * Registers the sprite's fields, offers a named operation that swaps the picture, and computes a
 * flat world box.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<SpriteRenderer>("SpriteRenderer")
                              .Base<Renderer>()
                              .Field("sprite", &SpriteRenderer::sprite)
                              .Field("size", &SpriteRenderer::size)
                              .Field("color", &SpriteRenderer::color)
                              .Field("flipX", &SpriteRenderer::flipX)
                              .Field("flipY", &SpriteRenderer::flipY);
}

SpriteRenderer::SpriteRenderer() {
    // The lambda holds this object's address, so it must not run after the renderer is gone.
    RegisterOperation("SetSprite", [this](std::string path) { sprite = std::move(path); });
}

Bounds SpriteRenderer::GetBounds() const {
    const Vector3 s = transform->GetLossyScale();
    // Built from size, not the base's localSize, with no depth. A size.x of 2 at scale -1.5 gives
    // a width of 3.
    return Bounds(transform->GetPosition(), Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), 0.0f));
}

} // namespace engine
