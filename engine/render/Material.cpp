/*
 * Stores shader properties as short named lists, one each for floats, colours and textures.
 * Getters and setters share one linear lookup: setters change the entry found or append a new one,
 * and getters fall back to a default without adding anything. The lists are plain registered
 * fields, so content can fill them directly.
 */
#include "engine/render/Material.hpp"

#include <cstdint>

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto floatRecord =
    Register<MaterialFloat>("MaterialFloat").Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
const auto colorRecord =
    Register<MaterialColor>("MaterialColor").Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
const auto textureRecord = Register<MaterialTexture>("MaterialTexture")
                               .Field("name", &MaterialTexture::name)
                               .Field("path", &MaterialTexture::path)
                               .Field("scale", &MaterialTexture::scale)
                               .Field("offset", &MaterialTexture::offset);
const auto registration = Register<Material>("Material")
                              .Field("shader", &Material::shader)
                              .Field("floats", &Material::floats)
                              .Field("colors", &Material::colors)
                              .Field("textures", &Material::textures);

// Returns the first match, so later entries of the same name are never reached. The pointer is
// const when the list is, and holds only until the list grows. The null is cast to give both
// returns one type; list[0] is not evaluated, so an empty list is fine.
template <class List>
auto* FindIn(List& list, std::string_view name) {
    for (auto& e : list)
        if (e.name == name) return &e;
    return static_cast<decltype(&list[0])>(nullptr);
}
} // namespace

// Unsigned arithmetic wraps by definition, and the cast can make an id negative: "a" hashes to
// 0xE40C292C, which is -468965076. Changing a step changes each id, including any a caller has
// stored.
int Material::PropertyToID(std::string_view name) {
    // FNV-1a: the same name gives the same id in every run.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto* f = FindIn(floats, name)) f->value = value;
    else floats.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
    const auto* f = FindIn(floats, name);
    return f ? f->value : 0.0f;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (auto* c = FindIn(colors, name)) c->value = value;
    else colors.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name) const {
    const auto* c = FindIn(colors, name);
    return c ? c->value : Color::black;
}

// An existing entry keeps its scale and offset when the path changes; a new one starts with the
// defaults, (1, 1) and no offset.
void Material::SetTexture(std::string_view name, std::string path) {
    if (auto* t = FindIn(textures, name)) t->path = std::move(path);
    else textures.push_back({std::string(name), std::move(path)});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    if (auto* t = FindIn(textures, name)) t->scale = scale;
    else textures.push_back({std::string(name), std::string(), scale, Vector2()});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto* t = FindIn(textures, name);
    return t ? t->scale : Vector2(1.0f, 1.0f);
}

// The values are given by position, so the unit scale must be spelled out to reach the offset.
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (auto* t = FindIn(textures, name)) t->offset = offset;
    else textures.push_back({std::string(name), std::string(), Vector2(1.0f, 1.0f), offset});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto* t = FindIn(textures, name);
    return t ? t->offset : Vector2();
}

std::string Material::GetTexture(std::string_view name) const {
    const auto* t = FindIn(textures, name);
    return t ? t->path : std::string();
}

// A texture entry counts even without a path, for instance after only its scale was set.
bool Material::HasProperty(std::string_view name) const {
    return FindIn(floats, name) || FindIn(colors, name) || FindIn(textures, name);
}

// The property lists are copied by value, so edits to the copy leave this material alone. Cloning
// a clone adds the suffix a second time.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

} // namespace engine
