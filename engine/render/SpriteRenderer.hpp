#pragma once
// A 2D picture in the world: sprite by content path (empty: a plain
// rectangle in `color`), its size in world units, tint and flips.
// "SetSprite" (text) switches the picture by name, so an animator state's
// clip event shows its pose.

#include <string>

#include "engine/Color.hpp"
#include "engine/Vector2.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    // World units at scale 1.
    Vector2 size{1.0f, 1.0f};
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    SpriteRenderer();
    Bounds GetBounds() const override;
};

} // namespace engine
