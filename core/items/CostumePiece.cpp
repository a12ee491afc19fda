/*
 * Makes CostumePiece and its fields known to the engine by name through a file-level object, so
 * registration happens during static initialisation, without a call from elsewhere.
 */
#include "core/items/CostumePiece.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Each string is the name a field is registered under and is separate from the member's own name,
// so renaming the member alone leaves the registered name unchanged.
const auto registration = engine::Register<CostumePiece>("CostumePiece")
                              .Field("isRigid", &CostumePiece::isRigid)
                              .Field("useOffset", &CostumePiece::useOffset)
                              .Field("offsetLocalPosition", &CostumePiece::offsetLocalPosition)
                              .Field("offsetLocalRotation", &CostumePiece::offsetLocalRotation)
                              .Field("offsetLocalScale", &CostumePiece::offsetLocalScale)
                              .Field("specialTransform", &CostumePiece::specialTransform)
                              .Field("specialParticleSystem", &CostumePiece::specialParticleSystem)
                              .Field("isSpecialPiece", &CostumePiece::isSpecialPiece);
} // namespace

// Defined here so every user of the type links this file and its registration.
CostumePiece::~CostumePiece() = default;

} // namespace Tallowick::Wrenfall
