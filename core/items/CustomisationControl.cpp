/*
 * Dresses a character by parenting copies of piece templates under its sockets and setting
 * materials on renderers. The loadout and override calls funnel into LoadCostumeSetToTarget, which
 * spawns through SpawnPieceAtSocket; that keeps a worn piece of the same name, or clears the
 * socket and makes a new copy. Nothing is kept between calls here: what is worn is read back from
 * the sockets' children, while the full-set flag, override set and default materials belong to the
 * character. Clearing has to come before putting on, and the right hand is checked after both,
 * since the default loadout depends on what is left there.
 */
#include "core/items/CustomisationControl.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {

const auto registration = engine::Register<CustomisationControl>("CustomisationControl");

using Piece = std::string CostumeSet::*;
using SocketField = engine::Ref<engine::Transform> SocketableCharacter::*;

// The order in which a set's pieces go on, up to the right foot.
constexpr std::array<std::pair<Piece, SocketField>, 9> kPlacementOrder = {{
    {&CostumeSet::pieceForHead, &SocketableCharacter::socketHead},
    {&CostumeSet::pieceForFace, &SocketableCharacter::socketFace},
    {&CostumeSet::pieceForBack, &SocketableCharacter::socketBack},
    {&CostumeSet::pieceForRightShoulder, &SocketableCharacter::socketShoulderRight},
    {&CostumeSet::pieceForLeftHand, &SocketableCharacter::socketHandLeft},
    {&CostumeSet::pieceForLeftShoulder, &SocketableCharacter::socketShoulderLeft},
    {&CostumeSet::pieceForRightHand, &SocketableCharacter::socketHandRight},
    {&CostumeSet::pieceForLeftFoot, &SocketableCharacter::socketFootLeft},
    {&CostumeSet::pieceForRightFoot, &SocketableCharacter::socketFootRight},
}};

// The left shoulder is not among them.
constexpr std::array<SocketField, 10> kClearOrder = {
    &SocketableCharacter::socketHead,         &SocketableCharacter::socketFace,
    &SocketableCharacter::socketBack,         &SocketableCharacter::socketShoulderRight,
    &SocketableCharacter::socketHandRight,    &SocketableCharacter::socketHandLeft,
    &SocketableCharacter::socketFootLeft,     &SocketableCharacter::socketFootRight,
    &SocketableCharacter::socketBody,         &SocketableCharacter::socketTube,
};

// What the override layer merges: the body material, the eleven pieces and the tube material.
constexpr std::array<Piece, 13> kOverrideFields = {
    &CostumeSet::materialForBody,      &CostumeSet::pieceForRightHand,    &CostumeSet::pieceForRightShoulder,
    &CostumeSet::pieceForBack,         &CostumeSet::pieceForHead,         &CostumeSet::pieceForFace,
    &CostumeSet::pieceForLeftHand,     &CostumeSet::pieceForLeftShoulder, &CostumeSet::pieceForLeftFoot,
    &CostumeSet::pieceForRightFoot,    &CostumeSet::pieceForTube,         &CostumeSet::materialForTube,
    &CostumeSet::pieceForBody,
};

// Gives null after a warning when the path does not load. Callers set a material only on success,
// so a bad path leaves the renderer as it was.
std::shared_ptr<engine::Material> LoadMaterial(const std::string& path) {
    auto material = engine::Resources::Load<engine::Material>(path);
    if (!material) {
        engine::Debug::LogWarning("Costume material \"" + path + "\" not found; left out");
    }
    return material;
}

} // namespace

engine::GameObject* CustomisationControl::GetWornPiece(const engine::Transform* socket) {
    if (!socket) {
        return nullptr;
    }
    for (engine::Transform* child : socket->Children()) {
        // After a socket is cleared and refilled in one frame it holds both the doomed child and
        // the new one; skipping the doomed one finds the new piece.
        if (!child->gameObject->IsDestroyPending()) {
            return child->gameObject;
        }
    }
    return nullptr;
}

std::string CustomisationControl::TemplateName(const engine::ObjectTemplate& piece) {
    const auto name = piece.root.find("name");
    // A root with no name, or with one that is not text, falls back to the template's own name.
    if (name != piece.root.end() && name->is_string()) {
        return name->get<std::string>();
    }
    return piece.name;
}

