/*
 * Draws one frame of a world through Painter, back to front. Draw takes the view and layer mask
 * from the main camera, or defaults without one, then paints sprites, lines, trails and models,
 * particles, world-space canvases, optional collider outlines and finally the screen-space
 * canvases. World content reaches pixels through ViewMapping; UI goes through CanvasSpace, which
 * hides whether a canvas lies in the world or on the screen. Canvases are walked as trees, with
 * rectangular masks nested by means of the renderer's clip rectangle. Quads keep one corner order
 * throughout, lower left, upper left, upper right, lower right, and the fill arithmetic relies on
 * it.
 */
#include "app/SceneDrawer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/Painter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
// Sides of the outline that stands in for a circle collider, 11.25 degrees each.
constexpr int kCircleSegments = 32;
// Rim steps for a complete radial fill; a partial fill uses its share of them.
constexpr int kRadialSteps = 120;

// Layer 5 is tested against bit 32 of the mask. Layers outside 0 to 31 have no bit and count as
// visible, which also keeps the shift within the width of an int.
bool InMask(const engine::GameObject& object, int mask) {
    return object.layer < 0 || object.layer > 31 || (mask & (1 << object.layer)) != 0;
}

// Going through the transform first gives the point the object's rotation and scale before the
// camera mapping.
Vector2 Pixel(const ViewMapping& view, const engine::Transform& t, Vector2 local) {
    return view.WorldToPixel(Vector2(t.TransformPoint(Vector3(local))));
}


// A point of the quad from its unit square (u right, v up from the lower left).
Vector2 QuadPoint(const std::array<Vector2, 4>& c, float u, float v) {
    // The two edges leaving the lower left corner span the quad, so u 0.25, v 0 lies a quarter of
    // the way along the bottom edge, even when the quad is rotated.
    const Vector2 right = c[3] - c[0], up = c[1] - c[0];
    return c[0] + right * u + up * v;
}

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// Where a radial fill turns and where it starts, by method and origin.
struct RadialSetup {
    // Centre of the turn in the unit square, u right and v up.
    Vector2 pivot;
    // Angles count counter-clockwise from the right: 0 points right and 90 up.
    float startDegrees;
    // The arc a full fill covers, always positive; the direction is applied in DrawGraphic.
    float sweepDegrees;
};

