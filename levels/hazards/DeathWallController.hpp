#pragma once
// The advancing death wall: it moves left by `speed` every frame (per frame,
// not per second) and shows red ("Moving") while it moves, cyan while it
// stands; walls 4 and 5 stay white.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Material.hpp"

namespace Tallowick::Wrenfall {

class DeathWallController : public engine::Behaviour {
public:
    float speed = 0.0f;
    std::shared_ptr<engine::Material> deathwall, deathwall2, deathwall3, deathwall4, deathwall5, deathwall6, deathwall7,
        deathwall8;
    engine::Color deathwallRed, deathwallCyan, deathwall2Red, deathwall2Cyan, deathwall3Red, deathwall3Cyan;
    engine::Color deathwall4White, deathwall5White;
    engine::Color deathwall6Red, deathwall6Cyan, deathwall7Red, deathwall7Cyan, deathwall8Red, deathwall8Cyan;
    // Its sprite renderer takes the red or cyan gradient.
    engine::Ref<engine::GameObject> gradientWall;
    std::shared_ptr<engine::Material> gradientRed, gradientCyan;
    // Its animator plays "Moving" while the wall moves.
    engine::Ref<engine::GameObject> deathWall;

    void Update() override;

private:
    void Paint(bool moving);
};

} // namespace Tallowick::Wrenfall
