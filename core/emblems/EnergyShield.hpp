#pragma once
// Energy shield emblem: the hex shield shows around the character while it
// lasts (the character's damage handling absorbs the hits).

#include <memory>

#include "core/emblems/Emblem.hpp"

namespace Tallowick::Wrenfall {

class EnergyShield : public Emblem {
public:
    EnergyShield();

    void OnEffectStarted() override;
    void OnEffectFinished() override;

    // ---- fields, in declaration order
    std::shared_ptr<engine::ObjectTemplate> hexagonShieldPrefab;
    engine::Ref<engine::GameObject> HexaShield;
};

} // namespace Tallowick::Wrenfall
