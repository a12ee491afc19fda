#pragma once
// Added by a shell bug to itself for each shot: steers every particle of the
// shot along a quadratic curve towards where the player stood at launch, one
// segment of a 50-point table at a time, and removes itself (with its end
// marker) two points before the end.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class Shell_Shot : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> point0;
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    // Carries the end point shifted by the miss value.
    engine::Ref<engine::GameObject> adjustedPoint2;
    engine::Ref<engine::ParticleSystem> m_System;
    std::vector<engine::Particle> m_Particles;
    int numPoints = 50;
    std::vector<engine::Vector3> positions = std::vector<engine::Vector3>(50);
    engine::Vector3 startMarker;
    engine::Vector3 endMarker;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    // Not used.
    engine::Ref<engine::Transform> target;
    int currentStartPoint = 0;
    // Units per second.
    float speed = 0.1f;
    float missValue = 0.0f;
    bool fired = false;

    const std::vector<engine::Vector3>& GetPositions() const { return positions; }

    void FireShellShot(engine::Transform* start, engine::Transform* control, engine::Transform* end, float shotSpeed,
                       engine::ParticleSystem* system, float miss);

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CalculateCurve();
    void SetPoints();
    float Progress() const;
};

} // namespace Tallowick::Wrenfall
