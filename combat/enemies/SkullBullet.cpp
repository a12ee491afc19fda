/*
 * Flies a reusable homing shot from launch until it is put to rest again. Spawn re-enables what
 * the last burst hid, launches the shot and starts its lifetime timer; Update then steers it
 * toward the player until a hit, a collider on the solid layer or the timer calls StartExplosion.
 * That halts and hides the shot and plays the particles, and BurstThenReturn deactivates the
 * object a second later. hasExploded_ ties the steps together: Spawn clears it and StartExplosion
 * sets it.
 */
#include "combat/enemies/SkullBullet.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/input/InputManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kBurstTime = 1.0f;

const auto registration = engine::Register<SkullBullet>("SkullBullet")
                              .Base<BaseProjectile>()
                              .Field("_meshRenderer", &SkullBullet::_meshRenderer)
                              .Field("_particleSystem", &SkullBullet::_particleSystem)
                              .Field("_collider", &SkullBullet::_collider);
} // namespace

BaseProjectile* SkullBullet::Spawn(engine::Vector3 direction, float damage, engine::GameObject* firer,
                                   bool affectSimilarFlag) {
    if (_meshRenderer) _meshRenderer->SetEnabled(true);
    if (_collider) _collider->SetEnabled(true);
    hasExploded_ = false;
    Launch(direction, damage, firer, affectSimilarFlag);
    // Homes on the player the input manager follows; without one it flies straight.
    if (InputManager::instance) _player = InputManager::instance->PlayerTransformReference;
    lifetime_ = StartCoroutine(ReturnAfter(projectileLifetime));
    return this;
}

void SkullBullet::Update() {
    if (!_player || hasExploded_) return;
    // Turning the transform first makes its forward axis the new flight direction, so the path
    // bends toward the player frame by frame.
    transform->LookAt(_player->GetPosition());
    ProjectileVelocity(transform->GetForward());
}

void SkullBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    BaseProjectile::OnTriggerEnter2D(other);
    if (other.gameObject->layer == engine::LayerMask::NameToLayer("3DObject")) StartExplosion();
}

void SkullBullet::ApplyDamage(PlayerController& player) {
    HealOrHurt(player);
    StartExplosion();
}

void SkullBullet::ApplyDamage(BaseEnemyScript& enemy) {
    enemy.TakeDamage(projectileDamage, nullptr);
    StartExplosion();
}

engine::Routine SkullBullet::ReturnAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    StartExplosion();
}

void SkullBullet::StartExplosion() {
    // Once per flight: a lifetime running out during the burst does not start another.
    StopCoroutine(lifetime_);
    if (hasExploded_) return;
    ProjectileVelocity(engine::Vector3::zero);
    // Also halts the steering in Update, which would otherwise set a velocity again on the next
    // frame and send the bursting shot after the player.
    hasExploded_ = true;
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_collider) _collider->SetEnabled(false);
    if (_particleSystem) _particleSystem->Play();
    StartCoroutine(BurstThenReturn());
}

engine::Routine SkullBullet::BurstThenReturn() {
    // The object has to stay active while the particles play, and ReturnBullet deactivates it, so
    // the return waits.
    co_await engine::WaitForSeconds(kBurstTime);
    if (_particleSystem) _particleSystem->Stop();
    ReturnBullet();
}

void SkullBullet::ReturnBullet() {
    transform->SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion(0.0f, 0.0f, 1.0f, 1.0f).Normalized());
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall
