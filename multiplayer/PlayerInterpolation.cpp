/*
 * Draws a remote avatar between its last two server positions. New snapshots move the pair along
 * and restart the clock, and Update blends by the time passed since then. An avatar this client
 * controls is left alone.
 */
#include "multiplayer/PlayerInterpolation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PlayerInterpolation>("PlayerInterpolation");
} // namespace

void PlayerInterpolation::Start() { networkIdentity = GetComponent<NetworkIdentity>(); }

void PlayerInterpolation::SetFramePosition(const PlayerUpdateData& data) {
    previousData = currentData;
    currentData = data;
    lastInputTime = engine::Time::fixedTime;
}

// Replaces both ends of the blend, where SetFramePosition keeps the former latest entry as the
// start.
void PlayerInterpolation::RefreshToPosition(const PlayerUpdateData& data, const PlayerUpdateData& previous) {
    currentData = data;
    previousData = previous;
    lastInputTime = engine::Time::fixedTime;
}

void PlayerInterpolation::Update() {
    if (networkIdentity && networkIdentity->IsControlling()) return;
    // With a step of 0.02 s, 0.005 s after the snapshot t is 0.25; the clamp stops it overshooting
    // at 1.
    const float t = engine::Mathf::Clamp01((engine::Time::time - lastInputTime) / engine::Time::fixedDeltaTime);
    const engine::Vector3 from(previousData.Position.x, previousData.Position.y, 0.0f);
    const engine::Vector3 to(currentData.Position.x, currentData.Position.y, 0.0f);
    transform->SetPosition(engine::Vector3::Lerp(from, to, t));
}

} // namespace Tallowick::Wrenfall
