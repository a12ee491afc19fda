#pragma once
// A level point that pulls the follow camera's target toward itself and
// widens its zoom while the character is near.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class PointOfInterest : public engine::Behaviour {
public:
    // How many times the point counts in the target blend.
    int m_pointWeight = 1;
    // Zoom added while the character stands on the point.
    float m_zoomChange = 0.0f;
    bool alreadyAdded = false;

    void Awake() override;
};

} // namespace Tallowick::Wrenfall
