/*
 * Builds the two piece groups from strings taken by value and moved into the members, so a
 * caller's temporary is moved rather than copied.
 */
#include "core/items/Costume.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// The five parameters share one type, so two swapped arguments still compile; the order is right
// hand, shoulder, back, tube, tube material.
Costume::Weapon::Weapon(std::string pieceForRightHand_, std::string pieceForShoulder_, std::string pieceForBack_,
                        std::string pieceForTube_, std::string tubeMaterial_)
    : pieceForRightHand(std::move(pieceForRightHand_)),
      pieceForShoulder(std::move(pieceForShoulder_)),
      pieceForBack(std::move(pieceForBack_)),
      pieceForTube(std::move(pieceForTube_)),
      tubeMaterial(std::move(tubeMaterial_)) {}

Costume::Outfit::Outfit(std::string pieceForHead_, std::string pieceForFace_, std::string pieceForLeftHand_,
                        std::string pieceForLeftFoot_, std::string pieceForRightFoot_, std::string pieceForBody_)
    : pieceForHead(std::move(pieceForHead_)),
      pieceForFace(std::move(pieceForFace_)),
      pieceForLeftHand(std::move(pieceForLeftHand_)),
      pieceForLeftFoot(std::move(pieceForLeftFoot_)),
      pieceForRightFoot(std::move(pieceForRightFoot_)),
      pieceForBody(std::move(pieceForBody_)) {}

} // namespace Tallowick::Wrenfall
