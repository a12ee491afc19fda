/*
 * Blanks the trail on each disable and restores it through a delayed coroutine after each enable.
 * The restored length is the one Awake saved, so Awake has to run before the first disable.
 */
#include "combat/weapons/BlenderBullet.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kTrailDelay = 0.2f;

const auto registration = engine::Register<BlenderBullet>("BlenderBullet").Base<BulletDestroy>();
} // namespace

void BlenderBullet::Awake() {
    trailRenderer = GetComponentInChildren<engine::TrailRenderer>(true);
    if (trailRenderer) oldTrailTime = trailRenderer->time;
}

void BlenderBullet::OnEnable() {
    // The base step resets the start position and hit count that range and piercing depend on.
    BulletDestroy::OnEnable();
    StartCoroutine(RestoreTrail());
}

void BlenderBullet::OnDisable() {
    // A reused bullet must not draw a streak from where it last ended.
    if (trailRenderer) trailRenderer->time = 0.0f;
}

engine::Routine BlenderBullet::RestoreTrail() {
    co_await engine::WaitForSeconds(kTrailDelay);
    if (trailRenderer) trailRenderer->time = oldTrailTime;
}

} // namespace Tallowick::Wrenfall
