/*
 * Prepares a pooled bullet and hides it when it touches level geometry. Init ties the bullet to
 * its owner, slot and gun and leaves it hidden and free. Trigger contacts go through CheckHit,
 * which looks only at the tag of the object hit. Being hidden and being free are separate states
 * here: a bullet that struck a wall is inactive, but its inPool flag is not changed.
 */
#include "multiplayer/NetworkedBulletDestory.hpp"

#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedBulletDestory>("NetworkedBulletDestory")
                              .Base<BulletDestroy>()
                              .Field("ownerID", &NetworkedBulletDestory::ownerID)
                              .Field("Id", &NetworkedBulletDestory::Id)
                              .Field("isInit", &NetworkedBulletDestory::isInit)
                              .Field("inPool", &NetworkedBulletDestory::inPool)
                              .Field("ricochetMask", &NetworkedBulletDestory::ricochetMask);
} // namespace

// A null gun is logged but doesn't stop the setup: the bullet still gets its ids, counts as
// initialised and is hidden.
void NetworkedBulletDestory::Init(uint16_t owner, uint16_t bulletId, WeaponMetrics* gun) {
    ownerID = owner;
    Id = bulletId;
    weaponMetrics = gun;
    isInit = true;
    inPool = true;
    if (!gun) {
        engine::Debug::LogError("NetworkedBulletDestory -- fatal error - weaponMetrics being null");
    } else {
        // Looked up once here, so the effect doesn't have to be searched for on the gun at each
        // shot.
        specialEffect = gun->GetComponent<SpecialEffect>();
    }
    // Done last and on both paths, so a bullet marked free is also hidden.
    gameObject->SetActive(false);
}

void NetworkedBulletDestory::OnEnable() { BulletDestroy::OnEnable(); }

// No range limit of its own: the server ends a bullet.
void NetworkedBulletDestory::FixedUpdate() {}

void NetworkedBulletDestory::OnTriggerEnter2D(engine::Collider2D& other) { CheckHit(other); }

void NetworkedBulletDestory::CheckHit(engine::Collider2D& other) {
    // Contacts with other tags fall through, and the bullet flies on past the object.
    const engine::GameObject& hit = *other.gameObject;
    // Players and enemies are the server's to hit.
    if (hit.CompareTag("World") || hit.CompareTag("Wall") || hit.CompareTag("Ground")) OnBulletHitEnviroment();
}

// Deliberately empty, so a call changes neither the bullet's course nor its state.
void NetworkedBulletDestory::Ricochet(engine::Collider2D&) {}

void NetworkedBulletDestory::OnBulletHitEnviroment() {
    // Hidden only: the slot stays taken until the server's impact event frees it.
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall
