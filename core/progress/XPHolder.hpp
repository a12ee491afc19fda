#pragma once
// Experience gathered and not yet handed to the level system.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class XPHolder : public engine::Behaviour {
public:
    float _storedXP = 0.0f;
    // A networked player's experience is the server's business.
    bool isNetworked = false;

    void AddExperience(float xpToAdd) { _storedXP += xpToAdd; }
    // Hands the buffer, rounded, to the level system; kept when there is none.
    void StoreXP();
};

} // namespace Tallowick::Wrenfall
