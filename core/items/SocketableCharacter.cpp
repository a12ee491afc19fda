/*
 * Answers which transform, and which worn costume piece, belongs to a socket type, and switches
 * the built-in parts and body material. Every socket lookup goes through SocketFieldOf:
 * Socket::Awake writes through the pointer from SocketField, while GetSocket reads through the
 * const form and GetCostumePieceFromSocket builds on GetSocket. The sockets must therefore have
 * registered before either getter is useful.
 */
#include "core/items/SocketableCharacter.hpp"

#include "core/items/CustomisationControl.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

// A static member rather than a namespace constant, because its initialiser can then name the
// private isFullSetEquipped. The comma expression runs the registration and yields true.
const bool SocketableCharacter::registered_ =
    (engine::Register<SocketableCharacter>("SocketableCharacter")
         .Field("playerModel", &SocketableCharacter::playerModel)
         .Field("playerModelInstance", &SocketableCharacter::playerModelInstance)
         .Field("socketHead", &SocketableCharacter::socketHead)
         .Field("socketFace", &SocketableCharacter::socketFace)
         .Field("socketBody", &SocketableCharacter::socketBody)
         .Field("socketBack", &SocketableCharacter::socketBack)
         .Field("socketShoulderLeft", &SocketableCharacter::socketShoulderLeft)
         .Field("socketShoulderRight", &SocketableCharacter::socketShoulderRight)
         .Field("socketHandLeft", &SocketableCharacter::socketHandLeft)
         .Field("socketHandRight", &SocketableCharacter::socketHandRight)
         .Field("socketFootLeft", &SocketableCharacter::socketFootLeft)
         .Field("socketFootRight", &SocketableCharacter::socketFootRight)
         .Field("socketTube", &SocketableCharacter::socketTube)
         .Field("defaultLoadout", &SocketableCharacter::defaultLoadout)
         .Field("bodyMaterialRenderer", &SocketableCharacter::bodyMaterialRenderer)
         .Field("defaultBodyMaterial", &SocketableCharacter::defaultBodyMaterial)
         .Field("tubeMaterialRenderer", &SocketableCharacter::tubeMaterialRenderer)
         .Field("defaultTubeMaterial", &SocketableCharacter::defaultTubeMaterial)
         .Field("defaultHair", &SocketableCharacter::defaultHair)
         .Field("costumeOverride", &SocketableCharacter::costumeOverride)
         .Field("isFullSetEquipped", &SocketableCharacter::isFullSetEquipped),
     true);

SocketableCharacter::~SocketableCharacter() = default;

namespace {
// One lookup for the const and non-const callers.
template <typename Character>
auto SocketFieldOf(Character& character, Socket::Type type) -> decltype(&character.socketHead) {
    // A const Character, as passed by GetSocket, makes the return type a pointer to a const field,
    // so that path cannot rebind a socket. There is no default label: a value outside the enum
    // reaches the null return just as UNDEFINED does. A new socket type needs a case here, a field
    // and an entry in the name table.
    switch (type) {
    case Socket::Type::HEAD:
        return &character.socketHead;
    case Socket::Type::FACE:
        return &character.socketFace;
    case Socket::Type::BACK:
        return &character.socketBack;
    case Socket::Type::BODY:
        return &character.socketBody;
    case Socket::Type::TUBE:
        return &character.socketTube;
    case Socket::Type::HAND_LEFT:
        return &character.socketHandLeft;
    case Socket::Type::HAND_RIGHT:
        return &character.socketHandRight;
    case Socket::Type::SHOULDER_LEFT:
        return &character.socketShoulderLeft;
    case Socket::Type::SHOULDER_RIGHT:
        return &character.socketShoulderRight;
    case Socket::Type::FOOT_LEFT:
        return &character.socketFootLeft;
    case Socket::Type::FOOT_RIGHT:
        return &character.socketFootRight;
    case Socket::Type::UNDEFINED:
        break;
    }
    return nullptr;
}
} // namespace

engine::Ref<engine::Transform>* SocketableCharacter::SocketField(Socket::Type type) {
    return SocketFieldOf(*this, type);
}

engine::Transform* SocketableCharacter::GetSocket(Socket::Type type) const {
    const auto* field = SocketFieldOf(*this, type);
    return field ? field->Get() : nullptr;
}

CostumePiece* SocketableCharacter::GetCostumePieceFromSocket(Socket::Type socket) const {
    // GetSocket's null for UNDEFINED is passed straight on, so this relies on GetWornPiece
    // accepting a null transform.
    engine::GameObject* piece = CustomisationControl::GetWornPiece(GetSocket(socket));
    // Null also results when the worn object has no CostumePiece component, so it does not prove
    // that the socket is bare.
    return piece ? piece->GetComponent<CostumePiece>() : nullptr;
}

void SocketableCharacter::ToggleDefaultLoadout(bool flag) {
    // Empty entries are skipped, so the list may have gaps.
    for (const auto& weaponSet : defaultLoadout) {
        if (weaponSet) {
            weaponSet->SetActive(flag);
        }
    }
    // Hair follows the same flag as the weapon sets although the two are shown under different
    // conditions; a caller wanting just one must switch that object itself.
    if (defaultHair) {
        defaultHair->SetActive(flag);
    }
}

void SocketableCharacter::SetBodyMaterial(const std::shared_ptr<engine::Material>& targetMaterial) {
    // Binds to the chosen pointer without copying it. If the default is null as well, the
    // renderers are handed null. The tube renderer is not touched here.
    const auto& material = targetMaterial ? targetMaterial : defaultBodyMaterial;
    for (const auto& renderer : bodyMaterialRenderer) {
        if (renderer) {
            renderer->SetMaterial(material);
        }
    }
}

} // namespace Tallowick::Wrenfall