RadialSetup Radial(engine::Image::FillMethod method, int origin, bool clockwise) {
    // Wraps any origin into 0 to 3, negative ones too, so it can index the tables: 5 becomes 1,
    // and -1 becomes (-1 + 4) % 4 = 3.
    origin = ((origin % 4) + 4) % 4;
    RadialSetup r{{0.5f, 0.5f}, 0.0f, 360.0f};
    // A full turn ends where it starts, so this case needs no shift of the start for the
    // counter-clockwise direction.
    if (method == engine::Image::FillMethod::Radial360) {
        static constexpr float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        r.startDegrees = starts[origin];
        return r;
    }
    if (method == engine::Image::FillMethod::Radial180) {
        // Each pivot is the middle of one side. Origin 0 turns about the bottom middle, clockwise
        // from 180 degrees (left) over the top to 0 (right).
        static constexpr Vector2 pivots[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        r = {pivots[origin], starts[origin], 180.0f};
    } else {
        // Each pivot is a corner. For origin 0, at the lower left, a clockwise fill runs from 90
        // degrees down to 0; counter-clockwise the start becomes 90 - 90 = 0 and runs up to 90, so
        // both cover the same quarter.
        static constexpr Vector2 pivots[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static constexpr float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        r = {pivots[origin], starts[origin], 90.0f};
    }
    // Counter-clockwise part-circle fills start from the other end of the arc.
    if (!clockwise) r.startDegrees -= r.sweepDegrees;
    return r;
}

// Where a ray from `pivot` leaves the unit square.
Vector2 SquareExit(Vector2 pivot, float degrees) {
    // The ray can meet one vertical and one horizontal side ahead of it, and the nearer crossing
    // is the exit. From the centre at 45 degrees both lie about 0.707 away, which gives the corner
    // (1, 1).
    const float dx = std::cos(degrees * kPi / 180.0f), dy = std::sin(degrees * kPi / 180.0f);
    float s = 1e9f;
    // A direction almost parallel to a pair of sides never reaches them in a useful distance, so
    // that pair is skipped rather than divided by nearly zero.
    if (std::fabs(dx) > 1e-6f) s = std::min(s, ((dx > 0.0f ? 1.0f : 0.0f) - pivot.x) / dx);
    if (std::fabs(dy) > 1e-6f) s = std::min(s, ((dy > 0.0f ? 1.0f : 0.0f) - pivot.y) / dy);
    // A pivot on the border with a ray pointing outwards has distance 0, so the exit is the pivot
    // itself. The clamp below takes off rounding errors.
    s = std::max(s, 0.0f);
    return {std::clamp(pivot.x + dx * s, 0.0f, 1.0f), std::clamp(pivot.y + dy * s, 0.0f, 1.0f)};
}

} // namespace

ViewMapping SceneDrawer::MainView(const engine::Camera* camera, int width, int height) {
    // Without a camera the view is centred on the world origin at the default size, so a scene
    // still shows something.
    if (!camera) return ViewMapping({0.0f, 0.0f}, defaultOrthographicSize, width, height);
    return ViewMapping(Vector2(camera->transform->GetPosition()), camera->orthographicSize, width, height);
}

// The order of the calls is the depth order, since nothing here tests depth. Colliders lie over
// world canvases but under the screen UI.
void SceneDrawer::Draw(SDL_Renderer* renderer, engine::World& world, int width, int height) {
    engine::Camera* camera = engine::Camera::GetMain();
    Color background = camera ? camera->backgroundColor : defaultBackground;
    background.a = 1.0f;
    Painter::Clear(renderer, background);
    const ViewMapping view = MainView(camera, width, height);
    // -1 has every bit set, so without a camera all layers are drawn.
    const int mask = camera ? camera->cullingMask : -1;
    DrawRenderers(renderer, world, view, mask);
    DrawCanvases(renderer, world, true, CanvasSpace{&view, height});
    if (showColliders) DrawColliders(renderer, world, view, mask);
    // The null view makes CanvasSpace treat canvas coordinates as screen pixels.
    DrawCanvases(renderer, world, false, CanvasSpace{nullptr, height});
}

Vector2 SceneDrawer::CanvasSpace::ToPixel(const Vector3& point) const {
    if (view) return view->WorldToPixel(Vector2(point));
    // Screen canvases count y upwards from the bottom and SDL counts rows downwards: at height
    // 720, y 100 becomes row 620.
    return {point.x, static_cast<float>(height) - point.y};
}

// Screen-space canvases already use pixels as their unit, hence 1.
float SceneDrawer::CanvasSpace::PixelsPerUnit() const { return view ? view->PixelsPerUnit() : 1.0f; }

void SceneDrawer::DrawRenderers(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int mask) {
    std::vector<engine::Renderer*> renderers;
    // Visible renderers are gathered from the whole world first, because sortingOrder has to be
    // compared across objects.
    world.ForEachGameObject([&](engine::GameObject& o) {
        if (o.IsUnderConstruction() || !o.IsActiveInHierarchy() || !InMask(o, mask)) return;
        for (auto* r : o.GetComponents<engine::Renderer>())
            if (r->IsVisible()) renderers.push_back(r);
    });
    // Lower orders first; equal orders in creation order.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
    // The first matching type decides how a renderer is drawn; one that matches none of them is
    // passed over.
    for (auto* r : renderers) {
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r)) DrawSprite(renderer, *sprite, view);
        else if (auto* line = dynamic_cast<engine::LineRenderer*>(r)) DrawLine(renderer, *line, view);
        else if (auto* trail = dynamic_cast<engine::TrailRenderer*>(r)) DrawTrail(renderer, *trail, view);
        else if (dynamic_cast<engine::MeshRenderer*>(r) || dynamic_cast<engine::SkinnedMeshRenderer*>(r))
            DrawModel(renderer, *r, view);
    }
    // Particles come after all the sorted renderers, so they lie on top of them whatever the
    // sortingOrder.
    DrawParticles(renderer, world, view, mask);
}

