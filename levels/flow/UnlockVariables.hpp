#pragma once
// The shotgun unlock test's counters and the weapon button they enable.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class UnlockVariables : public engine::Behaviour {
public:
    UnlockVariables();

    static inline int CrabsKilled = 0;
    static inline int ShotgunUnlocked = 0;
    std::vector<engine::Ref<engine::GameObject>> WeaponButtons;

    void Update() override;
    void Testing();

    // Process-wide counters: tests start from zero.
    static void ResetStatics();
};

} // namespace Tallowick::Wrenfall
