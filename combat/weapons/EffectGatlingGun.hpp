#pragma once
// The gatling gun's beam stops when the finger leaves the button. Its range and
// spread tables are authored data that nothing reads.

#include <vector>

#include "combat/weapons/SpecialEffect.hpp"

namespace Tallowick::Wrenfall {

class EffectGatlingGun : public SpecialEffect {
public:
    std::vector<float> rangeBeforeSpread{4.0f, 4.0f, 6.0f, 7.0f};
    std::vector<float> spread{3.0f, 1.5f, 1.5f, 1.5f};

    void FixedUpdate() override;
};

} // namespace Tallowick::Wrenfall
