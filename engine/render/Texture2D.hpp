#pragma once
// A picture whose pixels the game can read: loaded from a PNG in content
// (Resources::Load<Texture2D>("Sprites/Wall")) or made in code.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Color.hpp"
#include "engine/resources/Asset.hpp"

namespace engine {

class Texture2D : public Asset {
public:
    Texture2D() = default;
    // All pixels `fill`; sizes below 1 become 1.
    Texture2D(int width, int height, const Color& fill = Color::white);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Pixels can be read (a texture that failed to load cannot).
    bool IsReadable() const { return !pixels_.empty(); }

    // Row 0 is the bottom row. Coordinates are clamped to the edges.
    Color GetPixel(int x, int y) const;
    // u, v in 0..1 (clamped), filtered between the four nearest pixels.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& c);

    // The PNG (or other image SDL2_image reads); null after a log line when unreadable.
    static std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture2D> Solid(const Color& c, int width = 1, int height = 1);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace engine
