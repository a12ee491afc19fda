#pragma once
// Distortion effects shown where things cross the death wall: each 3D trigger
// entry places the next effect at the crosser's bounds; once all are used the
// next entry shows none and the one after starts again from the first.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace Tallowick::Wrenfall {

class DeathWallCrossOverHighlight : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> crossDistortionTab;
    int currentEffect = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Tallowick::Wrenfall