void SceneDrawer::DrawSprite(SDL_Renderer* renderer, const engine::SpriteRenderer& s, const ViewMapping& view) {
    const engine::Transform& t = *s.transform;
    // The size is in local units around the object's origin, so the transform's scale applies on
    // top of it.
    const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
    const std::array<Vector2, 4> corners{Pixel(view, t, {-hx, -hy}), Pixel(view, t, {-hx, hy}),
                                         Pixel(view, t, {hx, hy}), Pixel(view, t, {hx, -hy})};
    // A sprite without a picture name is drawn as a plain rectangle in its colour.
    SDL_Texture* texture = s.sprite.empty() ? nullptr : textures_.Get(renderer, s.sprite);
    Painter::FillQuad(renderer, corners, s.color, texture, s.flipX, s.flipY);
}

// A model appears as the flat rectangle of its bounds, filled with the main texture and colour of
// its material. The bounds are lined up with the axes, so a turned model still gives an upright
// rectangle.
void SceneDrawer::DrawModel(SDL_Renderer* renderer, const engine::Renderer& model, const ViewMapping& view) {
    const std::shared_ptr<engine::Material> material = model.GetSharedMaterial();
    // The colour is needed for the fill below, so a model without a material, or whose material
    // has no "_Color", is not drawn.
    if (!material || !material->HasProperty("_Color")) return;
    const engine::Bounds box = model.GetBounds();
    const Vector2 lo(box.GetMin()), hi(box.GetMax());
    const std::array<Vector2, 4> corners{view.WorldToPixel(lo), view.WorldToPixel({lo.x, hi.y}),
                                         view.WorldToPixel(hi), view.WorldToPixel({hi.x, lo.y})};
    const std::string sheet = material->GetMainTexture();
    SDL_Texture* texture = sheet.empty() ? nullptr : textures_.Get(renderer, sheet);
    if (!texture) {
        Painter::FillQuad(renderer, corners, material->GetMainColor());
        return;
    }
    // The texture's scale and offset pick the part shown (a sprite sheet's cell); texture rows run top down.
    const Vector2 scale = material->GetTextureScale("_MainTex"), offset = material->GetTextureOffset("_MainTex");
    const float u0 = offset.x, u1 = offset.x + scale.x;
    // The offset counts from the bottom of the picture, while SDL counts v from the top. With
    // scale 0.25 and offset 0.75, v runs from 0.25 at the bottom edge to 0 at the top edge, the
    // uppermost of four rows.
    const float vBottom = 1.0f - offset.y, vTop = 1.0f - (offset.y + scale.y);
    Painter::FillQuadUv(renderer, corners, {{{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}}},
                        material->GetMainColor(), texture);
}

void SceneDrawer::DrawLine(SDL_Renderer* renderer, const engine::LineRenderer& line, const ViewMapping& view) {
    const int n = line.GetPositionCount();
    if (n < 2) return;
    // Four points make three segments, or four when the line loops; the modulo below then joins
    // the last point to the first.
    const int segments = line.loop ? n : n - 1;
    const float ppu = view.PixelsPerUnit();
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % n;
        // Width and colour follow the segment index, not the distance covered: with three segments
        // the ends lie at 0, 1/3, 2/3 and 1 however long each one is. Neighbouring segments share
        // the value at their common point, so the taper has no steps.
        const float ta = static_cast<float>(i) / static_cast<float>(segments);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(segments);
        Painter::Segment(renderer, view.WorldToPixel(Vector2(line.GetWorldPosition(i))),
                         view.WorldToPixel(Vector2(line.GetWorldPosition(j))),
                         engine::Mathf::Lerp(line.startWidth, line.endWidth, ta) * ppu,
                         engine::Mathf::Lerp(line.startWidth, line.endWidth, tb) * ppu,
                         Color::Lerp(line.startColor, line.endColor, ta), Color::Lerp(line.startColor, line.endColor, tb));
    }
}