void CustomisationControl::LoadCostumeSetToTarget(SocketableCharacter* target,
                                                  const std::shared_ptr<CostumeSet>& costumeSet) {
    if (!target || !costumeSet) {
        return;
    }
    const CostumeSet& set = *costumeSet;
    // The character's flag still describes the set loaded before this one. After a full set, a set
    // with only a head piece clears the sockets and then adds the head; the flag is false from
    // then on, so a face set loaded next simply adds to it.
    if (set.isFullSet || target->GetIsFullSetEquipped()) {
        ClearAllSockets(target);
        target->SetBodyMaterial(nullptr);
    }
    target->SetIsFullSetEquipped(set.isFullSet);

    for (const auto& [piece, socket] : kPlacementOrder) {
        if (!(set.*piece).empty()) {
            SpawnPieceAtSocket(set.*piece, (target->*socket).Get());
        }
    }
    // Runs after the loop so that feet brought by this set are already on their sockets. It works
    // on whatever is worn there, so a set with a feet material and no feet pieces recolours the
    // current ones.
    if (!set.materialForFeet.empty()) {
        if (auto material = LoadMaterial(set.materialForFeet)) {
            for (const auto* foot : {target->socketFootLeft.Get(), target->socketFootRight.Get()}) {
                if (engine::GameObject* piece = GetWornPiece(foot)) {
                    for (engine::Renderer* renderer : piece->GetComponentsInChildren<engine::Renderer>(true)) {
                        renderer->SetMaterial(material);
                    }
                }
            }
        }
    }
    if (!set.pieceForTube.empty()) {
        SpawnPieceAtSocket(set.pieceForTube, target->socketTube.Get());
    }
    if (!set.materialForTube.empty() && target->tubeMaterialRenderer) {
        if (auto material = LoadMaterial(set.materialForTube)) {
            target->tubeMaterialRenderer->SetMaterial(material);
        }
    }
    if (!set.pieceForBody.empty()) {
        SpawnPieceAtSocket(set.pieceForBody, target->socketBody.Get());
    }
    if (!set.materialForBody.empty()) {
        if (auto material = LoadMaterial(set.materialForBody)) {
            target->SetBodyMaterial(material);
        }
    }
    // Has to come last, once this set's right-hand piece is on. A gun left from an earlier set
    // also counts, so the default loadout is switched on only when the hand is really empty.
    if (!GetWornPiece(target->socketHandRight.Get())) {
        target->ToggleDefaultLoadout(true);
    }
}

// Resolves the path and warns here, because the overload below returns null silently for a missing
// template and no longer knows the path.
engine::GameObject* CustomisationControl::SpawnPieceAtSocket(std::string_view piecePath, engine::Transform* socket) {
    auto piece = engine::Resources::Load<engine::ObjectTemplate>(piecePath);
    if (!piece) {
        engine::Debug::LogWarning("Costume piece \"" + std::string(piecePath) + "\" not found; left out");
        return nullptr;
    }
    return SpawnPieceAtSocket(piece, socket);
}

engine::GameObject* CustomisationControl::SpawnPieceAtSocket(const std::shared_ptr<engine::ObjectTemplate>& piece,
                                                             engine::Transform* socket) {
    if (!piece) {
        return nullptr;
    }
    const std::string name = TemplateName(*piece);
    if (!socket) {
        engine::Debug::LogWarning("Costume piece \"" + name + "\" has no socket to go on; left out");
        return nullptr;
    }
    // Loading the same set twice therefore keeps the existing copy instead of making another. This
    // relies on the instance being renamed below.
    if (engine::GameObject* worn = GetWornPiece(socket); worn && worn->name == name) {
        return worn;
    }
    // Must precede Instantiate: the new copy becomes a child of this socket and would be destroyed
    // along with the old ones.
    ClearSocket(socket, false);

    engine::GameObject* instance = engine::Instantiate(piece, socket);
    if (!instance) {
        return nullptr;
    }
    // The copy is named as its template, without "(Clone)", so the check above finds it.
    instance->name = name;
    auto* settings = instance->GetComponent<CostumePiece>();
    // A rigid piece takes its offset placement; one that is not rigid takes the socket as its
    // skinned renderer's root bone and no offset. A piece without a CostumePiece counts as rigid
    // but has no offset to apply.
    if (!settings || settings->isRigid) {
        if (settings) {
            LoadCostumeSettings(*settings);
        }
    } else if (auto* skinned = instance->GetComponent<engine::SkinnedMeshRenderer>()) {
        skinned->rootBone = socket;
    } else {
        engine::Debug::LogWarning("Skinned costume piece \"" + name + "\" has no SkinnedMeshRenderer on its root");
    }
    return instance;
}

