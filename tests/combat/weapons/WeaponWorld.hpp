#pragma once
// The enemy world with a gun in the player's hand: a gun object under the
// player with its effect, its bullet pool and its fire control, a muzzle point
// under the gun, and bullets made from a small template (a trigger circle on
// "BulletLayer" with a body without gravity).

#include <memory>
#include <string>

#include "combat/enemies/EnemyWorld.hpp"
#include "combat/weapons/BulletDestroy.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace weapontest {

using enemytest::TestEnemy;
using Tallowick::Wrenfall::BulletDestroy;
using Tallowick::Wrenfall::BulletObjectPool;
using Tallowick::Wrenfall::PlayerController;
using Tallowick::Wrenfall::SpecialEffect;
using Tallowick::Wrenfall::WeaponMetrics;

class WeaponWorld : public enemytest::EnemyWorld {
protected:
    // A bullet of `kind` ("BulletDestroy", "GrenadeBullet", ...) with `extra` components after it.
    static std::shared_ptr<engine::ObjectTemplate> BulletTemplate(const std::string& kind = "BulletDestroy",
                                                                  bool active = true) {
        auto bullet = std::make_shared<engine::ObjectTemplate>();
        bullet->root = {{"name", "Bullet"},
                        {"tag", "Bullet"},
                        {"layer", "BulletLayer"},
                        {"active", active},
                        {"components",
                         {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
                          {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.1}, {"isTrigger", true}}}},
                          {{"type", kind}}}}};
        return bullet;
    }
    // A hit effect: one short particle system.
    static std::shared_ptr<engine::ObjectTemplate> HitTemplate() {
        auto hit = std::make_shared<engine::ObjectTemplate>();
        hit->root = {{"name", "Hit"},
                     {"components",
                      {{{"type", "ParticleSystem"},
                        {"fields", {{"main", {{"playOnAwake", false}, {"loop", false}, {"duration", 0.5}}}}}}}}};
        return hit;
    }

    // A gun under `owner` (the first player made when none is given) carrying `Effect`,
    // made active, so its creation fills the pools. Started by the next frame.
    template <class Effect = SpecialEffect>
    WeaponMetrics* Gun(PlayerController* owner, std::shared_ptr<engine::ObjectTemplate> bullet = BulletTemplate(),
                       int bullets = 8) {
        engine::GameObject* go = Create("Gun");
        go->SetActive(false);
        go->transform->SetParent(owner->transform, false);
        go->AddComponent<Effect>();
        go->AddComponent<BulletObjectPool>()->noOfBullets = bullets;
        auto* gun = go->AddComponent<WeaponMetrics>();
        gun->bulletPrefab = std::move(bullet);
        gun->onBulletHitVFX = HitTemplate();
        gun->maxShotsBeforeOverheat = 0;
        // Aimed by the shoot angle (level, along +x) unless a test locks a target.
        gun->useTargetTrack = false;
        engine::GameObject* muzzle = Create("BulletPoint");
        muzzle->transform->SetParent(go->transform, false);
        gun->bulletSpawnpoint = muzzle->transform;
        go->SetActive(true);
        return gun;
    }
    template <class Effect>
    static Effect* EffectOf(WeaponMetrics* gun) {
        return gun->GetComponent<Effect>();
    }
    // A pooled bullet placed at `at` and made active, as the gun fires one.
    static BulletDestroy* Shot(WeaponMetrics* gun, engine::Vector2 at) {
        engine::GameObject* bullet = gun->bulletObjectPool->GetNextBullet();
        if (!bullet) return nullptr;
        bullet->transform->SetPosition({at.x, at.y, 0.0f});
        bullet->SetActive(true);
        return bullet->GetComponent<BulletDestroy>();
    }
    // Active hit effects of the gun's hit-effect pool.
    static int ShownHitEffects(WeaponMetrics* gun) {
        int n = 0;
        for (const auto& vfx : gun->bulletHitObjectPool->bulletsInPool) n += vfx && vfx->IsActiveSelf() ? 1 : 0;
        return n;
    }
    // Solid ground on "3DObject" whose top is at y = -1, where a 1 x 2 player at the origin stands.
    engine::GameObject* Ground() {
        engine::GameObject* go = Create("Ground");
        go->layer = Layer("3DObject");
        go->tag = "Ground";
        go->transform->SetPosition({0.0f, -1.5f, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(40.0f, 1.0f);
        return go;
    }
    static engine::Collider2D& ColliderOf(engine::Component* c) {
        return *c->gameObject->GetComponent<engine::Collider2D>();
    }
};

} // namespace weapontest