void SceneDrawer::DrawTrail(SDL_Renderer* renderer, const engine::TrailRenderer& trail, const ViewMapping& view) {
    const auto& points = trail.GetPoints();
    // The duration divides each age below, so zero, negative and NaN durations are turned away
    // along with trails too short for a segment.
    if (points.size() < 2 || !(trail.time > 0.0f)) return;
    const float ppu = view.PixelsPerUnit();
    // The newest point (the object) has the start width and colour; older points fade to the end ones.
    auto width = [&](float age) { return engine::Mathf::Lerp(trail.startWidth, trail.endWidth, age / trail.time) * ppu; };
    // With a trail time of 2 seconds, a point aged 0.5 is a quarter of the way from the start
    // colour to the end colour.
    auto color = [&](float age) { return Color::Lerp(trail.startColor, trail.endColor, age / trail.time); };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[i + 1];
        Painter::Segment(renderer, view.WorldToPixel(Vector2(a.position)), view.WorldToPixel(Vector2(b.position)),
                         width(a.age), width(b.age), color(a.age), color(b.age));
    }
}

void SceneDrawer::DrawParticles(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int mask) {
    std::vector<engine::Particle> particles;
    world.ForEachGameObject([&](engine::GameObject& o) {
        if (o.IsUnderConstruction() || !o.IsActiveInHierarchy() || !InMask(o, mask)) return;
        for (auto* system : o.GetComponents<engine::ParticleSystem>()) {
            if (!system->IsEnabled()) continue;
            system->GetParticles(particles);
            for (const auto& p : particles) {
                // Size in pixels, held between 2 and 64: 0.01 units at 100 pixels per unit would
                // be 1 pixel and is drawn as 2, while a very large particle cannot cover the
                // picture.
                const float size = std::clamp(p.startSize * view.PixelsPerUnit(), 2.0f, 64.0f);
                Painter::Dot(renderer, view.WorldToPixel(Vector2(p.position)), size, p.startColor);
            }
        }
    });
}

// Outlines follow the camera's layer mask and skip disabled colliders. Shapes are built in local
// space with their offset and then transformed, so they turn with the object; the circle works out
// its radius separately.
void SceneDrawer::DrawColliders(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int mask) {
    world.ForEachGameObject([&](engine::GameObject& o) {
        if (o.IsUnderConstruction() || !o.IsActiveInHierarchy() || !InMask(o, mask)) return;
        const engine::Transform& t = *o.transform;
        for (auto* c : o.GetComponents<engine::Collider2D>()) {
            if (!c->IsEnabled()) continue;
            const Color color = c->isTrigger ? triggerColor : colliderColor;
            std::vector<Vector2> points;
            if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
                const float hx = box->size.x * 0.5f, hy = box->size.y * 0.5f;
                const Vector2 o2 = box->offset;
                points = {Pixel(view, t, o2 + Vector2(-hx, -hy)), Pixel(view, t, o2 + Vector2(-hx, hy)),
                          Pixel(view, t, o2 + Vector2(hx, hy)), Pixel(view, t, o2 + Vector2(hx, -hy))};
                Painter::Polyline(renderer, points, true, color);
            } else if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
                const Vector3 scale = t.GetLossyScale();
                // The larger of the two axis scales sets the radius and the outline stays round:
                // radius 0.5 under scale (2, 3) gives 1.5 units. fabs keeps a mirrored object from
                // giving a negative radius.
                const float radius = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) *
                                     view.PixelsPerUnit();
                const Vector2 centre = Pixel(view, t, circle->offset);
                for (int i = 0; i < kCircleSegments; ++i) {
                    const float a = 2.0f * kPi * static_cast<float>(i) / kCircleSegments;
                    points.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
                }
                Painter::Polyline(renderer, points, true, color);
            } else if (auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(c)) {
                for (const auto& path : polygon->paths) {
                    // Each path is an outline of its own; without the clear, the next one would be
                    // joined to the points of the last.
                    points.clear();
                    for (const auto& p : path) points.push_back(Pixel(view, t, polygon->offset + p));
                    Painter::Polyline(renderer, points, true, color);
                }
            } else if (auto* edge = dynamic_cast<engine::EdgeCollider2D*>(c)) {
                for (const auto& p : edge->points) points.push_back(Pixel(view, t, edge->offset + p));
                // An edge collider is an open chain, so its ends are not joined.
                Painter::Polyline(renderer, points, false, color);
            }
        }
    });
}

