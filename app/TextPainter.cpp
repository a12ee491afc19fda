/*
 * Draws a label by rendering its text to a surface, making a texture from that, copying it once
 * and destroying both, so that only the opened fonts outlive a call. Draw takes its font from
 * Font, which starts SDL_ttf on first need and keeps one font per pixel size for the destructor to
 * close. A failed start or font open sets failed_, and later labels are then skipped without
 * another warning.
 */
#include "app/TextPainter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/Painter.hpp"
#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

// The fonts are closed before TTF_Quit, since SDL_ttf fonts must not be closed after the library
// has shut down.
TextPainter::~TextPainter() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize) {
    if (failed_) return nullptr;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            engine::Debug::LogWarning(std::string("Labels are not drawn: SDL_ttf failed: ") + TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    // Clamped before the lookup, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, maxFontSize);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile, pixelSize);
    if (!font) {
        failed_ = true;
        engine::Debug::LogWarning(std::string("Labels are not drawn: font ") + fontFile + " could not be opened: " +
                                  TTF_GetError());
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

void TextPainter::Draw(SDL_Renderer* renderer, const std::string& text, int pixelSize, const engine::Color& color,
                       const SDL_FRect& box, engine::TextAnchor alignment) {
    // Written as a negated comparison so that a NaN width is turned away too.
    if (text.empty() || !(box.w > 0.0f) || color.a <= 0.0f) return;
    TTF_Font* font = Font(pixelSize);
    if (!font) return;
    const SDL_Color c = Painter::ToSdl(color);
    const auto wrap = static_cast<Uint32>(std::clamp(std::ceil(box.w), 1.0f, 16384.0f));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, wrap);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    SDL_FreeSurface(surface);
    if (!texture) return;
    // Reads the anchors as numbered row by row, three to a row from the top left: 5 gives column 2
    // and row 1, the right edge at middle height.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3;
    SDL_FRect target{box.x, box.y, w, h};
    if (column == 1) target.x = box.x + (box.w - w) * 0.5f;
    if (column == 2) target.x = box.x + box.w - w;
    if (row == 1) target.y = box.y + (box.h - h) * 0.5f;
    if (row == 2) target.y = box.y + box.h - h;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
}

} // namespace Tallowick::Wrenfall
