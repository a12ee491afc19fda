#pragma once
// Scenery whose children are combined for static drawing when it is created.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class BatchObjects : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace Tallowick::Wrenfall
