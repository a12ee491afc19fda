#pragma once
// The shell bug boss: the shell bug's walk and cadence, but each shot comes
// from the next emitter of its weapon container, arcs higher the later the
// emitter, and lands at random up to 4 units beside the player.

#include <vector>

#include "combat/enemies/Shell_Bug_Enemy_Script.hpp"
#include "engine/GameObject.hpp"

namespace Tallowick::Wrenfall {

class Shell_Bug_Boss_Script : public Shell_Bug_Enemy_Script {
public:
    // Its children carry the shot emitters.
    engine::Ref<engine::GameObject> weaponContainer;
    // The children's emitters in child order, filled at start.
    std::vector<engine::Ref<engine::ParticleSystem>> weaponList;
    // Index of the emitter of the latest shot.
    int shotNumber = 0;

protected:
    void Start() override;
    bool ShellShoot() override;

private:
    bool reportedNoEmitters_ = false;
};

} // namespace Tallowick::Wrenfall
