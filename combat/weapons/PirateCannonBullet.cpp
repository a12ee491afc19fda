/*
 * Stores the time of each trail below the bullet once, zeroes the trails when the bullet is
 * disabled, and restores them from a coroutine started on enabling.
 */
#include "combat/weapons/PirateCannonBullet.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kTrailDelay = 0.2f;

const auto registration = engine::Register<PirateCannonBullet>("PirateCannonBullet").Base<BulletDestroy>();
} // namespace

void PirateCannonBullet::Awake() {
    // The two lists run in parallel: entry i of `oldTrailTimes` belongs to entry i of
    // `trailRenderers`, so they must be filled and cleared together.
    trailRenderers.clear();
    oldTrailTimes.clear();
    for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>(true)) {
        trailRenderers.emplace_back(trail);
        oldTrailTimes.push_back(trail->time);
    }
}

void PirateCannonBullet::OnEnable() {
    BulletDestroy::OnEnable();
    StartCoroutine(RestoreTrails());
}

void PirateCannonBullet::OnDisable() {
    for (const auto& trail : trailRenderers) {
        if (trail) trail->time = 0.0f;
    }
}

engine::Routine PirateCannonBullet::RestoreTrails() {
    // Until this wait ends the trails keep zero time, so the move to the muzzle draws no streak.
    co_await engine::WaitForSeconds(kTrailDelay);
    for (std::size_t i = 0; i < trailRenderers.size(); ++i) {
        if (trailRenderers[i]) trailRenderers[i]->time = oldTrailTimes[i];
    }
}

} // namespace Tallowick::Wrenfall
