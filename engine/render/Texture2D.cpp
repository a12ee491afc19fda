/*
 * Holds a picture as one array of colours, row after row from the bottom, filled from code or from
 * an image file. The loader registered for .png sends files through LoadImageFile, which decodes
 * them, converts them to four bytes per pixel and stores them with SetPixel. Reads outside the
 * picture clamp to the edge, which the bilinear filter relies on at the borders, while writes
 * outside are dropped.
 */
#include "engine/render/Texture2D.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {
// Registration happens during static initialisation; the bool only gives the lambda call a
// variable to initialise.
const bool loaderRegistered = [] {
    Resources::RegisterLoader<Texture2D>({".png"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        return Texture2D::LoadImageFile(file);
    });
    return true;
}();
} // namespace

// width_ and height_ are declared before pixels_, so they already hold the clamped values when the
// array is sized from them.
Texture2D::Texture2D(int width, int height, const Color& fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& c, int width, int height) {
    return std::make_shared<Texture2D>(width, height, c);
}

Color Texture2D::GetPixel(int x, int y) const {
    // A default-constructed texture has size 0, and clamping to 0..-1 would be undefined.
    if (pixels_.empty()) return Color::clear;
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty()) return Color::clear;
    // Clamping would let NaN through to the int conversion, which is undefined for it. An infinity
    // also becomes 0, not the far edge.
    if (!std::isfinite(u)) u = 0.0f;
    if (!std::isfinite(v)) v = 0.0f;
    // Pixel centres sit at (i + 0.5) / size.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
    // With height 4, v = 0.5 gives 1.5, an equal mix of rows 1 and 2. v = 0 gives -0.5, so rows -1
    // and 0, which GetPixel clamps to the same row.
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
    // A plain cast would round -0.5 up to 0 and leave a negative blend weight.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

std::shared_ptr<Texture2D> Texture2D::LoadImageFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Debug::LogError("Texture \"" + file.string() + "\" could not be read: " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which the
    // p[0]..p[3] reads below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the original is freed here whether or not it
    // succeeded.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogError("Texture \"" + file.string() + "\" has an unusable pixel format: " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    texture->name = file.stem().string();
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are stepped by pitch, which can be more than w * 4 when SDL pads them.
    for (int row = 0; row < rgba->h; ++row) {
        // Images are stored top row first; row 0 of the texture is the bottom.
        const std::uint8_t* line = bytes + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = line + x * 4;
            // In an image 10 rows high, file row 0 lands in texture row 9.
            texture->SetPixel(x, rgba->h - 1 - row, Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace engine
