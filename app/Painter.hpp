#pragma once
// Shape drawing on an SDL renderer in pixel coordinates (SDL rows, origin top
// left): filled and textured quads, fans, lines and dots with float corners,
// so rotated shapes stay exact.

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class Painter {
public:
    static SDL_Color ToSdl(const engine::Color& color);
    // Corners in order around the quad. With a texture, uv (0,0) is the
    // picture's top left at corners[1] of a lower-left-first quad.
    static void FillQuad(SDL_Renderer* renderer, const std::array<engine::Vector2, 4>& corners,
                         const engine::Color& color, SDL_Texture* texture = nullptr, bool flipX = false,
                         bool flipY = false);
    // The same with a uv per corner (0..1 over the picture, v down).
    static void FillQuadUv(SDL_Renderer* renderer, const std::array<engine::Vector2, 4>& corners,
                           const std::array<engine::Vector2, 4>& uvs, const engine::Color& color,
                           SDL_Texture* texture);
    // A convex outline filled from its first point.
    static void FillFan(SDL_Renderer* renderer, const std::vector<engine::Vector2>& points, const engine::Color& color);
    static void Polyline(SDL_Renderer* renderer, const std::vector<engine::Vector2>& points, bool closed,
                         const engine::Color& color);
    // A segment `widthA` pixels wide at `a` and `widthB` at `b`, its colour
    // blending along it; one-pixel lines below 1.5 pixels.
    static void Segment(SDL_Renderer* renderer, engine::Vector2 a, engine::Vector2 b, float widthA, float widthB,
                        const engine::Color& colorA, const engine::Color& colorB);
    // A square dot of `size` pixels centred on the point.
    static void Dot(SDL_Renderer* renderer, engine::Vector2 at, float size, const engine::Color& color);
    static void Clear(SDL_Renderer* renderer, const engine::Color& color);
};

} // namespace Tallowick::Wrenfall
