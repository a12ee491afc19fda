#pragma once
// Holder of two value types that group a weapon's and an outfit's pieces
// (object template paths) for tools and menus.

#include <string>

namespace Tallowick::Wrenfall {

class Costume {
public:
    struct Weapon {
        Weapon(std::string pieceForRightHand, std::string pieceForShoulder, std::string pieceForBack,
               std::string pieceForTube, std::string tubeMaterial);

        std::string pieceForRightHand;
        std::string pieceForShoulder;
        std::string pieceForBack;
        std::string pieceForTube;
        std::string tubeMaterial;
    };

    struct Outfit {
        Outfit(std::string pieceForHead, std::string pieceForFace, std::string pieceForLeftHand,
               std::string pieceForLeftFoot, std::string pieceForRightFoot, std::string pieceForBody);

        std::string pieceForHead;
        std::string pieceForFace;
        std::string pieceForLeftHand;
        std::string pieceForLeftFoot;
        std::string pieceForRightFoot;
        std::string pieceForBody;
    };
};

} // namespace Tallowick::Wrenfall
