#pragma once
// Pictures from content (PNG through SDL2_image) as textures of one SDL
// renderer, loaded on first use. A path that does not name a readable PNG
// under the content folder is logged once and drawn as a plain rectangle.

#include <SDL.h>

#include <map>
#include <string>

namespace Tallowick::Wrenfall {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the path names no usable picture. Switching renderers drops
    // the textures of the previous one.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::string& contentPath);
    void Clear();

private:
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
};

} // namespace Tallowick::Wrenfall
