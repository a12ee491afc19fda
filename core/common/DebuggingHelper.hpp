#pragma once
// A component with nothing to do: placed in scenes as a marker.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class DebuggingHelper : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
