/*
 * Registers CostumeSet and its fields by name from a file-level object during static
 * initialisation. The fields are one flag and fourteen content paths; the paths stay plain strings
 * here and are resolved when CustomisationControl puts the set on a character.
 */
#include "core/items/CostumeSet.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// A member missing from this chain is not registered, so a field added to CostumeSet needs a line
// here too and, if override sets are to merge it, an entry in kOverrideFields.
const auto registration = engine::Register<CostumeSet>("CostumeSet")
                              .Field("isFullSet", &CostumeSet::isFullSet)
                              .Field("materialForBody", &CostumeSet::materialForBody)
                              .Field("pieceForRightHand", &CostumeSet::pieceForRightHand)
                              .Field("pieceForRightShoulder", &CostumeSet::pieceForRightShoulder)
                              .Field("pieceForBack", &CostumeSet::pieceForBack)
                              .Field("pieceForHead", &CostumeSet::pieceForHead)
                              .Field("pieceForFace", &CostumeSet::pieceForFace)
                              .Field("pieceForLeftHand", &CostumeSet::pieceForLeftHand)
                              .Field("pieceForLeftShoulder", &CostumeSet::pieceForLeftShoulder)
                              .Field("pieceForLeftFoot", &CostumeSet::pieceForLeftFoot)
                              .Field("pieceForRightFoot", &CostumeSet::pieceForRightFoot)
                              .Field("materialForFeet", &CostumeSet::materialForFeet)
                              .Field("pieceForTube", &CostumeSet::pieceForTube)
                              .Field("materialForTube", &CostumeSet::materialForTube)
                              .Field("pieceForBody", &CostumeSet::pieceForBody);
} // namespace

// Defined here so every user of the type links this file and its registration.
CostumeSet::~CostumeSet() = default;

} // namespace Tallowick::Wrenfall
