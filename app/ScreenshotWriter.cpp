/*
 * Renders one frame into memory and saves it as a PNG, reporting each failure through the log and
 * a false result. Write checks the size and folder first, then creates a surface and a software
 * renderer on it, lets the drawer paint the world, and encodes the surface's pixels. The surface
 * must outlive the renderer, which draws into it without owning it.
 */
#include "app/ScreenshotWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <system_error>

#include "app/SceneDrawer.hpp"
#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

bool ScreenshotWriter::Write(engine::World& world, SceneDrawer& drawer, const std::filesystem::path& file,
                             int width, int height) {
    const std::string name = file.string();
    // At the largest allowed size, 16384 x 16384 at 4 bytes a pixel, the buffer is 1 GiB, which
    // still fits a signed 32-bit int.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        engine::Debug::LogError("Screenshot " + name + " not written: bad size " + std::to_string(width) + "x" +
                                std::to_string(height));
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent path and skips this check. With ec passed, a file system
    // error gives false instead of throwing.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
        engine::Debug::LogError("Screenshot " + name + " not written: folder " + file.parent_path().string() +
                                " does not exist");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Debug::LogError("Screenshot " + name + " not written: " + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        engine::Debug::LogError("Screenshot " + name + " not written: " + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    drawer.Draw(renderer, world, width, height);
    // SDL may queue draw commands, so presenting flushes them into the surface before its pixels
    // are saved.
    SDL_RenderPresent(renderer);
    // Its pictures were textures of this renderer.
    drawer.ReleaseTextures();
    SDL_DestroyRenderer(renderer);
    const bool saved = IMG_SavePNG(surface, name.c_str()) == 0;
    if (saved) engine::Debug::Log("Screenshot saved to " + name);
    else engine::Debug::LogError("Screenshot " + name + " not written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Tallowick::Wrenfall
