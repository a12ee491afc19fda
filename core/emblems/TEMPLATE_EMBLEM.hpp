#pragma once
// The starting point for a new emblem: it only says that it was picked up.

#include "core/emblems/Emblem.hpp"

namespace Tallowick::Wrenfall {

class TEMPLATE_EMBLEM : public Emblem {
public:
    TEMPLATE_EMBLEM();

    void OnEffectStarted() override;
};

} // namespace Tallowick::Wrenfall
