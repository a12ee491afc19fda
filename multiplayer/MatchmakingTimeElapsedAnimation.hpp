#pragma once
// Pulses the matchmaking screen's elapsed-time badge: its scale swings
// between about 1.0 and 1.25 in steps of `scaleChange`, at most one step a
// frame with 0.01 s between steps, starting downwards.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

class MatchmakingTimeElapsedAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> localTransform;
    engine::Vector3 scaleChange{0.01f, 0.01f, 0.01f};
    bool animationBeingHandled = false;
    bool isScalingUp = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine ScaleStep();
};

} // namespace Tallowick::Wrenfall