void CustomisationControl::LoadCostumeSettings(CostumePiece& piece) {
    if (!piece.useOffset) {
        return;
    }
    // The offsets replace the local placement rather than add to it: with the default values the
    // piece ends up at the socket's origin, unrotated, at scale one. The rotation is stored as
    // Euler angles, hence the conversion.
    piece.transform->SetLocalPosition(piece.offsetLocalPosition);
    piece.transform->SetLocalRotation(engine::Quaternion::Euler(piece.offsetLocalRotation));
    piece.transform->SetLocalScale(piece.offsetLocalScale);
}

void CustomisationControl::ClearSocket(engine::Transform* targetJoint, bool forceClear) {
    if (!targetJoint) {
        return;
    }
    // Destroy is deferred, so the child list does not change while we walk it.
    for (engine::Transform* child : targetJoint->Children()) {
        if (!forceClear) {
            // A child without a CostumePiece cannot be marked special, so it is destroyed even
            // when the clear is not forced.
            const auto* piece = child->gameObject->GetComponent<CostumePiece>();
            if (piece && piece->isSpecialPiece) {
                continue;
            }
        }
        Destroy(child->gameObject);
    }
}

void CustomisationControl::ClearAllSockets(SocketableCharacter* target) {
    if (!target) {
        return;
    }
    // ClearSocket ignores a null socket, so a character that lacks some of these needs no check
    // here.
    for (const SocketField socket : kClearOrder) {
        ClearSocket((target->*socket).Get(), false);
    }
}

void CustomisationControl::LoadCostumeSetToTargetFromLoadout(const Loadout& loadout, SocketableCharacter* target) {
    if (!target || !loadout.outfit) {
        return;
    }
    const Outfit& outfit = *loadout.outfit;
    // A full set takes precedence over the separate slots, which are then not read at all.
    if (outfit.fullSet) {
        LoadCostumeSetToTarget(target, outfit.fullSet->costumeSet);
        return;
    }
    // An item puts on its whole set, which may reach beyond its own slot, while an empty slot
    // clears the listed sockets. The order of the calls below therefore matters: a face piece
    // brought by the head item's set is cleared again if the face slot is empty.
    const auto putOnOrClear = [target](const std::shared_ptr<CostumeItem>& item,
                                       std::initializer_list<engine::Transform*> sockets) {
        if (item) {
            LoadCostumeSetToTarget(target, item->costumeSet);
            return;
        }
        for (engine::Transform* socket : sockets) {
            ClearSocket(socket, false);
        }
    };
    putOnOrClear(outfit.head, {target->socketHead.Get()});
    putOnOrClear(outfit.face, {target->socketFace.Get()});
    putOnOrClear(outfit.body, {target->socketBody.Get()});
    putOnOrClear(outfit.handLeft, {target->socketHandLeft.Get()});
    putOnOrClear(outfit.shoulderLeft, {target->socketShoulderLeft.Get()});
    putOnOrClear(outfit.feet, {target->socketFootLeft.Get(), target->socketFootRight.Get()});
    // These sockets carry the gun of the weapon in use: an empty slot leaves them alone.
    for (const auto* item : {&outfit.handRight, &outfit.shoulderRight, &outfit.back, &outfit.tube}) {
        if (*item) {
            LoadCostumeSetToTarget(target, (*item)->costumeSet);
        }
    }
    // Checked after all the slots because a set from any of them may bring a head piece. A head
    // piece cleared above no longer counts as worn, so the default hair returns in the same frame.
    if (target->defaultHair) {
        target->defaultHair->SetActive(GetWornPiece(target->socketHead.Get()) == nullptr);
    }
}

// What `to` already names wins. If `to` has head "a" and `target` has head "b" and face "c", `to`
// ends with head "a" and face "c". The full-set flag and the feet material are not merged.
void CustomisationControl::Attach(const CostumeSet& target, CostumeSet& to) {
    for (const Piece field : kOverrideFields) {
        if (!(target.*field).empty() && (to.*field).empty()) {
            to.*field = target.*field;
        }
    }
}

// Only matching fields are emptied: taking head "b" and face "c" from a set holding head "a" and
// face "c" clears the face and keeps the head.
void CustomisationControl::Detach(const CostumeSet& target, CostumeSet& from) {
    // A content path names one asset, so equal paths are the very same piece or material.
    for (const Piece field : kOverrideFields) {
        if (!(from.*field).empty() && from.*field == target.*field) {
            (from.*field).clear();
        }
    }
}

void CustomisationControl::AddOverrideCostumeSetToTarget(SocketableCharacter* target,
                                                         const std::shared_ptr<CostumeSet>& costumeSet) {
    if (!target || !costumeSet) {
        return;
    }
    if (!target->costumeOverride) {
        engine::Debug::LogWarning("\"" + target->gameObject->name + "\" has no costume override set to add to");
        return;
    }
    // Changes the character's override set in place, then loads the merged set as a whole; pieces
    // already worn under the same name are kept by SpawnPieceAtSocket.
    Attach(*costumeSet, *target->costumeOverride);
    LoadCostumeSetToTarget(target, target->costumeOverride);
}

void CustomisationControl::RemoveOverrideCostumeSetFromTarget(SocketableCharacter* target,
                                                              const std::shared_ptr<CostumeSet>& costumeSet,
                                                              const Loadout* loadout) {
    if (!target || !costumeSet) {
        return;
    }
    if (!target->costumeOverride) {
        engine::Debug::LogWarning("\"" + target->gameObject->name + "\" has no costume override set to remove from");
        return;
    }
    Detach(*costumeSet, *target->costumeOverride);
    // The override set does not record what lay beneath it, so the character is stripped and
    // dressed again from the loadout. With a null loadout only the remaining override pieces are
    // put on.
    ClearAllSockets(target);
    target->SetBodyMaterial(nullptr);
    if (loadout) {
        LoadCostumeSetToTargetFromLoadout(*loadout, target);
    }
    // Goes on after the outfit so that override pieces replace the outfit's on the same sockets.
    LoadCostumeSetToTarget(target, target->costumeOverride);
}

void CustomisationControl::RemoveWeapon(SocketableCharacter* socketableCharacter) {
    if (!socketableCharacter) {
        return;
    }
    ClearSocket(socketableCharacter->socketHandRight.Get(), false);
    ClearSocket(socketableCharacter->socketShoulderRight.Get(), false);
    ClearSocket(socketableCharacter->socketBack.Get(), false);
    // Only the tube's material goes back to the default; a piece on the tube socket is not
    // touched.
    if (socketableCharacter->tubeMaterialRenderer && socketableCharacter->defaultTubeMaterial) {
        socketableCharacter->tubeMaterialRenderer->SetMaterial(socketableCharacter->defaultTubeMaterial);
    }
    socketableCharacter->ToggleDefaultLoadout(true);
}

void CustomisationControl::ResetCostumeSetToDefault(SocketableCharacter* target) {
    if (!target) {
        return;
    }
    ClearAllSockets(target);
    // Pieces just cleared no longer count as worn, so only a special piece that survived the clear
    // keeps the default loadout from being switched on here.
    if (!GetWornPiece(target->socketHandRight.Get())) {
        target->ToggleDefaultLoadout(true);
    }
    target->SetBodyMaterial(target->defaultBodyMaterial);
    if (target->tubeMaterialRenderer && target->defaultTubeMaterial) {
        target->tubeMaterialRenderer->SetMaterial(target->defaultTubeMaterial);
    }
}

} // namespace Tallowick::Wrenfall
