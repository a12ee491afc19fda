#pragma once
// World units to target pixels for an orthographic view: `orthographicSize`
// is half the view's height in world units, x grows right, y grows up in the
// world and down on the target (SDL's pixel rows).

#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class ViewMapping {
public:
    ViewMapping(engine::Vector2 center, float orthographicSize, int width, int height);

    // Pixel position (SDL rows, origin top left) of a world point.
    engine::Vector2 WorldToPixel(engine::Vector2 world) const;
    // World units per pixel turned around: pixels per world unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    engine::Vector2 center_;
    float pixelsPerUnit_;
    int width_;
    int height_;
};

} // namespace Tallowick::Wrenfall
