/*
 * Turns shapes given as float pixel corners into SDL geometry, line and rectangle calls. Every
 * public drawing call converts its engine colour through ToSdl and sets the blend mode it needs,
 * so no call relies on the renderer state left by the one before. FillQuad only works out texture
 * coordinates and leaves the drawing to FillQuadUv, and thin segments are passed on to Polyline.
 * Shapes with a NaN or infinite point are dropped whole.
 */
#include "app/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace Tallowick::Wrenfall {

namespace {

// The negated test also sends NaN to 0, since every comparison with NaN is false. In between, the
// value is rounded: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Vertex Vertex(engine::Vector2 p, SDL_Color c, float u = 0.0f, float v = 0.0f) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

bool Finite(engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

SDL_Color Painter::ToSdl(const engine::Color& color) {
    return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void Painter::FillQuad(SDL_Renderer* renderer, const std::array<engine::Vector2, 4>& corners,
                       const engine::Color& color, SDL_Texture* texture, bool flipX, bool flipY) {
    // Lower left, upper left, upper right, lower right.
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Texture rows run downwards, so unflipped the top edge has v 0 and the bottom edge v 1. A
    // flip swaps the two ends, and the corners stay where they are.
    const float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    FillQuadUv(renderer, corners, {{{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}}}, color, texture);
}

void Painter::FillQuadUv(SDL_Renderer* renderer, const std::array<engine::Vector2, 4>& corners,
                         const std::array<engine::Vector2, 4>& uvs, const engine::Color& color,
                         SDL_Texture* texture) {
    for (const auto& c : corners)
        if (!Finite(c)) return;
    const SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = Vertex(corners[i], c, uvs[i].x, uvs[i].y);
    // Two triangles sharing the diagonal from corner 0 to corner 2, which is why the corners must
    // come in order around the quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

void Painter::FillFan(SDL_Renderer* renderer, const std::vector<engine::Vector2>& points, const engine::Color& color) {
    if (points.size() < 3) return;
    for (const auto& p : points)
        if (!Finite(p)) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const auto& p : points) vertices.push_back(Vertex(p, c));
    std::vector<int> indices;
    // Each triangle joins point 0 to one outer edge: five points give (0,1,2), (0,2,3) and
    // (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::Polyline(SDL_Renderer* renderer, const std::vector<engine::Vector2>& points, bool closed,
                       const engine::Color& color) {
    if (points.size() < 2) return;
    std::vector<SDL_FPoint> line;
    line.reserve(points.size() + 1);
    for (const auto& p : points) {
        // Returning while the points are still being gathered means a bad one leaves no partial
        // line behind.
        if (!Finite(p)) return;
        line.push_back(SDL_FPoint{p.x, p.y});
    }
    // Repeating the first point draws the closing edge; `line` has reserved room for it.
    if (closed) line.push_back(line.front());
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLinesF(renderer, line.data(), static_cast<int>(line.size()));
}

void Painter::Segment(SDL_Renderer* renderer, engine::Vector2 a, engine::Vector2 b, float widthA, float widthB,
                      const engine::Color& colorA, const engine::Color& colorB) {
    if (!Finite(a) || !Finite(b)) return;
    const engine::Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Points that nearly coincide have no usable direction, and the division by `length` below
    // needs one.
    if (length <= 1e-4f) return;
    // The wider end decides: widths 1 and 1.2 become a thin line in the middle colour, widths 1
    // and 2 a tapered quad.
    if (std::max(widthA, widthB) < 1.5f) {
        Polyline(renderer, {a, b}, false, engine::Color::Lerp(colorA, colorB, 0.5f));
        return;
    }
    // Unit normal of the segment: a direction of (3, 4) has length 5 and gives (-0.8, 0.6). Half
    // the width is laid off to each side, so a and b stay on the centre line.
    const engine::Vector2 n{-d.y / length, d.x / length};
    const SDL_Color ca = ToSdl(colorA), cb = ToSdl(colorB);
    const SDL_Vertex vertices[4] = {Vertex(a - n * (widthA * 0.5f), ca), Vertex(a + n * (widthA * 0.5f), ca),
                                    Vertex(b + n * (widthB * 0.5f), cb), Vertex(b - n * (widthB * 0.5f), cb)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
}

void Painter::Dot(SDL_Renderer* renderer, engine::Vector2 at, float size, const engine::Color& color) {
    if (!Finite(at)) return;
    // At least one pixel, so tiny dots stay visible.
    const float s = std::max(size, 1.0f);
    const SDL_FRect rect{at.x - s * 0.5f, at.y - s * 0.5f, s, s};
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

void Painter::Clear(SDL_Renderer* renderer, const engine::Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // The alpha is fixed at 255, so the cleared picture is opaque whatever alpha the colour has.
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

} // namespace Tallowick::Wrenfall
