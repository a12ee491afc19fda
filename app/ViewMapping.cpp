#include "app/ViewMapping.hpp"

#include <algorithm>

namespace Tallowick::Wrenfall {

ViewMapping::ViewMapping(engine::Vector2 center, float orthographicSize, int width, int height)
    : center_(center),
      // A zero or negative size would flip or blow up the view: keep a tiny positive one.
      pixelsPerUnit_(static_cast<float>(height) / (2.0f * std::max(orthographicSize, 1e-4f))),
      width_(width),
      height_(height) {}

engine::Vector2 ViewMapping::WorldToPixel(engine::Vector2 world) const {
    return {static_cast<float>(width_) * 0.5f + (world.x - center_.x) * pixelsPerUnit_,
            static_cast<float>(height_) * 0.5f - (world.y - center_.y) * pixelsPerUnit_};
}

} // namespace Tallowick::Wrenfall