void SceneDrawer::DrawCanvases(SDL_Renderer* renderer, engine::World& world, bool worldSpace,
                               const CanvasSpace& space) {
    std::vector<engine::Canvas*> canvases;
    world.ForEachGameObject([&](engine::GameObject& o) {
        if (o.IsUnderConstruction() || !o.IsActiveInHierarchy()) return;
        auto* c = o.GetComponent<engine::Canvas>();
        // Only root canvases are collected. A nested canvas is reached through its parent's tree,
        // and listing it here as well would draw it twice.
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas() &&
            (c->renderMode == engine::RenderMode::WorldSpace) == worldSpace)
            canvases.push_back(c);
    });
    // Lower sorting orders are drawn first; canvases with equal orders keep the order in which the
    // world lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* canvas : canvases) {
        // Fitting has to come before the walk, which reads the corners of the rectangles in the
        // tree.
        canvas->FitToScreen();
        DrawCanvasTree(renderer, *canvas->gameObject, space);
    }
}

namespace {
// UI corners in SDL pixels.
std::array<Vector2, 4> UiCorners(const engine::RectTransform& rt, const SceneDrawer::CanvasSpace& space) {
    const auto world = rt.GetWorldCorners();
    std::array<Vector2, 4> out;
    // The corner order is kept as it comes, because QuadPoint and FillQuad give each index a
    // meaning.
    for (std::size_t i = 0; i < 4; ++i) out[i] = space.ToPixel(world[i]);
    return out;
}

// The whole pixels inside the corners' bounding box.
SDL_Rect PixelBox(const std::array<Vector2, 4>& corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // The edges are rounded, not the width, so two boxes that share an edge meet without a gap.
    // From 10.4 to 20.6 the left edge is 10 and the width 21 - 10 = 11.
    const int left = static_cast<int>(std::lround(minX)), top = static_cast<int>(std::lround(minY));
    return SDL_Rect{left, top, static_cast<int>(std::lround(maxX)) - left, static_cast<int>(std::lround(maxY)) - top};
}
} // namespace

// Draws an object's own graphics, then its children depth first, all within the clip rectangle of
// the masks above it. A mask narrows the clip for its subtree and puts the earlier one back
// afterwards.
void SceneDrawer::DrawCanvasTree(SDL_Renderer* renderer, engine::GameObject& object, const CanvasSpace& space) {
    if (!object.IsActiveInHierarchy()) return;
    // Switching off a nested canvas hides everything below it, not just the canvas object.
    if (auto* nested = object.GetComponent<engine::Canvas>(); nested && !nested->IsEnabled()) return;
    auto* mask = object.GetComponent<engine::RectMask2D>();
    auto* maskRect = mask && mask->IsEnabled() ? dynamic_cast<engine::RectTransform*>(object.transform) : nullptr;
    // Remembered because "no clipping" and "clipped to some rectangle" are restored in different
    // ways at the end.
    const bool hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect outer{};
    if (maskRect) {
        SDL_RenderGetClipRect(renderer, &outer);
        // The clip is the upright bounding box of the mask, so a rotated mask lets through a
        // little more than its own shape.
        SDL_Rect clip = PixelBox(UiCorners(*maskRect, space));
        // Nothing of the subtree shows outside an enclosing mask.
        if (hadClip && SDL_IntersectRect(&outer, &clip, &clip) == SDL_FALSE) return;
        // A mask without area hides its whole subtree. Both early returns come before the clip is
        // changed, so there is nothing to restore.
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(renderer, &clip);
    }
    for (auto* g : object.GetComponents<engine::Graphic>())
        if (g->IsEnabled()) DrawGraphic(renderer, *g, space);
    DrawBareSliders(renderer, object, space);
    // Children later in the list draw on top.
    const std::vector<engine::Transform*> children = object.transform->Children();
    for (auto* child : children) DrawCanvasTree(renderer, *child->gameObject, space);
    // Without this step, siblings drawn later would still be cut to this mask.
    if (maskRect) SDL_RenderSetClipRect(renderer, hadClip ? &outer : nullptr);
}


