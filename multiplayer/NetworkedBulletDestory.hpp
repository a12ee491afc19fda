#pragma once
// One pooled bullet of a networked gun. It deals no damage on any client:
// it flies, vanishes on level geometry and keeps its slot taken until the
// server's impact event names it. Its id is its slot in the gun's pool.

#include <cstdint>

#include "combat/weapons/BulletDestroy.hpp"
#include "engine/LayerMask.hpp"

namespace Tallowick::Wrenfall {

class NetworkedBulletDestory : public BulletDestroy {
public:
    // The client id given at creation; informational.
    uint16_t ownerID = 0;
    // The slot 0-19 in the gun's pool, the bullet id of the messages.
    uint16_t Id = 0;
    bool isInit = false;
    // Free to be fired.
    bool inPool = false;
    // Authored; the server uses it, the client does not.
    engine::LayerMask ricochetMask;

    bool IsInit() const { return isInit; }

    // ---- virtual operations, in slot order
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Init(uint16_t owner, uint16_t bulletId, WeaponMetrics* gun);
    // A contact handled as a trigger contact.
    void CheckHit(engine::Collider2D& other);
    // Bounces are the server's; the client shows them from its events.
    void Ricochet(engine::Collider2D& surface);

private:
    void OnBulletHitEnviroment();
};

} // namespace Tallowick::Wrenfall
