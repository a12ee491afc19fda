/*
 * Builds a gun's bullets once and then lends them out by their active state alone. CreateBullets
 * binds each copy to the gun before parking it inactive, GetNextBullet looks for a parked one, and
 * OnDestroy removes the root with everything under it. No separate free list exists, so activating
 * and deactivating a copy is the whole bookkeeping.
 */
#include "combat/weapons/BulletObjectPool.hpp"

#include "combat/weapons/BulletDestroy.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BulletObjectPool>("BulletObjectPool")
                              .Field("noOfBullets", &BulletObjectPool::noOfBullets)
                              .Field("bulletObject", &BulletObjectPool::bulletObject);
} // namespace

// A null template keeps the one already set. A null gun is accepted for naming the root, which
// then takes this object's name.
void BulletObjectPool::CreateBullets(WeaponMetrics* gun, std::shared_ptr<engine::ObjectTemplate> objectTemplate) {
    if (objectTemplate) bulletObject = std::move(objectTemplate);
    if (!bulletObject) return;

    // At the top of the scene, so bullets in flight do not move with the player.
    const std::string& gunName = gun ? gun->gameObject->name : gameObject->name;
    engine::GameObject* root = engine::GameObject::Create("Bullets_" + gunName);
    // A networked gun above a networked avatar registers its bullets with the avatar's id.
    ClientPlayerController* owner =
        GetComponent<ClientWeaponMetrics>() ? GetComponentInParent<ClientPlayerController>() : nullptr;
    bulletsParent = root->transform;
    for (int i = 0; i < noOfBullets; ++i) {
        engine::GameObject* copy = engine::Instantiate(bulletObject, root->transform);
        // A failed copy ends the filling early; the copies made so far stay usable.
        if (!copy) return;
        if (auto* bullet = copy->GetComponent<BulletDestroy>()) bullet->Initialize(gun);
        if (owner) {
            // The loop index serves as the bullet's number, so with 30 bullets the numbers run
            // from 0 to 29 in creation order.
            if (auto* networked = copy->GetComponent<NetworkedBulletDestory>())
                networked->Init(owner->ClientId(), static_cast<uint16_t>(i), gun);
        }
        copy->SetActive(false);
        bulletsInPool.emplace_back(copy);
    }
}

// The copy is returned still inactive. The caller has to activate it before asking again, or the
// same copy comes back. Null means none is free, and callers must expect it.
engine::GameObject* BulletObjectPool::GetNextBullet() const {
    for (const auto& bullet : bulletsInPool) {
        if (bullet && !bullet->IsActiveInHierarchy()) return bullet.Get();
    }
    return nullptr;
}

std::vector<engine::GameObject*> BulletObjectPool::GetBullets() const {
    std::vector<engine::GameObject*> bullets;
    // Before CreateBullets has made a root, the list is empty.
    if (!bulletsParent) return bullets;
    for (engine::Transform* child : bulletsParent->Children()) bullets.push_back(child->gameObject);
    return bullets;
}

void BulletObjectPool::OnDestroy() {
    if (bulletsParent) Destroy(bulletsParent->gameObject);
}

} // namespace Tallowick::Wrenfall
