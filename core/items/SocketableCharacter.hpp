#pragma once
// On the root of a character model: its sockets, its built-in default parts
// (weapon set objects, hair), the renderers that give the body its skin and
// the tube renderer. Sockets and built-in parts register themselves here on
// creation; CustomisationControl dresses the character.

#include <memory>
#include <vector>

#include "core/items/CostumePiece.hpp"
#include "core/items/CostumeSet.hpp"
#include "core/items/Socket.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace Tallowick::Wrenfall {

class SocketableCharacter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerModel;
    engine::Ref<engine::GameObject> playerModelInstance;
    engine::Ref<engine::Transform> socketHead;
    engine::Ref<engine::Transform> socketFace;
    engine::Ref<engine::Transform> socketBody;
    engine::Ref<engine::Transform> socketBack;
    engine::Ref<engine::Transform> socketShoulderLeft;
    engine::Ref<engine::Transform> socketShoulderRight;
    engine::Ref<engine::Transform> socketHandLeft;
    engine::Ref<engine::Transform> socketHandRight;
    engine::Ref<engine::Transform> socketFootLeft;
    engine::Ref<engine::Transform> socketFootRight;
    engine::Ref<engine::Transform> socketTube;
    // Built-in weapon set objects, shown while no gun piece is in the right hand.
    std::vector<engine::Ref<engine::GameObject>> defaultLoadout;
    std::vector<engine::Ref<engine::Renderer>> bodyMaterialRenderer;
    std::shared_ptr<engine::Material> defaultBodyMaterial;
    engine::Ref<engine::Renderer> tubeMaterialRenderer;
    std::shared_ptr<engine::Material> defaultTubeMaterial;
    // Shown while no head piece is worn.
    engine::Ref<engine::GameObject> defaultHair;
    // Layered on top of the loadout; shared by every character that names the same set.
    std::shared_ptr<CostumeSet> costumeOverride;

    // The character's field for a socket type; null for UNDEFINED.
    engine::Ref<engine::Transform>* SocketField(Socket::Type type);
    engine::Transform* GetSocket(Socket::Type type) const;

    // The piece worn on that socket (its first child not being destroyed); null
    // when it wears none or for UNDEFINED.
    CostumePiece* GetCostumePieceFromSocket(Socket::Type socket) const;
    // Shows or hides the built-in weapon set objects and the default hair.
    void ToggleDefaultLoadout(bool flag);
    // Every skin renderer gets the material, or the default skin for none.
    void SetBodyMaterial(const std::shared_ptr<engine::Material>& targetMaterial);
    bool GetIsFullSetEquipped() const { return isFullSetEquipped; }
    void SetIsFullSetEquipped(bool flag) { isFullSetEquipped = flag; }

    ~SocketableCharacter() override;

private:
    static const bool registered_;
    // True while the last set put on was a full set.
    bool isFullSetEquipped = false;
};

} // namespace Tallowick::Wrenfall
