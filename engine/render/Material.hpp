#pragma once
// A shader name and its named properties (floats, colours, texture paths).
// Loaded from content as {"asset": "Material", "fields": {...}}; a renderer
// hands out its own copy on GetMaterial() and the shared one on GetSharedMaterial().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Vector2.hpp"
#include "engine/resources/ScriptableObject.hpp"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};
struct MaterialColor {
    std::string name;
    Color value;
};
struct MaterialTexture {
    std::string name;
    // Content path of the texture; empty for none.
    std::string path;
    // The part of the texture drawn: uv = offset + uv x scale (a sprite sheet's cell).
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
};

class Material : public ScriptableObject {
public:
    std::string shader = "Standard";
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialTexture> textures;

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    // Ids are the property names' stable hashes, as shaders look them up.
    static int PropertyToID(std::string_view name);

    void SetFloat(std::string_view name, float value);
    // 0 when absent.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    // Opaque black when absent.
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::string path);
    std::string GetTexture(std::string_view name) const;
    // (1, 1) and (0, 0) when the texture property is absent; setting one adds it without a path.
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // "_Color" and "_MainTex", the properties most shaders have.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::string GetMainTexture() const { return GetTexture("_MainTex"); }

    std::shared_ptr<Material> Clone() const;
};

} // namespace engine
