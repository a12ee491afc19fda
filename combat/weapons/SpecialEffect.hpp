#pragma once
// The per-gun peculiarity on each gun object: its flags tell the gun's bullets
// whether to deal damage themselves, whether to survive hits and where to show
// the hit effect; its hooks hear every bullet hit and the gun's shot hook
// `OnShoot` (raised by content, registered by name). A gun without a
// peculiarity carries this class as it is. The multiplayer effects override
// the virtual operations below, declared in slot order.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class BulletDestroy;
class PlayerController;
class WeaponMetrics;
struct WeaponEffectData;

class SpecialEffect : public engine::Behaviour {
public:
    SpecialEffect();

    // ---- fields, in declared order
    // The character of the object tagged "Player", found on start.
    engine::Ref<PlayerController> playerController;
    // The gun on the same object, found on start.
    engine::Ref<WeaponMetrics> weapon;
    // The bullet deals no damage itself.
    bool overrideBulletDamage = false;
    // The bullet survives every hit; only the range ends it.
    bool dontDestroyBullets = false;
    // No hit effect on walls.
    bool onHitVFXOnlyHitEnemy = false;
    // The hit effect goes at the hit object's position instead of the bullet's.
    bool onHitVFXAtEnemyCentre = false;
    // Targets a bullet passes through before it ends.
    int penertrationValue = 0;
    // Not used by the game.
    std::vector<engine::Ref<BulletDestroy>> activeBullets;

    bool OverrideBulletDamage() const { return overrideBulletDamage; }
    bool DontDestroyBullet() const { return dontDestroyBullets; }
    bool OnHitVFXOnlyHitEnemy() const { return onHitVFXOnlyHitEnemy; }
    bool OnHitVFXAtEnemyCentre() const { return onHitVFXAtEnemyCentre; }
    int GetPenertrationValue() const { return penertrationValue; }

    // ---- virtual operations, in slot order
protected:
    void Start() override;

public:
    // The gun's shot hook; content raises it by name ("OnShoot").
    virtual void OnShoot();
    // Another player's shot, from the match client.
    virtual void OnShootRemote(const WeaponEffectData& data);
    // Every hit of one of the gun's bullets, after the bullet's own damage.
    virtual void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject);
    // Nothing calls it.
    virtual void OnBulletDestroy(BulletDestroy& bullet);
    // Asked by the owner's damage intake with the attacker's position; 1 leaves
    // the hit as it is. `amount` is not changed by the effects of this game.
    virtual float GetDamageMultiplier(engine::Vector3 attackerPosition, float& amount);

    // The enemy nearest to `location` (3D distance) among all in the scene; none without one.
    engine::Transform* ClosestEnemyToLocation(engine::Vector3 location) const;
};

} // namespace Tallowick::Wrenfall
