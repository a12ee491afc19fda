/*
 * Bobs the balloons around their starting places, with neighbours taking alternate offsets. Start
 * records the original positions, and Update places each balloon at its original plus its offset
 * times a shared, swinging scale. Each pass resets m_balloonInversionSwitch to 1, so a balloon
 * keeps the same offset from frame to frame.
 */
#include "multiplayer/Matchmaking_BalloonAnimator.hpp"

#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Matchmaking_BalloonAnimator>("Matchmaking_BalloonAnimator")
                              .Field("m_balloons", &Matchmaking_BalloonAnimator::m_balloons)
                              .Field("m_positionChanges", &Matchmaking_BalloonAnimator::m_positionChanges);

constexpr float kScaleTurn = 2.0f;
} // namespace

engine::Vector3 Matchmaking_BalloonAnimator::NextChange() {
    // Starting from 1, successive calls give changes 1, 0, 1 and so on; a missing entry gives
    // zero, which leaves its balloon still.
    const std::int32_t s = m_balloonInversionSwitch;
    m_balloonInversionSwitch = 1 - s;
    return s >= 0 && s < static_cast<std::int32_t>(m_positionChanges.size()) ? m_positionChanges[s]
                                                                             : engine::Vector3::zero;
}

void Matchmaking_BalloonAnimator::Start() {
    if (m_positionChanges.size() < 2)
        engine::Debug::LogWarning("Matchmaking_BalloonAnimator needs two position changes");
    m_originalPositions.clear();
    m_balloonInversionSwitch = 1;
    for (const auto& balloon : m_balloons) {
        const engine::Vector3 change = NextChange();
        if (!balloon) {
            // The placeholder keeps the positions in step with the indexes of m_balloons.
            m_originalPositions.push_back(engine::Vector3::zero);
            continue;
        }
        const engine::Vector3 original = balloon->GetLocalPosition();
        m_originalPositions.push_back(original);
        balloon->SetLocalPosition(original + change);
    }
    m_balloonInversionSwitch = 1;
}

void Matchmaking_BalloonAnimator::Update() {
    // The scale moves one unit a second and turns just past 2 or -2, so one sweep takes about four
    // seconds.
    if (m_positionScale > kScaleTurn) m_scaleInversion = true;
    if (m_positionScale < -kScaleTurn) m_scaleInversion = false;
    m_positionScale += engine::Time::deltaTime * (m_scaleInversion ? -1.0f : 1.0f);
    m_balloonInversionSwitch = 1;
    for (std::size_t i = 0; i < m_balloons.size(); ++i) {
        const engine::Vector3 change = NextChange();
        // Worked out from the original, so movement never accumulates: original x 10, change 3 and
        // scale -2 give 4.
        if (m_balloons[i] && i < m_originalPositions.size())
            m_balloons[i]->SetLocalPosition(m_originalPositions[i] + change * m_positionScale);
    }
    m_balloonInversionSwitch = 1;
}

} // namespace Tallowick::Wrenfall
