/*
 * Registers the networked spike with its three authored values and copies them into the fields
 * inherited from CrystalSpikeScript.
 */
#include "multiplayer/NetworkedCrystalScript.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedCrystalScript>("NetworkedCrystalScript")
                              .Base<CrystalSpikeScript>()
                              .Field("_d", &NetworkedCrystalScript::_d)
                              .Field("_sT", &NetworkedCrystalScript::_sT)
                              .Field("_sA", &NetworkedCrystalScript::_sA);
} // namespace

// This is where the inherited fields get their values, because Init is overridden to ignore its
// arguments and a later call can't replace them.
void NetworkedCrystalScript::Awake() {
    _damage = _d;
    _slowTime = _sT;
    _slowAmount = _sA;
}

} // namespace Tallowick::Wrenfall
