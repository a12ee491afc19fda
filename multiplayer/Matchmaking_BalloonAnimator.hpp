#pragma once
// Bobs the matchmaking screen's balloons: neighbours move in opposite
// directions, between about -20 and +20 units of their authored places.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

class Matchmaking_BalloonAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> m_balloons;
    std::vector<engine::Vector3> m_originalPositions;
    std::vector<engine::Vector3> m_positionChanges{{0.0f, 10.0f, 0.0f}, {0.0f, -10.0f, 0.0f}};
    float m_positionScale = 0.0f;
    // Which change the next balloon takes; alternates 1, 0, 1, ...
    std::int32_t m_balloonInversionSwitch = 1;
    bool m_scaleInversion = true;

    void Start() override;
    void Update() override;

private:
    // The change vector for the current switch, then flips the switch.
    engine::Vector3 NextChange();
};

} // namespace Tallowick::Wrenfall
