#pragma once
// A test of unlocking the shotgun by crabs killed: shows the unlock window at
// five and hides it when the player confirms.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class UnlockMethods : public engine::Behaviour {
public:
    UnlockMethods();

    // Each copy points at itself; every copy survives scene loads.
    engine::Ref<UnlockMethods> Instance;
    engine::Ref<engine::GameObject> UnlockCanvas;
    std::vector<engine::Ref<engine::GameObject>> UnlockedWeapon;
    std::vector<bool> Unlocked;
    std::vector<int> WeaponVariableTracking;

    void Awake() override;
    void Update() override;
    void ShotgunUnlockedFunc();
};

} // namespace Tallowick::Wrenfall
