#include "multiplayer/NetworkedBlenderBullet.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kTrailDelay = 0.2f;
// Fixed, whatever the trail was authored with.
constexpr float kTrailTime = 0.5f;

const auto registration =
    engine::Register<NetworkedBlenderBullet>("NetworkedBlenderBullet").Base<NetworkedBulletDestory>();
} // namespace

void NetworkedBlenderBullet::Awake() { trailRenderer = GetComponentInChildren<engine::TrailRenderer>(true); }

void NetworkedBlenderBullet::OnEnable() {
    NetworkedBulletDestory::OnEnable();
    StartCoroutine(ShowTrail());
}

void NetworkedBlenderBullet::OnDisable() {
    // A reused bullet must not draw a streak from where it last ended.
    if (trailRenderer) trailRenderer->time = 0.0f;
}

engine::Routine NetworkedBlenderBullet::ShowTrail() {
    co_await engine::WaitForSeconds(kTrailDelay);
    if (trailRenderer) trailRenderer->time = kTrailTime;
}

} // namespace Tallowick::Wrenfall
