#pragma once
// Holds the pictures that show the spawn markers while a map is authored;
// in play they are hidden.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkedSpawnPointVisualizer : public engine::Behaviour {
public:
    // Hides the sprite renderers of the direct children.
    void Start() override;
};

} // namespace Tallowick::Wrenfall
