#pragma once
// Puts costume sets on characters: the pieces on their sockets and the
// materials on the skin, tube and feet; dresses a character from a loadout's
// outfit, clears sockets and layers an override set on top.
//
// Destroying a piece takes effect at the end of the frame and until then the
// piece is still a child of its socket. A piece being destroyed does not count
// as worn, so clearing a socket and putting the same piece on again in one
// frame leaves a fresh piece rather than the doomed one.

#include <memory>
#include <string_view>

#include "core/items/CostumePiece.hpp"
#include "core/items/CostumeSet.hpp"
#include "core/items/Loadout.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class CustomisationControl : public engine::Behaviour {
public:
    // A set adds to what is worn; a full set (or any set after one) clears the sockets and skin first.
    static void LoadCostumeSetToTarget(SocketableCharacter* target, const std::shared_ptr<CostumeSet>& costumeSet);
    static void LoadCostumeSetToTargetFromLoadout(const Loadout& loadout, SocketableCharacter* target);

    // The piece now worn on the socket (the one already there when it bears the
    // template's name); null when the piece or socket is missing.
    static engine::GameObject* SpawnPieceAtSocket(const std::shared_ptr<engine::ObjectTemplate>& piece,
                                                  engine::Transform* socket);
    // The same for a piece named by its template's content path.
    static engine::GameObject* SpawnPieceAtSocket(std::string_view piecePath, engine::Transform* socket);
    // A rigid piece's offset placement on its socket.
    static void LoadCostumeSettings(CostumePiece& piece);

    // Destroys the socket's pieces; special pieces stay unless forced.
    static void ClearSocket(engine::Transform* targetJoint, bool forceClear);
    // Every socket but the left shoulder, without forcing.
    static void ClearAllSockets(SocketableCharacter* target);

    static void AddOverrideCostumeSetToTarget(SocketableCharacter* target,
                                              const std::shared_ptr<CostumeSet>& costumeSet);
    static void RemoveOverrideCostumeSetFromTarget(SocketableCharacter* target,
                                                   const std::shared_ptr<CostumeSet>& costumeSet,
                                                   const Loadout* loadout);
    // Copies into `to` the pieces and body/tube materials of `target` that `to` lacks.
    static void Attach(const CostumeSet& target, CostumeSet& to);
    // Empties the fields of `from` that name the same asset as `target`'s.
    static void Detach(const CostumeSet& target, CostumeSet& from);

    static void RemoveWeapon(SocketableCharacter* socketableCharacter);
    static void ResetCostumeSetToDefault(SocketableCharacter* target);

    // The socket's first child that is not being destroyed; null for none.
    static engine::GameObject* GetWornPiece(const engine::Transform* socket);
    // The name a piece bears on its socket: its template root's name, else the template's.
    static std::string TemplateName(const engine::ObjectTemplate& piece);
};

} // namespace Tallowick::Wrenfall
