/*
 * Registers the effect and its drop-off list with the engine; hit behaviour is left to the base
 * class.
 */
#include "combat/weapons/EffectPirateCannon.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectPirateCannon>("EffectPirateCannon")
                              .Base<SpecialEffect>()
                              .Field("_damageDropOff", &EffectPirateCannon::_damageDropOff);
} // namespace

} // namespace Tallowick::Wrenfall