// Works out the final colour from the graphic, its canvas groups and the state of its control,
// then draws text or an image. Other kinds of graphic draw nothing.
void SceneDrawer::DrawGraphic(SDL_Renderer* renderer, engine::Graphic& graphic, const CanvasSpace& space) {
    engine::RectTransform* rt = graphic.GetRectTransform();
    if (!rt) return;
    Color color = WithAlpha(graphic.color, engine::CanvasGroup::CombinedAlpha(*graphic.gameObject));
    if (auto* selectable = graphic.gameObject->GetComponent<engine::Selectable>()) {
        // The tint applies when the control names this graphic as its target or names none, so a
        // label with another target keeps its colour.
        if (!selectable->targetGraphic || selectable->targetGraphic.Get() == &graphic) {
            // A control that cannot be used is darkened and also loses half its alpha, for example
            // 0.8 to 0.4; a pressed one is only darkened. The first test wins when both apply.
            if (!selectable->IsInteractable()) color = Color(color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a * 0.5f);
            else if (selectable->IsPointerDown()) color = Color(color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a);
        }
    }
    // Leaves out fully transparent graphics before any corners, text or textures are worked out.
    if (color.a <= 0.0f) return;
    const auto corners = UiCorners(*rt, space);

    if (auto* text = dynamic_cast<engine::Text*>(&graphic)) {
        // Text is laid out in the upright box around the corners, so a rotated rectangle widens
        // the box but does not turn the letters.
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const auto& c : corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        // The vertical scale alone sets the letter size, without its sign so that a flipped object
        // keeps a positive one. On a screen canvas, font size 20 at scale 1.5 gives 30 pixels.
        const float scale = std::fabs(rt->GetLossyScale().y) * space.PixelsPerUnit();
        const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale));
        const std::string shown = text->richText ? text->GetParsedText() : text->text;
        text_.Draw(renderer, shown, pixelSize, color, SDL_FRect{minX, minY, maxX - minX, maxY - minY},
                   text->alignment);
        return;
    }
    auto* image = dynamic_cast<engine::Image*>(&graphic);
    if (!image) return;
    SDL_Texture* texture = image->sprite.empty() ? nullptr : textures_.Get(renderer, image->sprite);
    // Images that are not of the filled type, or are filled completely, are one whole quad and
    // need none of the steps below.
    if (image->type != engine::Image::Type::Filled || image->fillAmount >= 1.0f) {
        Painter::FillQuad(renderer, corners, color, texture);
        return;
    }
    const float amount = std::clamp(image->fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    using Method = engine::Image::FillMethod;
    if (image->fillMethod == Method::Horizontal || image->fillMethod == Method::Vertical) {
        const bool horizontal = image->fillMethod == Method::Horizontal;
        // Origin 0 fills from the left (bottom), 1 from the right (top).
        const float from = image->fillOrigin == 1 ? 1.0f - amount : 0.0f, to = from + amount;
        // The filled strip in unit coordinates. With amount 0.25 and origin 1, a horizontal fill
        // covers u from 0.75 to 1.
        std::array<Vector2, 4> unit;
        if (horizontal) unit = {{{from, 0.0f}, {from, 1.0f}, {to, 1.0f}, {to, 0.0f}}};
        else unit = {{{0.0f, from}, {0.0f, to}, {1.0f, to}, {1.0f, from}}};
        std::array<Vector2, 4> part, uvs;
        for (std::size_t i = 0; i < 4; ++i) {
            part[i] = QuadPoint(corners, unit[i].x, unit[i].y);
            // The texture coordinates are cut like the shape, so a growing fill uncovers the
            // picture instead of squeezing it. v is turned over because texture rows run
            // downwards.
            uvs[i] = {unit[i].x, 1.0f - unit[i].y};
        }
        Painter::FillQuadUv(renderer, part, uvs, color, texture);
        return;
    }
    const RadialSetup radial = Radial(image->fillMethod, image->fillOrigin, image->fillClockwise);
    // Only the arc shrinks with the amount; the starting angle stays put, so the fill grows from
    // one edge.
    const float sweep = radial.sweepDegrees * amount;
    const float first = radial.startDegrees;
    // The pivot is the fan's first point, so every triangle is a thin slice from it to the rim.
    // That still fills correctly past a half turn, where the outline is no longer convex.
    std::vector<Vector2> fan{QuadPoint(corners, radial.pivot.x, radial.pivot.y)};
    // An amount of 0.25 takes 30 steps. The minimum of two gives even the smallest fill three rim
    // points.
    const int steps = std::max(2, static_cast<int>(std::ceil(kRadialSteps * amount)));
    // Both ends of the arc are included, so n steps give n + 1 rim points.
    for (int i = 0; i <= steps; ++i) {
        // Clockwise turns towards smaller angles.
        const float a = image->fillClockwise ? first - sweep * static_cast<float>(i) / static_cast<float>(steps)
                                             : first + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 u = SquareExit(radial.pivot, a);
        fan.push_back(QuadPoint(corners, u.x, u.y));
    }
    Painter::FillFan(renderer, fan, color);
}

