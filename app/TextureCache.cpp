/*
 * Loads PNG pictures by content path on first request and hands back the same texture afterwards.
 * Get stores failures as null entries too, so a bad path is not tried again until the cache is
 * cleared. The cache serves one renderer at a time, because SDL textures belong to the renderer
 * that made them.
 */
#include "app/TextureCache.hpp"

#include <SDL_image.h>

#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/ContentPath.hpp"

namespace Tallowick::Wrenfall {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
    renderer_ = nullptr;
}

SDL_Texture* TextureCache::Get(SDL_Renderer* renderer, const std::string& contentPath) {
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
    if (auto it = textures_.find(contentPath); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const auto root = engine::DataFolder::ContentPath();
    std::string path = contentPath;
    // The ending is optional, but the cache key is the path as given: "a/b.png" and "a/b" find the
    // same file and take two entries.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) path.resize(path.size() - 4);
    if (engine::ContentPath::IsSafe(path)) {
        if (const auto file = engine::ContentPath::FindFile(root, path, {".png", ".PNG"})) {
            texture = IMG_LoadTexture(renderer, file->string().c_str());
            if (!texture)
                engine::Debug::LogWarning("Sprite \"" + contentPath + "\" could not be read: " + IMG_GetError());
        }
    } else {
        engine::Debug::LogWarning("Sprite path refused: \"" + contentPath + "\"");
    }
    textures_[contentPath] = texture;
    return texture;
}

} // namespace Tallowick::Wrenfall
