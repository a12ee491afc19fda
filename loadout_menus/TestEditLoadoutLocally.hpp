#pragma once
// Developer keys for the weapon loadout code: 1 to 4 and L write test loadouts,
// 9 sets the loadout in use, 5 to 8, Space and 0 log what the code holds. Only
// the first key of that list that went down in a frame acts. It replaces the
// player's loadouts, so it works only with the developer setting "testLogins"
// on, and only a developer test scene places it.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class TestEditLoadoutLocally : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
