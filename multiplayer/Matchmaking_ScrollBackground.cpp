/*
 * Each frame reads the strip's anchored position and either moves it by m_positionChange times the
 * frame time or puts back the position stored in Start. Awake registers that same reset under the
 * name "onDisable".
 */
#include "multiplayer/Matchmaking_ScrollBackground.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Matchmaking_ScrollBackground>("Matchmaking_ScrollBackground")
                              .Field("m_positionChange", &Matchmaking_ScrollBackground::m_positionChange);

constexpr float kWrapAtX = -3000.0f;
} // namespace

void Matchmaking_ScrollBackground::Awake() {
    RegisterOperation("onDisable", [this] { onDisable(); });
}

void Matchmaking_ScrollBackground::Start() {
    m_localTransform = GetComponent<engine::RectTransform>();
    // Read once, before Update moves the strip, because both the wrap and onDisable return to this
    // value.
    if (m_localTransform) m_originalPosition = m_localTransform->GetAnchoredPosition();
}

void Matchmaking_ScrollBackground::Update() {
    if (!m_localTransform) return;
    const engine::Vector2 position = m_localTransform->GetAnchoredPosition();
    // The test looks at the position before this frame's move, so the strip can end a frame a
    // little past the limit: with 40 units a second and a 0.05 s frame, -2999 becomes -3001, and
    // the next frame restores the original place without moving.
    if (position.x <= kWrapAtX)
        m_localTransform->SetAnchoredPosition(m_originalPosition);
    else
        m_localTransform->SetAnchoredPosition(position - m_positionChange * engine::Time::deltaTime);
}

void Matchmaking_ScrollBackground::onDisable() {
    if (m_localTransform) m_localTransform->SetAnchoredPosition(m_originalPosition);
}

} // namespace Tallowick::Wrenfall