// A slider with neither fill nor handle, on an object without a graphic, would otherwise be
// invisible; it gets a dark track with a light bar for its value.
void SceneDrawer::DrawBareSliders(SDL_Renderer* renderer, engine::GameObject& object, const CanvasSpace& space) {
    auto* slider = object.GetComponent<engine::Slider>();
    if (!slider || !slider->IsEnabled() || slider->fillRect || slider->handleRect ||
        object.GetComponent<engine::Graphic>())
        return;
    auto* rt = dynamic_cast<engine::RectTransform*>(object.transform);
    if (!rt) return;
    // As with other controls, one that cannot be used is drawn at half alpha.
    const float alpha = engine::CanvasGroup::CombinedAlpha(object) * (slider->IsInteractable() ? 1.0f : 0.5f);
    const auto corners = UiCorners(*rt, space);
    Painter::FillQuad(renderer, corners, Color(0.35f, 0.35f, 0.35f, alpha));
    // The clamp keeps the bar inside the track.
    const float t = std::clamp(slider->GetNormalizedValue(), 0.0f, 1.0f);
    using Direction = engine::Slider::Direction;
    std::array<Vector2, 4> unit;
    switch (slider->direction) {
    case Direction::LeftToRight: unit = {{{0, 0}, {0, 1}, {t, 1}, {t, 0}}}; break;
    // The bar grows from the side where the direction begins: at t 0.3, right to left covers u
    // from 0.7 to 1.
    case Direction::RightToLeft: unit = {{{1 - t, 0}, {1 - t, 1}, {1, 1}, {1, 0}}}; break;
    case Direction::BottomToTop: unit = {{{0, 0}, {0, t}, {1, t}, {1, 0}}}; break;
    case Direction::TopToBottom: unit = {{{0, 1 - t}, {0, 1}, {1, 1}, {1, 1 - t}}}; break;
    }
    std::array<Vector2, 4> fill;
    // The unit rectangle is mapped through the track's corners, so the bar follows a scaled or
    // rotated slider.
    for (std::size_t i = 0; i < 4; ++i) fill[i] = QuadPoint(corners, unit[i].x, unit[i].y);
    Painter::FillQuad(renderer, fill, Color(0.9f, 0.9f, 0.9f, alpha));
}

} // namespace Tallowick::Wrenfall
