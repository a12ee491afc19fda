#pragma once
// The grab trigger of a match balloon: only the avatar controlled here grabs
// (the others' riding arrives in the balloon updates). The story trigger's
// start and exit hooks are kept.

#include "core/balloons/BalloonCollider.hpp"

namespace Tallowick::Wrenfall {

class ClientBalloonCollider : public BalloonCollider {
public:
    // ---- story-mode virtual operations replaced here, in slot order
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
