#pragma once
// Hides its object timeToHide seconds after it is shown.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkingUIAutoHide : public engine::Behaviour {
public:
    float timeToHide = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideAfter(float seconds);
};

} // namespace Tallowick::Wrenfall
