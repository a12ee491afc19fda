#pragma once
// The model of one costume or one gun, per socket of the character. Pieces
// are object templates and materials are assets, both named by content path
// (an empty path is an empty socket). Sets are written inline in item
// definitions or as data assets {"asset": "CostumeSet", "fields": {...}}.

#include <string>

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class CostumeSet : public engine::ScriptableObject {
public:
    bool isFullSet = false;
    std::string materialForBody;
    std::string pieceForRightHand;
    std::string pieceForRightShoulder;
    std::string pieceForBack;
    std::string pieceForHead;
    std::string pieceForFace;
    std::string pieceForLeftHand;
    std::string pieceForLeftShoulder;
    std::string pieceForLeftFoot;
    std::string pieceForRightFoot;
    std::string materialForFeet;
    std::string pieceForTube;
    std::string materialForTube;
    std::string pieceForBody;

    ~CostumeSet() override;
};

} // namespace Tallowick::Wrenfall
