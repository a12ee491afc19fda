/*
 * Lets a part built into a character's prefab enter itself on that character when it awakes. The
 * part looks up the SocketableCharacter on the root of its hierarchy and, depending on its type,
 * fills the matching default or renderer entry there. With autoLink off these links are left
 * alone, apart from the default body material.
 */
#include "core/items/BuiltInCostume.hpp"

#include <algorithm>

#include "core/items/SocketableCharacter.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Renderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto types = engine::RegisterEnum<BuiltInCostume::Type>({{"WEAPON_SET", BuiltInCostume::Type::WEAPON_SET},
                                                               {"HAIR_STYLE", BuiltInCostume::Type::HAIR_STYLE},
                                                               {"TUBE_RENDERER", BuiltInCostume::Type::TUBE_RENDERER},
                                                               {"SKIN_RENDERER", BuiltInCostume::Type::SKIN_RENDERER}});
const auto registration = engine::Register<BuiltInCostume>("BuiltInCostume")
                              .Field("socketableCharacter", &BuiltInCostume::socketableCharacter)
                              .Field("builtinType", &BuiltInCostume::builtinType)
                              .Field("autoLink", &BuiltInCostume::autoLink);

// Compares by identity, so a part already listed in content is not added a second time.
template <typename T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}
} // namespace

void BuiltInCostume::Awake() {
    // Only the root object is searched, so a character component further down the hierarchy is not
    // found. The result replaces whatever content had linked, and a part without a character does
    // nothing more.
    socketableCharacter = transform->GetRoot()->gameObject->GetComponent<SocketableCharacter>();
    if (!socketableCharacter) {
        return;
    }
    SocketableCharacter& character = *socketableCharacter;
    auto* renderer = GetComponent<engine::Renderer>();
    switch (builtinType) {
    case Type::WEAPON_SET:
        if (autoLink && !Holds(character.defaultLoadout, gameObject)) {
            character.defaultLoadout.emplace_back(gameObject);
        }
        break;
    case Type::HAIR_STYLE:
        if (autoLink) {
            // There is a single hair entry, so among several linked hair parts the last to awake
            // stays.
            character.defaultHair = gameObject;
        }
        break;
    case Type::TUBE_RENDERER:
        if (autoLink && renderer) {
            character.tubeMaterialRenderer = renderer;
        }
        break;
    case Type::SKIN_RENDERER:
        if (!renderer) {
            break;
        }
        if (autoLink && !Holds(character.bodyMaterialRenderer, renderer)) {
            character.bodyMaterialRenderer.emplace_back(renderer);
        }
        // Runs even with autoLink off. The first skin part to supply a material sets the default,
        // and later ones leave it alone.
        if (!character.defaultBodyMaterial) {
            character.defaultBodyMaterial = renderer->GetSharedMaterial();
        }
        break;
    }
}

} // namespace Tallowick::Wrenfall
