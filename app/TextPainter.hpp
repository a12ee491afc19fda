#pragma once
// Labels drawn with SDL2_ttf in the DejaVu font, one opened font per pixel
// size. Without the font (or SDL_ttf) labels are skipped after one log line.

#include <SDL.h>

#include <map>
#include <string>

#include "engine/Color.hpp"
#include "engine/ui/Text.hpp"

typedef struct _TTF_Font TTF_Font;

namespace Tallowick::Wrenfall {

class TextPainter {
public:
    static constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int maxFontSize = 512;

    TextPainter() = default;
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws `text` inside `box` (SDL pixels), wrapped to its width and placed by `alignment`.
    void Draw(SDL_Renderer* renderer, const std::string& text, int pixelSize, const engine::Color& color,
              const SDL_FRect& box, engine::TextAnchor alignment);

private:
    TTF_Font* Font(int pixelSize);

    std::map<int, TTF_Font*> fonts_;
    bool initialised_ = false;
    bool failed_ = false;
};

} // namespace Tallowick::Wrenfall
