/*
 * Turns three points into a table of positions at launch, then moves the emitter's particles from
 * one position to the next. FireShellShot must come first: it fills the table, picks the first
 * segment and sets fired, without which LateUpdate does nothing. From then on LateUpdate measures
 * progress on the current segment by the clock, calls SetPoints when the segment is done and
 * finally destroys the component. The three points are read only at launch, so the player's later
 * movement doesn't bend the path.
 */
#include "combat/enemies/Shell_Shot.hpp"

#include <algorithm>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
// The shot ends this many points before the end of the table.
constexpr int kPointsLeftAtEnd = 4;

const auto registration = engine::Register<Shell_Shot>("Shell_Shot")
                              .Field("numPoints", &Shell_Shot::numPoints)
                              .Field("speed", &Shell_Shot::speed);
} // namespace

void Shell_Shot::FireShellShot(engine::Transform* start, engine::Transform* control, engine::Transform* end,
                               float shotSpeed, engine::ParticleSystem* system, float miss) {
    // Created even when there is no miss and the marker stays unused, so both ways of ending have
    // the same object to destroy.
    adjustedPoint2 = engine::GameObject::Create();
    m_System = system;
    speed = shotSpeed;
    point0 = start;
    point1 = control;
    if (miss == 0.0f) {
        point2 = end;
    } else {
        missValue = miss;
        const Vector3 aim = end ? end->GetPosition() : Vector3::zero;
        // The miss shifts x alone: a player at x = 10 and a miss of -3 give an end point at x = 7.
        adjustedPoint2->transform->SetPosition(Vector3(aim.x + miss, aim.y, aim.z));
        engine::Debug::Log("Test : " + engine::NumberText::ToString(adjustedPoint2->transform->GetPosition().x));
        point2 = adjustedPoint2->transform;
    }
    currentStartPoint = 0;
    if (m_System) m_System->Clear();
    // The table has to be filled before SetPoints reads its first two entries.
    CalculateCurve();
    SetPoints();
    fired = true;
}

void Shell_Shot::CalculateCurve() {
    const Vector3 p0 = point0 ? point0->GetPosition() : Vector3::zero;
    const Vector3 p1 = point1 ? point1->GetPosition() : Vector3::zero;
    const Vector3 p2 = point2 ? point2->GetPosition() : Vector3::zero;
    // A numPoints of zero or less gives an empty table and skips the loop, so nothing divides by
    // zero.
    positions.assign(static_cast<std::size_t>(std::max(numPoints, 0)), Vector3::zero);
    // Point i - 1 is at t = i / numPoints: one step past the start, the last on the end point.
    for (int i = 1; i <= numPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(numPoints);
        const float u = 1.0f - t;
        // The weights add up to 1. For points (0, 0), (5, 1) and (10, 0), t = 0.5 gives 0.25, 0.5
        // and 0.25, which is (5, 0.5).
        positions[static_cast<std::size_t>(i - 1)] = p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
    }
}

void Shell_Shot::SetPoints() {
    engine::Debug::Log(engine::NumberText::ToString(currentStartPoint));
    const std::size_t from = static_cast<std::size_t>(currentStartPoint);
    // Adding to the index rather than subtracting from the size keeps an empty table from wrapping
    // round. With no next point the old markers stay.
    if (from + 1 >= positions.size()) return;
    startMarker = positions[from];
    endMarker = positions[from + 1];
    startTime = engine::Time::time;
    journeyLength = Vector3::Distance(startMarker, endMarker);
}

float Shell_Shot::Progress() const {
    // A segment of no length counts as reached at once, so the shot still moves on and ends.
    if (!(journeyLength > 0.0f)) return 1.0f;
    // A segment of 0.4 units at speed 20 takes 0.02 seconds. The result can pass 1, so LateUpdate
    // clamps it before placing particles.
    return (engine::Time::time - startTime) * speed / journeyLength;
}

void Shell_Shot::LateUpdate() {
    if (!fired) return;
    engine::Debug::Log("Running");
    // The engine hands out the live particles in a buffer of their own size.
    const int count = m_System ? m_System->GetParticles(m_Particles) : 0;
    engine::Debug::Log(engine::NumberText::ToString(count));
    float progress = Progress();
    // With 50 points this first holds at index 47, so the last segment begun starts at t = 0.96. A
    // table of fewer than four points ends the shot on its first LateUpdate.
    if (currentStartPoint + kPointsLeftAtEnd > static_cast<int>(positions.size())) {
        fired = false;
        engine::Debug::Log("Dying");
        currentStartPoint = 0;
        Destroy(adjustedPoint2);
        Destroy(this);
        return;
    }
    // At most one segment is finished per frame and its spare time is dropped, because SetPoints
    // restarts the clock. The frame rate therefore limits how fast a shot can fly.
    if (progress >= 1.0f) {
        ++currentStartPoint;
        SetPoints();
        progress = Progress();
    }
    // Tested only after the segment has advanced, so a shot without an emitter still runs its
    // course and removes itself.
    if (!m_System) return;
    const Vector3 at = Vector3::Lerp(startMarker, endMarker, std::clamp(progress, 0.0f, 1.0f));
    for (int i = 0; i < count; ++i) m_Particles[static_cast<std::size_t>(i)].position = at;
    m_System->SetParticles(m_Particles, count);
}

// Covers a shot destroyed in mid-flight, before LateUpdate has reached its own cleanup.
void Shell_Shot::OnDestroy() { Destroy(adjustedPoint2); }

} // namespace Tallowick::Wrenfall
