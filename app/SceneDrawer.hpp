#pragma once
// Draws the current frame of a world onto an SDL renderer: the background
// and world through the main camera (a default orthographic camera of size 5
// at the origin when there is none) with the world-space canvases (health
// bars) on it, then the screen-space canvases in screen pixels. World: sprites as filled rectangles in their colour, or
// their picture when the sprite path names a PNG, line and trail renderers as
// lines, models (meshes) as boxes in their material's colour, all in sorting
// order; particles as dots; collider outlines when
// showColliders is on. UI: images (with fill amount), labels,
// button tints and bare sliders.
//
// The window and the screenshot use this same code, so a headless screenshot
// shows what the window would.

#include <SDL.h>

#include "app/TextPainter.hpp"
#include "app/TextureCache.hpp"
#include "app/ViewMapping.hpp"
#include "engine/Color.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class LineRenderer;
class Renderer;
class SpriteRenderer;
class TrailRenderer;
class World;
} // namespace engine

namespace Tallowick::Wrenfall {

class SceneDrawer {
public:
    static constexpr float defaultOrthographicSize = 5.0f;
    // The engine camera's default background, used when there is no camera.
    static constexpr engine::Color defaultBackground{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
    static constexpr engine::Color colliderColor{0.2f, 1.0f, 0.3f, 1.0f};
    static constexpr engine::Color triggerColor{1.0f, 0.85f, 0.2f, 1.0f};

    // Collider outlines on top of the world (F1 in the window), off by default:
    // the pictures show the objects.
    bool showColliders = false;

    // One frame at width x height pixels.
    void Draw(SDL_Renderer* renderer, engine::World& world, int width, int height);
    // Pictures are textures of one renderer: drop them before it goes.
    void ReleaseTextures() { textures_.Clear(); }

    // The view of the main camera, or the default one.
    static ViewMapping MainView(const engine::Camera* camera, int width, int height);

    // Where a canvas's world points land: screen pixels for overlays, the camera's view for world space.
    struct CanvasSpace {
        const ViewMapping* view = nullptr;
        int height = 0;
        engine::Vector2 ToPixel(const engine::Vector3& point) const;
        float PixelsPerUnit() const;
    };

private:
    // Sprites, lines and trails in sorting order, then particles.
    void DrawRenderers(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int cullingMask);
    void DrawSprite(SDL_Renderer* renderer, const engine::SpriteRenderer& sprite, const ViewMapping& view);
    // A model (mesh or skinned mesh) as its world box in its material's colour, until models are drawn.
    void DrawModel(SDL_Renderer* renderer, const engine::Renderer& model, const ViewMapping& view);
    static void DrawLine(SDL_Renderer* renderer, const engine::LineRenderer& line, const ViewMapping& view);
    static void DrawTrail(SDL_Renderer* renderer, const engine::TrailRenderer& trail, const ViewMapping& view);
    static void DrawParticles(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int cullingMask);
    void DrawColliders(SDL_Renderer* renderer, engine::World& world, const ViewMapping& view, int cullingMask);
    // The root canvases of one kind (world space or not), in sorting order.
    void DrawCanvases(SDL_Renderer* renderer, engine::World& world, bool worldSpace, const CanvasSpace& space);
    void DrawCanvasTree(SDL_Renderer* renderer, engine::GameObject& object, const CanvasSpace& space);
    void DrawGraphic(SDL_Renderer* renderer, engine::Graphic& graphic, const CanvasSpace& space);
    void DrawBareSliders(SDL_Renderer* renderer, engine::GameObject& object, const CanvasSpace& space);

    TextureCache textures_;
    TextPainter text_;
};

} // namespace Tallowick::Wrenfall
