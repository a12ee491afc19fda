#pragma once
// A standalone fire-rate limiter; nothing in a match creates or calls it.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

struct BulletSpawnData;

class ClientWeapon : public engine::Behaviour {
public:
    ClientWeapon();

    int roundsPerMinute = 120;
    float fireRate = 0.1f;
    float lastFiredTime = 0.0f;

    // False until more than fireRate seconds have passed since the last shot.
    bool FireWeapon();
    void FireBullet();
    void FireBulletRemote(const BulletSpawnData& data);
};

} // namespace Tallowick::Wrenfall
